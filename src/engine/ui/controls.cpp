/*
 * Draws the basic controls and turns touches and keys into state changes and callbacks. The
 * button, check box and progress bar keep a few flags or numbers and pick their pictures from
 * them. The edit box keeps its text as UTF-32 with a caret index into it, and its setters and key
 * handlers only change that state and invalidate the layout; arrange then rebuilds the child label
 * and caret from it. Tap handlers hold `this`, so copies of the check box and edit box register
 * their own.
 */
#include "engine/ui/controls.h"

#include "engine/base/utf8.h"
#include "engine/render/sprite.h"

namespace gb {
namespace {

constexpr const char* titleName = "Title";
constexpr float editPadding = 16;
constexpr Color compositionColor = Color::hex(0xffe889);

const Image* imageOrNone(std::string_view name) {
    return name.empty() ? nullptr : &images().get(name);
}

}  // namespace

Button::Button() {
    setAnchor({0.5, 0.5});
    setTouchable(true);
}

void Button::setFaces(Faces faces) {
    faces_ = std::move(faces);
    showFace();
}

Label& Button::title() {
    // The name is what ties the label to the button: a label found under it is used, and a new one
    // is made only when there is none.
    if (Label* label = find<Label>(titleName)) return *label;
    Label& label = add<Label>();
    label.setName(titleName);
    label.setPlacement(std::make_shared<Placement>());
    return label;
}

void Button::setBright(bool bright) {
    bright_ = bright;
    showFace();
}

void Button::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showFace();
}

void Button::setEnabled(bool enabled) {
    setBright(enabled);
    setTouchable(enabled);
}

void Button::showFace() {
    // Dim goes before highlighted, so a button that is both not bright and highlighted looks dim.
    // Grey stands in only when there is no dim picture.
    const std::string& special = !bright_ ? faces_.dim : highlighted_ ? faces_.highlighted : faces_.normal;
    setBackground(special.empty() ? faces_.normal : special);
    setGrey(!bright_ && faces_.dim.empty());
}

void Button::showPressed(bool pressed) {
    // Repeated moves within one press end here. Otherwise the resting scale would be read from the
    // zoomed button and the zoom would add up: 1, 0.94, 0.8836.
    if (std::exchange(pressed_, pressed) == pressed) return;
    if (pressed) restingScale_ = {scaleX(), scaleY()};
    const Vec2 zoomed = restingScale_ * (1 + pressZoom_);
    // A scale that something else has set during the press stands.
    if (!pressed && Vec2{scaleX(), scaleY()} != zoomed) return;
    const Vec2 scale = pressed ? zoomed : restingScale_;
    setScale(scale.x, scale.y);
}

void Button::touched(const Touch& touch) {
    const bool down = touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved;
    // A finger that slips off the button keeps it pressed until it has travelled the drag
    // threshold. Any phase other than began or moved releases it.
    showPressed(down && (covers(touch.position) || touch.travel().length() < dragThreshold));
    Panel::touched(touch);
}

CheckBox::CheckBox() {
    setAnchor({0.5, 0.5});
    toggleOnTap();
}

// Leaves out `changed_`, so the copy has no listener until onChange is called on it.
CheckBox::CheckBox(const CheckBox& other)
    : Node(other),
      box_(other.box_),
      tick_(other.tick_),
      selected_(other.selected_),
      enabled_(other.enabled_) {
    toggleOnTap();
}

void CheckBox::toggleOnTap() {
    onTap({this, [this] {
               if (enabled_) changed_(selected_ = !selected_);
           }});
}

void CheckBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    setGrey(!enabled);
}

void CheckBox::setImages(std::string_view box, std::string_view tick) {
    box_ = imageOrNone(box);
    tick_ = imageOrNone(tick);
    contentChanged();
}

void CheckBox::draw(DrawList& list, const DrawState& state) const {
    for (const Image* image : {box_, selected_ ? tick_ : nullptr}) {
        if (image) drawImage(list, state, *image, {size().center() - image->size.center(), image->size});
    }
}

// Needs no contentChanged, unlike setFill, because measureContent looks at the fill alone.
void ProgressBar::setTrack(std::string_view image) {
    track_ = imageOrNone(image);
}

void ProgressBar::setFill(std::string_view image) {
    fill_ = imageOrNone(image);
    contentChanged();
}

void ProgressBar::setPercent(double percent) {
    // Written as `percent > 0` so that NaN, which fails every comparison, also gives 0.
    percent_ = percent > 0 ? float(std::min(percent, 100.0)) : 0;
}

void ProgressBar::draw(DrawList& list, const DrawState& state) const {
    if (track_) drawImage(list, state, *track_, {{}, size()});
    if (!fill_) return;
    // At a width of 200, an inset of 10 and 50 percent, the full bar is 180 wide and the filled
    // part 90.
    const Rect full{{inset_, inset_}, {size().width - 2 * inset_, size().height - 2 * inset_}};
    const Rect filled{full.origin, {full.size.width * percent_ / 100, full.size.height}};
    // Returns before popClip, which must pair only with a pushClip that returned true.
    if (!list.pushClip(state.transform.bounds(filled))) return;
    // A nine-slice fill keeps its rounded end; any other picture is uncovered.
    const bool stretches = fill_->slice && filled.size.width >= fill_->slice->horizontal();
    drawImage(list, state, *fill_, stretches ? filled : full);
    list.popClip();
}

Action act::progressTo(double duration, float percent) {
    // The starting percent is read when the function is handed its node, not when the action is
    // made. From 20 to 80, a t of 0.25 gives 35. On a node that is no ProgressBar it changes
    // nothing.
    return animate(duration, [percent](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, percent, from = bar ? bar->percent() : 0](float t) {
            if (bar) bar->setPercent(std::lerp(from, percent, t));
        };
    });
}

