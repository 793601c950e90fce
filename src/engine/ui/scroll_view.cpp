/*
 * Moves a content panel behind a clipped window by one number, the offset, which grows from 0 at
 * the start to `limit()` at the far end. Drags, coasting, glides, the wheel and jumps all pass
 * through `moveTo`, which places the content, calls the `scrolled` hook and then tells the
 * listener. The table uses that hook to hand its few row nodes round, the page view to fill the
 * pages that come near. Lengths are set during layout, so methods such as `reveal` and `fitRows`
 * call `settle()` before they read them.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/stage.h"

namespace gb {
namespace {

/// How much of the finger's movement counts beyond an end.
constexpr float rubberBand = 0.4f;
/// Rates of decay, per second.
constexpr float friction = 2.5f;
constexpr float overshootFriction = 30;
constexpr float springiness = 14;
// In points a second: a coast may end below this speed, and a touch catches a list that is faster
// than the next one.
constexpr float restingSpeed = 12;
constexpr float catchingSpeed = 200;
constexpr float wheelStep = 90;

constexpr float pageFlickSpeed = 300;
/// The share of a page by which it must be dragged to turn.
constexpr float pageTurnShare = 0.2f;

}  // namespace

// The panel has to stay the first child, since `content()` casts the first child without a check.
ScrollView::ScrollView(Axis axis) : axis_(axis) {
    const bool vertical = axis == Axis::vertical;
    add<Panel>(Flow{.direction = vertical ? Flow::Direction::column : Flow::Direction::row,
                    .align = vertical ? Align::stretch : Align::center});
    setClips(true);
    setTouchable(true);
}

// A copy starts at offset 0, at rest and without a listener, because the running callbacks hold
// the `this` of the original.
ScrollView::ScrollView(const ScrollView& other) : Node(other), axis_(other.axis_), bounces_(other.bounces_) {}

float ScrollView::contentLength() const {
    return lengthOf(content().measure(axis_ == Axis::vertical ? Constraint{.width = size().width}
                                                              : Constraint{.height = size().height}));
}

void ScrollView::arrange() {
    Node::arrange();
    // A short content counts as long as the view: 250 in a view of 400 gives a length of 400 and a
    // limit of 0, so it cannot be scrolled.
    length_ = std::max(contentLength(), lengthOf(size()));
    // During a touch or a coast the offset may lie past an end, and clamping it here would cut the
    // spring back short.
    if (!dragging_ && !motion_.active()) offset_ = std::clamp(offset_, 0.f, limit());
    placeContent();
}

// The y axis points up. With a view 400 high and a content of 1000, offset 0 puts the content's
// bottom at -600 and its top at 400; offset 600 brings the bottom to 0.
void ScrollView::placeContent() {
    content().setFrame(axis_ == Axis::vertical
                           ? Rect{{0, size().height - length_ + offset_}, {size().width, length_}}
                           : Rect{{-offset_, 0}, {length_, size().height}});
}

float ScrollView::maxOffset() {
    settle();
    return limit();
}

// The content is placed before the hook and the listener run, so both see the new position. The
// end events come only on crossing an end, not while the offset stays beyond it.
void ScrollView::moveTo(float offset) {
    const float before = std::exchange(offset_, offset);
    if (before == offset) return;
    placeContent();
    scrolled();
    listener_(Event::scrolled);
    if (before > 0 && offset <= 0) listener_(Event::reachedStart);
    if (before < limit() && offset >= limit()) listener_(Event::reachedEnd);
}

void ScrollView::stopMoving() {
    motion_.cancel();
    stopAction(glide_);
    speed_ = 0;
}

void ScrollView::scrollTo(float offset, double duration) {
    glideTo(std::clamp(offset, 0.f, maxOffset()), duration);
}

// Does not clamp, so the caller must pass an offset within reach. With no duration it jumps, and
// `then` is not called.
void ScrollView::glideTo(float offset, double duration, Callback<> then) {
    stopMoving();
    if (duration <= 0) return moveTo(offset);
    const auto step = [this, offset, from = offset_](float t) { moveTo(std::lerp(from, offset, t)); };
    glide_ =
        run(act::sequence({act::sineOut(act::tween(duration, {this, step})), act::call(std::move(then))}));
}

// `start` is how far the node begins past the view's start, `beyond` how far it sticks out past
// the end. In a view of 400, a node of 60 at 380 moves the offset by 40, and one at -30 by -30. A
// node longer than the view is aligned by its start.
void ScrollView::reveal(const Node& node) {
    settle();
    const Rect box = toWorldTransform().inverse().bounds(node.worldBounds());
    const float start = axis_ == Axis::vertical ? size().height - box.top() : box.left();
    const float beyond = start + lengthOf(box.size) - lengthOf(size());
    setOffset(offset_ + std::min(start, std::max(beyond, 0.f)));
}

// Takes the touch once it has moved far enough and at least as much along the axis as across it.
// In a vertical view a travel of (30, 40) passes, as 3200 >= 2500; (40, 30) does not, as 1800 <
// 2500.
bool ScrollView::takesOver(const Touch& touch) const {
    const float distance = std::abs(along(touch.travel()));
    return caught_ ||
           (distance >= dragThreshold && distance * distance * 2 >= std::pow(touch.travel().length(), 2));
}

void ScrollView::touched(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        // Read before `stopMoving`, which sets the speed to 0.
        caught_ = std::abs(speed_) > catchingSpeed;
        stopMoving();
        offsetLastFrame_ = offset_;
        // Samples the speed in each frame, half old and half new, so that one uneven frame does
        // not decide the fling.
        motion_ = everyFrame([this](float seconds) {
            const float moved = offset_ - std::exchange(offsetLastFrame_, offset_);
            if (seconds > 0) speed_ = std::lerp(speed_, moved / seconds, 0.5f);
        });
    } else if (touch.phase == Touch::Phase::moved) {
        dragging_ = dragging_ || takesOver(touch);
        if (dragging_) drag(along(toLocal(touch.position) - toLocal(touch.previous)));
    } else {
        motion_.cancel();
        // A plain tap is released too, with speed 0, so that a list stopped beyond its end still
        // springs back.
        released(std::exchange(dragging_, false) ? speed_ : 0);
    }
}

// Past an end only a share of the movement counts: with a limit of 600, dragging 20 on from 590
// would give 610, so the offset becomes 590 + 8 = 598.
void ScrollView::drag(float distance) {
    const float wanted = offset_ + distance;
    const float within = std::clamp(wanted, 0.f, limit());
    moveTo(wanted == within ? wanted : bounces_ ? offset_ + distance * rubberBand : within);
}

void ScrollView::released(float speed) {
    speed_ = speed;
    motion_ = everyFrame([this](float seconds) { coast(seconds); });
}

// Speed and overshoot shrink by an exponential of the time passed, so the decay does not hang on
// the frame rate. Within the ends, 1000 points a second fall to about 287 in half a second.
void ScrollView::coast(float seconds) {
    float next = offset_ + speed_ * seconds;
    const float within = std::clamp(next, 0.f, limit());
    speed_ *= std::exp(-seconds * (next == within ? friction : overshootFriction));
    next = bounces_ ? within + (next - within) * std::exp(-seconds * springiness) : within;
    if (std::abs(speed_) < restingSpeed && std::abs(next - within) < 0.5f) {
        // Stops before the last `moveTo`, as a listener called there may start a glide that a
        // later stop would cancel.
        stopMoving();
        next = within;
    }
    moveTo(next);
}

bool ScrollView::wheeled(float notches) {
    if (maxOffset() == 0) return false;
    setOffset(offset_ - notches * wheelStep);
    return true;
}

void ListView::fitRows(float least, float most) {
    settle();
    const float rows = contentLength();
    // `std::clamp` needs ordered bounds, so `least` wins when it is greater than `most`.
    setHeight(std::clamp(rows, least, std::max(least, most)));
}

Node& ListView::appendRow() {
    return content().adopt(makeRow_());
}

void ListView::arrange() {
    for (Node* node : children()) {
        if (node->name() == "Empty") node->setVisible(empty());
    }
    ScrollView::arrange();
}

TableView::TableView(Axis axis) : ListView(axis) {
    // The table gives its rows their frames itself, so the content must not line them up.
    content().setFlow({});
}

Node* TableView::copy() const {
    return new TableView(*this);
}

void TableView::show(size_t count, Callback<Node&, size_t> fill) {
    count_ = count;
    fill_ = std::move(fill);
    reload();
}

// Every row node becomes spare and hidden, reversed because spares are taken from the back.
// Forgetting the measured size makes the next `arrange` measure the lines anew, and `settle` runs
// it at once.
void TableView::reload() {
    rows_.clear();
    spareRows_ = content().children();
    std::ranges::reverse(spareRows_);
    for (Node* row : spareRows_) row->setVisible(false);
    measuredFor_.reset();
    invalidateLayout();
    settle();
}

Node* TableView::row(size_t index) const {
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second;
}

float TableView::offsetOf(size_t index) {
    settle();
    return lineStarts_[std::min(index / columns(), lineStarts_.size() - 1)];
}

// Adding one gap makes the columns divide evenly: 330 wide with 20 of padding, a gap of 10 and 2
// columns gives (310 + 10) / 2 - 10 = 150.
float TableView::rowBreadth() const {
    const Flow& flow = content().flow();
    if (axis() == Axis::horizontal) return size().height - flow.pad.vertical();
    return (size().width - flow.pad.horizontal() + flow.gap.x) / float(columns()) - flow.gap.x;
}

// One row, put back among the spares, stands for all lines without a length of their own. Five
// rows in 2 columns, 40 long with a gap of 10, give the starts 0, 50, 100 and 150.
void TableView::measureLines() {
    lineStarts_.assign(1, 0);
    if (count_ == 0) return;
    Node& sample = takeSpareRow();
    spareRows_.push_back(&sample);
    const float usual = lengthOf(sample.measure(
        axis() == Axis::vertical ? Constraint{.width = rowBreadth()} : Constraint{.height = rowBreadth()}));
    for (size_t line = 0; line * columns() < count_; ++line) {
        lineStarts_.push_back(lineStarts_.back() + (line < lineLengths_.size() ? lineLengths_[line] : usual) +
                              gap());
    }
}

float TableView::contentLength() const {
    const Insets& pad = content().flow().pad;
    return lineStarts_.back() - gap() + (axis() == Axis::vertical ? pad.vertical() : pad.horizontal());
}

// The order matters: `contentLength` reads the line starts, and `placeRow` needs the content's new
// size, which the base sets.
void TableView::arrange() {
    const bool resized = std::exchange(measuredFor_, size()) != size();
    if (resized) measureLines();
    ListView::arrange();
    if (resized) {
        for (const auto& [index, row] : rows_) placeRow(*row, index);
    }
    refreshRows();
}

Node& TableView::takeSpareRow() {
    if (spareRows_.empty()) {
        Node& row = appendRow();
        row.setPlacement(nullptr);
        row.setVisible(false);
        return row;
    }
    Node& row = *spareRows_.back();
    spareRows_.pop_back();
    return row;
}

void TableView::placeRow(Node& row, size_t index) {
    const Flow& flow = content().flow();
    const size_t line = index / columns();
    const float length = lineStarts_[line + 1] - lineStarts_[line] - gap();
    const Rect frame =
        axis() == Axis::horizontal
            ? Rect{{flow.pad.left + lineStarts_[line], flow.pad.bottom}, {length, rowBreadth()}}
            : Rect{{flow.pad.left + float(index % columns()) * (rowBreadth() + flow.gap.x),
                    content().size().height - flow.pad.top - lineStarts_[line] - length},
                   {rowBreadth(), length}};
    if (row.fixedSize().width != frame.size.width || row.fixedSize().height != frame.size.height)
        row.setSize(frame.size);
    row.setFrame(frame);
}

void TableView::refreshRows() {
    const Insets& pad = content().flow().pad;
    const auto linesUpTo = [&](float place) {
        place -= axis() == Axis::vertical ? pad.top : pad.left;
        return size_t(std::ranges::upper_bound(lineStarts_, place) - lineStarts_.begin());
    };
    const size_t first = (std::max<size_t>(linesUpTo(offset()), 1) - 1) * columns();
    const size_t end = std::min(linesUpTo(offset() + lengthOf(size())) * columns(), count_);

    // Rows that have left are freed first, so that those coming into sight can take their nodes.
    std::erase_if(rows_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->setVisible(false);
        spareRows_.push_back(entry.second);
        return true;
    });
    for (size_t index = first; index < end; ++index) {
        if (rows_.contains(index)) continue;
        Node& row = *(rows_[index] = &takeSpareRow());
        row.setVisible(true);
        placeRow(row, index);
        fill_(row, index);
    }
}

void PageView::arrange() {
    for (Node* node : content().children()) {
        if (node->fixedSize().width != size().width || node->fixedSize().height != size().height)
            node->setSize(size());
    }
    // Without pages this gives 0 instead of wrapping below it.
    page_ = std::min(page_, std::max<size_t>(pageCount(), 1) - 1);
    ListView::arrange();
}

void PageView::show(size_t count, Callback<Node&, size_t> fill) {
    clear();
    filled_.clear();
    fill_ = std::move(fill);
    for (size_t page = 0; page < count; ++page) appendRow();
    page_ = std::min(page_, std::max<size_t>(count, 1) - 1);
    fillNear();
}

// Covers the neighbours of `page_`, then the pages around the offset, which may still be far from
// it during a glide. At offset 450 and width 300 these are pages 0 to 3.
void PageView::fillNear() {
    if (!fill_) return;
    fillBetween(page_ == 0 ? 0 : page_ - 1, page_ + 1);
    const float width = size().width;
    if (width <= 0) return;
    // The pages in sight, and one on each side.
    const float at = std::max(offset() / width, 0.f);
    fillBetween(size_t(std::max(std::floor(at) - 1, 0.f)), size_t(std::ceil(at)) + 1);
}

void PageView::fillBetween(size_t first, size_t last) {
    const auto& pages = content().children();
    filled_.resize(pages.size());
    for (size_t page = first; page <= last && page < pages.size(); ++page) {
        if (filled_[page].get() == pages[page]) continue;
        // Noted before the call, so that a scroll from within `fill_` does not fill the page
        // again. A new node in the same place no longer matches and is filled.
        filled_[page] = pages[page];
        fill_(*pages[page], page);
    }
}

void PageView::jumpToPage(size_t page) {
    if (page >= pageCount()) return;
    settle();
    page_ = page;
    fillNear();
    setOffset(float(page) * size().width);
}

// `page_` changes at once, so `page()` names the target while the glide still runs.
void PageView::scrollToPage(size_t page, double seconds) {
    if (page >= pageCount()) return;
    settle();
    page_ = page;
    fillNear();
    glideTo(float(page) * size().width, seconds, {this, [this] { turned_(page_); }});
}

// `dragged` is the signed share of a page away from `page_`. At width 300 on page 1, offset 380
// gives about 0.27 and turns to page 2, unless a fast flick back has the opposite sign.
void PageView::released(float speed) {
    const float dragged = offset() / std::max(size().width, 1.f) - float(page_);
    if (dragged == 0) return;
    // A flick decides by its direction, also when it has caught a turn half way.
    const bool turns =
        std::abs(speed) > pageFlickSpeed ? speed * dragged > 0 : std::abs(dragged) > pageTurnShare;
    // On page 0 the subtraction wraps to a huge number, which the test against `pageCount()` turns
    // down.
    const size_t next = dragged > 0 ? page_ + 1 : page_ - 1;
    scrollToPage(turns && next < pageCount() ? next : page_);
}

}  // namespace gb
