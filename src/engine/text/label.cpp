/*
 * Lays out text, measures it and draws it as glyph quads; a second kind of label draws characters
 * from an image strip. Label caches a full-size measurement for the last width asked about, and a
 * layout fitted to its current size. Changes of text or style drop both through textChanged, while
 * a new colour only raises look_. draw refreshes fitted_ through textBox before drawCells reads it
 * directly. DigitLabel keeps no layout and measures again at each draw.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/text/fonts.h"

namespace gb {
namespace {

/// How far the baseline lies below the middle of a Chinese character, as a share of its size.
constexpr float baselineDrop = 0.38f;
constexpr float smallestShrink = 0.4f;

// A text larger than its room gets a negative offset: 120 in 100 starts at -10 when centred, at
// -20 when aligned to the end.
float offsetIn(float room, float extent, Align align) {
    return align == Align::start ? 0 : align == Align::end ? room - extent : (room - extent) / 2;
}

bool fits(Size text, Size box) {
    constexpr float tolerance = 0.5f;
    return text.width <= box.width + tolerance && text.height <= box.height + tolerance;
}

bool isPlainShift(const Transform& map) {
    return map.a == 1 && map.d == 1 && map.b == 0 && map.c == 0;
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : style_(style) {
    setAnchor({0.5, 0.5});
    setRuns({{std::string(text)}});
}

void Label::setText(std::string_view text) {
    // The same text in one run without its own colour, size or image keeps the layout, so setting
    // it again every frame is cheap.
    const bool plain = runs_.size() == 1 && !runs_[0].color && !runs_[0].size && runs_[0].image.empty();
    if (!plain || runs_[0].text != text) setRuns({{std::string(text)}});
}

void Label::setNumber(int64_t number) {
    setText(std::to_string(number));
}

void Label::setRuns(std::vector<TextRun> runs) {
    runs_ = std::move(runs);
    textChanged();
}

std::string Label::text() const {
    std::string text;
    for (const TextRun& run : runs_) text += run.text;
    return text;
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    textChanged();
}

void Label::setTextColor(Color color) {
    style_.color = color;
    style_.bottomColor.reset();
    ++look_;
}

void Label::textChanged() {
    ++look_;
    // The size may stay the same while the text changes, and fitted() would then return the old
    // layout.
    fittedTo_.reset();
    measured_.reset();
    contentChanged();
}

TextLayout Label::layOutText(std::optional<float> width, float scale) const {
    return {runs_,
            {style_.font, style_.size, scale, style_.lineHeight, style_.wraps ? width : std::nullopt,
             style_.vertical}};
}

Size Label::measureContent(Constraint constraint) const {
    const auto width = style_.wraps ? constraint.width : std::nullopt;
    if (!measured_ || measuredAt_ != width) measured_ = layOutText(width, 1).size;
    measuredAt_ = width;
    return *measured_;
}

const TextLayout& Label::fitted() const {
    if (fittedTo_ == size()) return fitted_;
    fittedTo_ = size();
    fitted_ = layOutText(size().width, 1);
    // By whole points, so that shrunken texts share their glyphs.
    for (float points = style_.size - 1; style_.shrinks && !fits(fitted_.size, size()); --points) {
        // At size 24 the limit is 9.6, so 10 is the last size tried; that layout stays even if it
        // does not fit.
        if (points < style_.size * smallestShrink) break;
        fitted_ = layOutText(size().width, points / style_.size);
    }
    return fitted_;
}

Rect Label::textBox() const {
    const Size text = fitted().size;
    // Heights count upwards, so the offset from the top is turned over: text 30 high at the start
    // of a box of 100 has its bottom at 70.
    const float fromTop = offsetIn(size().height, text.height, style_.verticalAlign);
    return {{offsetIn(size().width, text.width, style_.align), size().height - fromTop - text.height}, text};
}

bool Label::overflows() const {
    return !fits(fitted().size, size());
}

void Label::draw(DrawList& list, const DrawState& state) const {
    if (!list.canSee(state.transform, textBox())) return;
    still_.draw(list, {state.transform, state.color, state.grey, size(), look_}, [&] {
        // All outlines come first, or one could cover the letter beside it.
        if (style_.outline > 0) drawCells(list, state, true);
        drawCells(list, state, false);
    });
}

void Label::drawCells(DrawList& list, const DrawState& state, bool outlines) const {
    const auto [seenFrom, seenTo] = seenAcross(list, state.transform);
    // Steps down line by line, unseen lines included: from 90, two lines of 20 have their bottoms
    // at 70 and 50.
    float top = textBox().top();
    for (const TextLayout::Line& line : fitted_.lines) {
        const Rect box{{offsetIn(size().width, line.width, style_.align), top -= line.height},
                       {line.width, line.height}};
        if (fitted_.lines.size() > 1 && !list.canSee(state.transform, box)) continue;
        // The cells of a line stand left to right, and a glyph reaches less than its size beyond its own.
        const auto first = fitted_.cells.begin() + ptrdiff_t(line.firstCell);
        const auto end = fitted_.cells.begin() + ptrdiff_t(line.endCell);
        // A binary search, so a long line does not walk through its unseen start.
        const auto seen = std::partition_point(first, end, [&](const TextLayout::Cell& cell) {
            return box.left() + cell.x + cell.advance + cell.size + style_.outline < seenFrom;
        });
        for (size_t i = size_t(seen - fitted_.cells.begin()); i < line.endCell; ++i) {
            const TextLayout::Cell& cell = fitted_.cells[i];
            if (box.left() + cell.x - cell.size - style_.outline > seenTo) break;
            const Vec2 middle{box.left() + cell.x, box.center().y};
            if (!cell.image) {
                // The line's size sets the drop, not the cell's, so runs of different sizes share
                // a baseline; at 50 it lies 19 below the middle.
                drawCell(list, state, cell, middle - Vec2{0, line.size * baselineDrop}, outlines);
            } else if (!outlines) {
                const Size picture = cell.image->size * (cell.advance / cell.image->size.width);
                drawImage(list, state, *cell.image, {middle - Vec2{0, picture.height / 2}, picture});
            }
        }
    }
}

std::pair<float, float> Label::seenAcross(const DrawList& list, const Transform& map) const {
    constexpr float everywhere = std::numeric_limits<float>::infinity();
    // A turned or slanted text is drawn whole.
    if (map.b != 0 || map.c != 0 || map.a == 0) return {-everywhere, everywhere};
    // Takes the clip's edges back into the label's own x: 0 to 640 with tx 100 and a 2 becomes -50
    // to 270. A negative a swaps the edges, so the smaller is put first.
    const float left = (list.clip().left() - map.tx) / map.a, right = (list.clip().right() - map.tx) / map.a;
    return std::minmax(left, right);
}

void Label::drawCell(DrawList& list, const DrawState& state, const TextLayout::Cell& cell, Vec2 pen,
                     bool outline) const {
    if (cell.character <= ' ') return;
    // An enlarged text gets finer glyphs, in one step so that an animation does not fill the atlas.
    const float density = list.scale() * (std::abs(state.transform.d) > 1.25f ? 2 : 1);
    // At least one pixel, since 0 would ask for the plain glyph: 0.3 at density 1 gives 1, and 1.5
    // at density 2 gives 3.
    const int grown = outline ? std::max(1, int(style_.outline * density + 0.5f)) : 0;
    const Glyph* glyph =
        fonts().glyph(list.atlas(), cell.font, cell.character, int(cell.size * density + 0.5f), grown);
    if (!glyph) return;

    Transform map = state.transform;
    const Vec2 origin = isPlainShift(map) ? list.snap(map.apply(pen)) : map.apply(pen);
    map.tx = origin.x;
    map.ty = origin.y;
    const auto& own = runs_[cell.run].color;
    const Color top = outline ? style_.outlineColor : own.value_or(style_.color);
    // An outline or a run with its own colour is the same from top to bottom; only the style's
    // colour can fade.
    const Color bottom = outline || own ? top : style_.bottomColor.value_or(top);
    // Glyph boxes are in pixels: at density 2, one 48 wide covers 24 units.
    list.quad(glyph->upload.region, map, {glyph->box.origin / density, glyph->box.size * (1 / density)},
              {top * state.color, bottom * state.color});
}

DigitLabel::DigitLabel(std::string_view strip, std::string_view text) : text_(text) {
    setAnchor({0.5, 0.5});
    setStrip(strip);
}

void DigitLabel::setStrip(std::string_view strip) {
    strip_ = strip.empty() ? nullptr : &images().get(strip);
    contentChanged();
}

void DigitLabel::setText(std::string_view text) {
    text_ = text;
    contentChanged();
}

void DigitLabel::setSpacing(float spacing) {
    spacing_ = spacing;
    contentChanged();
}

Size DigitLabel::cellSize() const {
    // Needs a strip with at least one glyph, which callers establish first. Ten glyphs in a strip
    // 200 wide make cells of 20.
    return {strip_->size.width / float(strip_->glyphs.size()), strip_->size.height};
}

float DigitLabel::advanceOf(char character) const {
    // A point is narrow: a full cell would stand it apart from the digits either side of it.
    return (character == '.' ? 0.5f : 1) * cellSize().width + spacing_;
}

Size DigitLabel::measureContent(Constraint) const {
    if (!strip_ || strip_->glyphs.empty()) return {};
    float width = 0;
    for (const char character : text_)
        if (strip_->glyphs.find(character) != std::string::npos) width += advanceOf(character);
    // The spacing after the last character is taken off: "1.5" in cells of 20 with spacing 2 is 22
    // + 12 + 22 - 2 = 54 wide.
    return {width > 0 ? width - spacing_ : 0, cellSize().height};
}

void DigitLabel::draw(DrawList& list, const DrawState& state) const {
    if (!strip_ || !list.canSee(state.transform, {{}, size()})) return;
    const Region* region = strip_->region(list, {.grey = state.grey});
    if (!region) return;
    Vec2 pen = size().center() - measureContent({}).center();
    for (const char character : text_) {
        const size_t index = strip_->glyphs.find(character);
        // Skipped here just as in measureContent, or the text would stand off centre.
        if (index == std::string::npos) continue;
        const float share = 1 / float(strip_->glyphs.size());
        // A narrow glyph is drawn in the middle of its own advance.
        const Vec2 corner{pen.x + (advanceOf(character) - spacing_ - cellSize().width) / 2, pen.y};
        list.quad(region->part({{float(index) * share, 0}, {share, 1}}), state.transform,
                  {corner, cellSize()}, {state.color});
        pen.x += advanceOf(character);
    }
}

}  // namespace gb
