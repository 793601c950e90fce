#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/placement.h"
#include "engine/text/text_layout.h"

namespace gb {

struct TextStyle {
    Font font{};
    float size = 22;
    Color color;
    /// Fades each character from `color` at its top to this.
    std::optional<Color> bottomColor;
    float outline = 0;
    Color outlineColor = colors::black;
    /// As a share of the size.
    float lineHeight = 1.3f;
    /// Where the text stands in a box larger than itself. `start` is left, and top.
    Align align = Align::center;
    Align verticalAlign = Align::center;
    /// Breaks lines at the label's width.
    bool wraps = false;
    /// Makes the characters smaller until the text fits its box.
    bool shrinks = false;
    /// One character a line.
    bool vertical = false;
};

/// Plain or rich text. It takes the size of its text unless it is given one, and is anchored at its centre.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    void setText(std::string_view text);
    void setNumber(int64_t number);
    void setRuns(std::vector<TextRun> runs);
    /// The words of all runs.
    std::string text() const;

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);

    /// What the characters cover, in the label's own space.
    Rect textBox() const;
    bool overflows() const;
    /// The characters that no font has.
    const std::u32string& missingGlyphs() const { return fitted().missing; }

protected:
    Node* copy() const override { return new Label(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    Size measureContent(Constraint constraint) const override;

private:
    TextLayout layOutText(std::optional<float> width, float scale) const;
    /// The text as it stands in the label's present size.
    const TextLayout& fitted() const;
    void textChanged();
    void drawCells(DrawList& list, const DrawState& state, bool outlines) const;
    /// From where to where, in the label's own space, the clip lets its text be seen.
    std::pair<float, float> seenAcross(const DrawList& list, const Transform& map) const;
    void drawCell(DrawList& list, const DrawState& state, const TextLayout::Cell& cell, Vec2 pen,
                  bool outline) const;

    std::vector<TextRun> runs_;
    TextStyle style_;

    mutable TextLayout fitted_;
    mutable std::optional<Size> fittedTo_;
    mutable std::optional<Size> measured_;
    mutable std::optional<float> measuredAt_;

    /// Where and how a frame drew the text: one that stands still is added again as it was.
    struct Drawn {
        Transform transform;
        Color color;
        bool grey = false;
        Size size;
        uint64_t look = 0;

        bool operator==(const Drawn&) const = default;
    };
    /// Counts the changes of the text and of its style.
    uint64_t look_ = 0;
    mutable StillDrawing<Drawn> still_;
};

/// A number drawn from a strip of digit pictures. Characters that the strip lacks are left out.
class DigitLabel : public Node {
public:
    explicit DigitLabel(std::string_view strip = {}, std::string_view text = {});

    void setStrip(std::string_view strip);
    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    /// Extra room between two digits; negative pulls them together.
    void setSpacing(float spacing);

protected:
    Node* copy() const override { return new DigitLabel(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    Size measureContent(Constraint constraint) const override;

private:
    Size cellSize() const;
    float advanceOf(char character) const;

    const Image* strip_ = nullptr;
    std::string text_;
    float spacing_ = 0;
};

}  // namespace gb
