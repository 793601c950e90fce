#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace gb {

enum class Font;
struct Image;

/// A stretch of a rich text: words, or one picture. What it leaves unset comes from its label.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    /// Shown as high as the line, in place of `text`.
    std::string image;
};

/// Characters and pictures broken into lines.
struct TextLayout {
    struct Options {
        Font font{};
        float size = 0;
        /// Applies to every run's size.
        float scale = 1;
        /// As a share of the font size.
        float lineHeight = 0;
        std::optional<float> wrapWidth;
        bool vertical = false;
    };

    struct Cell {
        char32_t character = 0;
        Font font{};
        const Image* image = nullptr;
        /// The index of its run.
        size_t run = 0;
        float size = 0;
        float x = 0;
        float advance = 0;
    };

    struct Line {
        size_t firstCell = 0;
        size_t endCell = 0;
        float width = 0;
        /// Of its largest character.
        float size = 0;
        float height = 0;
    };

    TextLayout() = default;
    /// Breaks Chinese between any two characters and Latin between words, and keeps closing marks
    /// off the start of a line. A character wider than the line stands alone.
    TextLayout(std::span<const TextRun> runs, const Options& options);

    std::vector<Cell> cells;
    std::vector<Line> lines;
    Size size;
    std::u32string missing;

private:
    void addCells(const TextRun& run, size_t index, const Options& options);
    size_t lineEnd(size_t first, const Options& options) const;
    void addLine(size_t first, size_t end, const Options& options);
};

}  // namespace gb
