/*
 * Turns runs of text and pictures into cells with widths, then groups the cells into lines. The
 * constructor first fills `cells` from every run, then lets lineEnd pick where a line stops and
 * addLine place its cells and add its height to the total. Each line starts where the last one
 * ended, so no cell is skipped or shared.
 */
#include "engine/text/text_layout.h"

#include "engine/base/utf8.h"
#include "engine/render/images.h"
#include "engine/text/fonts.h"

namespace gb {
namespace {

constexpr std::u32string_view closingMarks = U"，。、；：？！）》」』】”’…%,.;:?!) ";
constexpr std::u32string_view openingMarks = U"（《「『【“‘(";
/// Pictures stand a little taller than the characters beside them.
constexpr float imageHeight = 1.3f;
/// Keeps a text that was measured to fit from wrapping over a rounding error.
constexpr float tolerance = 0.01f;

bool isLatin(char32_t character) {
    return character > ' ' && character < 0x2000;
}

// A space counts as a closing mark, so a line breaks after it and not before: "ab cd" can only
// break before the c.
bool canBreakBetween(char32_t before, char32_t after) {
    if (closingMarks.find(after) != closingMarks.npos || openingMarks.find(before) != openingMarks.npos)
        return false;
    return !(isLatin(before) && isLatin(after));
}

}  // namespace

TextLayout::TextLayout(std::span<const TextRun> runs, const Options& options) {
    for (size_t i = 0; i < runs.size(); ++i) addCells(runs[i], i, options);
    size_t first = 0;
    // Runs once even without cells, so an empty text still has one line, as high as the base size
    // makes it.
    do {
        const size_t end = lineEnd(first, options);
        addLine(first, end, options);
        first = end;
    } while (first < cells.size());
}

void TextLayout::addCells(const TextRun& run, size_t index, const Options& options) {
    const float runSize = run.size.value_or(options.size) * options.scale;
    if (!run.image.empty()) {
        const Image& image = images().get(run.image);
        if (image.broken) return;
        // A 64 by 32 picture in a run of size 20 is 20 * 1.3 * 2 = 52 wide.
        const float width = runSize * imageHeight * image.size.width / image.size.height;
        cells.push_back({.image = &image, .run = index, .size = runSize, .advance = width});
        return;
    }
    for (const char32_t character : utf8::decode(run.text)) {
        const auto metrics = character < ' ' ? Fonts::Metrics{} : fonts().metrics(options.font, character);
        if (metrics.missing) missing += character;
        cells.push_back({character, metrics.font, nullptr, index, runSize, 0, metrics.advance * runSize});
    }
}

size_t TextLayout::lineEnd(size_t first, const Options& options) const {
    float width = 0;
    size_t lastBreak = first;
    for (size_t i = first; i < cells.size(); ++i) {
        if (cells[i].character == '\n' || options.vertical) return i + 1;
        if (i > first && canBreakBetween(cells[i - 1].character, cells[i].character)) lastBreak = i;
        width += cells[i].advance;
        const bool tooWide = options.wrapWidth && width > *options.wrapWidth + tolerance;
        // With advances of 10 and a wrap width of 35, "ab cd" grows too wide at the c and the line
        // ends at the break noted there. The first cell never ends its own line: an empty line
        // would keep the constructor looping on the same cell.
        if (tooWide && i > first && cells[i].character != ' ') return lastBreak > first ? lastBreak : i;
    }
    return cells.size();
}

void TextLayout::addLine(size_t first, size_t end, const Options& options) {
    Line line{.firstCell = first, .endCell = end, .size = first == end ? options.size * options.scale : 0};
    float x = 0;
    for (size_t i = first; i < end; ++i) {
        cells[i].x = x;
        x += cells[i].advance;
        line.size = std::max(line.size, cells[i].size);
        // Blanks at a break hang over the edge.
        if (cells[i].character != ' ' || end == cells.size()) line.width = x;
    }
    line.height = line.size * options.lineHeight;
    size = {std::max(size.width, line.width), size.height + line.height};
    lines.push_back(line);
}

}  // namespace gb
