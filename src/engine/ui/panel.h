#pragma once

#include "engine/render/images.h"
#include "engine/scene/placement.h"

namespace gb {

/// How a panel lines up its children. Hidden children take no room.
struct Flow {
    enum class Direction { none, row, column, grid };
    enum class Justify { start, center, end, between, around };

    /// With `none`, every child is placed by its pins.
    Direction direction = Direction::none;
    Insets pad;
    /// Between columns, and between rows.
    Vec2 gap;
    /// Across the flow. `start` is the top of a row and the left of a column.
    Align align = Align::center;
    /// Along the flow; in a grid, where a row that is not full stands.
    Justify justify = Justify::start;
    int columns = 1;
};

/// A container, with a colour or a picture behind it if it likes. A painted one keeps the touches on its bare
/// frame from what lies beneath it, though what holds it may still take them, unless `setTouchable(false)`
/// lets them through.
class Panel : public Node {
public:
    Panel() = default;
    explicit Panel(const Flow& flow) : flow_(flow) {}

    const Flow& flow() const { return flow_; }
    void setFlow(const Flow& flow);
    /// Empty takes the picture away.
    void setBackground(std::string_view image);
    void setFill(Color color) { setFill(color, color); }
    void setFill(Color top, Color bottom);
    /// Whether it draws a picture or a colour of its own.
    bool painted() const { return background_ || fillTop_.a > 0 || fillBottom_.a > 0; }
    Color fill() const { return fillTop_; }

protected:
    Node* copy() const override { return new Panel(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    bool opaque() const override { return fillTop_.a == 255 && fillBottom_.a == 255; }
    Claim claim(const Touch& touch) override;
    Size measureContent(Constraint constraint) const override;
    void arrange() override;
    bool flows() const override { return flow_.direction != Flow::Direction::none; }

private:
    Flow flow_;
    const Image* background_ = nullptr;
    Color fillTop_ = colors::clear;
    Color fillBottom_ = colors::clear;
};

}  // namespace gb