EditBox::EditBox() {
    // The order of these children is fixed: the window is child 0, and in it the label is child 0
    // and the caret child 1. The other methods reach them by index, and arrange casts the label
    // without a check.
    Node& window = add();
    window.setClips(true);
    window.add<Label>().setAnchor({0, 0.5});
    Panel& caret = window.add<Panel>();
    caret.setAnchor({0, 0.5});
    caret.setFill(colors::white);
    focusOnTap();
}

// Adds no window, so the children have to come with the base's copy. Editing state, composition
// and listener start afresh, and beginEditing puts the caret at the end.
EditBox::EditBox(const EditBox& other)
    : TextInput(other),
      text_(other.text_),
      placeholder_(other.placeholder_),
      limit_(other.limit_),
      style_(other.style_),
      background_(other.background_),
      display_(other.display_) {
    focusOnTap();
}

void EditBox::focusOnTap() {
    onTap({this, [this] { beginEditing(); }});
}

std::string EditBox::text() const {
    return utf8::encode(text_);
}

void EditBox::setText(std::string_view text) {
    text_ = utf8::decode(text);
    // Keeps the caret within the new text; every edit relies on it being at most `text_.size()`.
    // The limit applies to typed text only.
    caret_ = text_.size();
    invalidateLayout();
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    invalidateLayout();
}

void EditBox::setStyle(const TextStyle& style) {
    style_ = style;
    invalidateLayout();
}

void EditBox::setBackground(std::string_view image) {
    background_ = imageOrNone(image);
}

void EditBox::setDisplay(Display display) {
    display_ = std::move(display);
    invalidateLayout();
}

std::vector<TextRun> EditBox::shown(std::u32string_view text) const {
    // A display function is therefore never called with an empty text.
    if (text.empty()) return {};
    if (!display_) return {{utf8::encode(text)}};
    return display_(utf8::encode(text));
}

void EditBox::beginEditing() {
    stage().setFocus(this);
    // A tap during editing asks for the focus again but neither moves the caret nor sends `began`
    // twice.
    if (std::exchange(editing_, true)) return;
    caret_ = text_.size();
    constexpr double blink = 0.5;
    children()[0]->children()[1]->run(
        act::forever(act::sequence({act::fadeIn(0), act::delay(blink), act::fadeOut(0), act::delay(blink)})));
    invalidateLayout();
    listener_(Event::began);
}

void EditBox::focusLost() {
    editing_ = false;
    composition_.clear();
    children()[0]->children()[1]->stopAllActions();
    invalidateLayout();
    listener_(Event::ended);
}

void EditBox::edited() {
    invalidateLayout();
    listener_(Event::changed);
}

void EditBox::insertText(std::string_view text) {
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, [](char32_t character) { return character < ' '; });
    // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. The inner min
    // matters when setText has put in more than the limit: without it the unsigned subtraction
    // would wrap around to a huge number.
    if (limit_) typed.resize(std::min(typed.size(), limit_ - std::min(limit_, text_.size())));
    composition_.clear();
    text_.insert(caret_, typed);
    caret_ += typed.size();
    edited();
}

void EditBox::setComposition(std::string_view text) {
    composition_ = utf8::decode(text);
    invalidateLayout();
}

void EditBox::pressKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) return;
    switch (key) {
        // The comparison counts as 0 or 1, so the caret stops at either end.
        case Key::left: caret_ -= caret_ > 0; break;
        case Key::right: caret_ += caret_ < text_.size(); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
        case Key::backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            return edited();
        case Key::erase: text_.erase(caret_, 1); return edited();
        case Key::enter: stage().setFocus(nullptr); return listener_(Event::returned);
    }
    invalidateLayout();
}

float EditBox::widthOf(std::u32string_view text) const {
    const std::vector<TextRun> runs = shown(text);
    return TextLayout(runs, {.font = style_.font, .size = style_.size}).size.width;
}

void EditBox::arrange() {
    Node& window = *children()[0];
    auto& label = static_cast<Label&>(*window.children()[0]);
    Node& caret = *window.children()[1];
    const Size room{size().width - 2 * editPadding, size().height};
    window.setPosition({editPadding, 0});
    window.setSize(room);

    const std::u32string before = text_.substr(0, caret_);
    const bool hinting = text_.empty() && composition_.empty();
    label.setStyle(style_);
    label.setOpacity(hinting ? 110 : 255);
    std::vector<TextRun> runs;
    if (hinting) {
        runs.push_back({placeholder_});
    } else {
        runs = shown(before);
        runs.push_back({utf8::encode(composition_), compositionColor});
        // The display function gets the text before and after the caret apart, so a code with the
        // caret inside it arrives in two pieces.
        std::ranges::move(shown(std::u32string_view(text_).substr(caret_)), std::back_inserter(runs));
    }
    label.setRuns(std::move(runs));

    constexpr float caretWidth = 2;
    const float caretX = widthOf(before) + widthOf(composition_);
    // Moves the text left just enough to show the caret. With the caret at 300 and room for 200,
    // it scrolls 102: the caret then stands at 198 and ends at the edge. Without editing, the text
    // shows from its start.
    const float scrolled = editing_ ? std::max(0.f, caretX + caretWidth - room.width) : 0;
    label.setPosition({-scrolled, room.height / 2});
    caret.setVisible(editing_);
    caret.setSize({caretWidth, style_.size * 1.2f});
    caret.setPosition({caretX - scrolled, room.height / 2});
}

void EditBox::draw(DrawList& list, const DrawState& state) const {
    if (background_) drawImage(list, state, *background_, {{}, size()});
}

}  // namespace gb
