#pragma once

#include "engine/ui/panel.h"

namespace gb {

/// A window on a content that is dragged, flung and wheeled along one axis. It starts at the top, or the
/// left.
class ScrollView : public Node {
public:
    enum class Axis { vertical, horizontal };
    /// `reachedEnd` comes once each time that the player arrives at the far end.
    enum class Event { scrolled, reachedStart, reachedEnd };

    explicit ScrollView(Axis axis = Axis::vertical);

    Axis axis() const { return axis_; }
    /// What is scrolled: a column, or a row, as long as its children need.
    Panel& content() const { return static_cast<Panel&>(*children().front()); }

    /// How far the content is scrolled from its start.
    float offset() const { return offset_; }
    float maxOffset();
    /// Jumps there, as far as the content reaches.
    void setOffset(float offset) { scrollTo(offset, 0); }
    void scrollTo(float offset, double duration);
    void scrollToPercent(float percent, double duration = 0) {
        scrollTo(maxOffset() * percent / 100, duration);
    }
    /// Jumps just far enough to show a descendant whole.
    void reveal(const Node& node);

    void setBounces(bool bounces) { bounces_ = bounces; }
    void onScroll(Callback<Event> callback) { listener_ = std::move(callback); }

protected:
    ScrollView(const ScrollView& other);
    Node* copy() const override { return new ScrollView(*this); }
    void arrange() override;
    bool flows() const override { return true; }
    bool drags() const override { return touchable(); }
    bool takesOver(const Touch& touch) const override;
    void touched(const Touch& touch) override;
    bool wheeled(float notches) override;

    /// The side of `size` that lies along the axis.
    float lengthOf(Size size) const { return axis_ == Axis::vertical ? size.height : size.width; }
    virtual float contentLength() const;
    /// After every change of the offset.
    virtual void scrolled() {}
    /// The finger has let go, moving the offset by `speed` points a second.
    virtual void released(float speed);
    void glideTo(float offset, double duration, Callback<> then = {});

private:
    float limit() const { return std::max(0.f, length_ - lengthOf(size())); }
    /// By how much a movement of the finger raises the offset.
    float along(Vec2 movement) const { return axis_ == Axis::vertical ? movement.y : -movement.x; }
    void moveTo(float offset);
    void placeContent();
    void stopMoving();
    void drag(float distance);
    void coast(float seconds);

    Axis axis_;
    float offset_ = 0;
    float length_ = 0;
    float speed_ = 0;
    float offsetLastFrame_ = 0;
    bool bounces_ = true;
    bool dragging_ = false;
    /// The touch came down on a list in flight: it stops the list and presses nothing.
    bool caught_ = false;
    Timer motion_;
    ActionId glide_ = 0;
    Callback<Event> listener_;
};

/// Makes a new row from a layout's template.
using RowMaker = std::function<Owned<>()>;

/// A scroll view of rows that all exist at once. A sibling of its content named "Empty" shows while it has
/// none.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void setRowMaker(RowMaker maker) { makeRow_ = std::move(maker); }
    Node& appendRow();
    void clear() { content().removeAllChildren(); }
    /// Makes a vertical list as tall as its rows, but no less than `least` and no more than `most`, past
    /// which it scrolls.
    void fitRows(float least, float most);

protected:
    Node* copy() const override { return new ListView(*this); }
    void arrange() override;
    virtual bool empty() const { return content().children().empty(); }

    RowMaker makeRow_;
};

/// A list of any length that keeps only the rows in sight, and fills them again as they come round.
/// Its content's flow gives the padding, the gaps and the number of columns.
class TableView : public ListView {
public:
    explicit TableView(Axis axis = Axis::vertical);

    /// Shows `count` rows, keeping the offset. `fill` must set all that differs between two rows.
    void show(size_t count, Callback<Node&, size_t> fill);
    /// Gives each line a length of its own in place of the template's. Call it before `show`.
    void setLineLengths(std::vector<float> lengths) { lineLengths_ = std::move(lengths); }
    /// Fills the rows in sight again.
    void reload();
    size_t count() const { return count_; }
    /// Null while the row is out of sight.
    Node* row(size_t index) const;
    /// The offset at which the row stands at the start.
    float offsetOf(size_t index);

protected:
    TableView(const TableView& other) : ListView(other) {}
    Node* copy() const override;
    void arrange() override;
    float contentLength() const override;
    void scrolled() override { refreshRows(); }
    bool empty() const override { return count_ == 0; }

private:
    size_t columns() const { return size_t(std::max(content().flow().columns, 1)); }
    float gap() const { return axis() == Axis::vertical ? content().flow().gap.y : content().flow().gap.x; }
    float rowBreadth() const;
    void measureLines();
    void refreshRows();
    Node& takeSpareRow();
    void placeRow(Node& row, size_t index);

    size_t count_ = 0;
    Callback<Node&, size_t> fill_;
    std::vector<float> lineLengths_;
    /// Where each line starts, and then where the last one's gap ends.
    std::vector<float> lineStarts_{0};
    std::map<size_t, Node*> rows_;
    std::vector<Node*> spareRows_;
    std::optional<Size> measuredFor_;
};

/// Pages as large as the view, side by side. Pages count from 0.
class PageView : public ListView {
public:
    static constexpr double pageTurnSeconds = 0.25;

    PageView() : ListView(Axis::horizontal) {}

    size_t page() const { return page_; }
    size_t pageCount() const { return content().children().size(); }
    /// Makes `count` pages from the template in place of those there are. `fill` fills each the first time
    /// that it comes within a page of the view, so a page is whole before any of it shows, and pages that
    /// are never near are never filled.
    void show(size_t count, Callback<Node&, size_t> fill);
    /// Does not call back.
    void jumpToPage(size_t page);
    void scrollToPage(size_t page, double seconds = pageTurnSeconds);
    /// Called whenever a scroll to a page ends, also on the page that it started from.
    void onPageTurn(Callback<size_t> callback) { turned_ = std::move(callback); }

protected:
    PageView(const PageView& other) : ListView(other) {}
    Node* copy() const override { return new PageView(*this); }
    void arrange() override;
    void released(float speed) override;
    bool wheeled(float) override { return false; }
    void scrolled() override { fillNear(); }

private:
    /// Fills the pages in sight, the page that a turn leads to, and one more on each side.
    void fillNear();
    void fillBetween(size_t first, size_t last);

    size_t page_ = 0;
    Callback<size_t> turned_;
    Callback<Node&, size_t> fill_;
    /// The pages that `fill_` has filled, by their place.
    std::vector<Weak<Node>> filled_;
};

}  // namespace gb
