/*
 * Measures and arranges the children of a panel in a row, a column or a grid, and draws its fill
 * and background. Both steps go through seatChildren(): measureContent() uses the extent it
 * returns and arrange() the seats, so they follow the same rules. Seats are worked out inside the
 * padding with y pointing down, and arrange() turns them into frames whose y points up. Hidden and
 * floating children take no seat. A panel without a flow leaves arranging to Node.
 */
#include "engine/ui/panel.h"

#include "engine/render/sprite.h"

namespace gb {
namespace {

using Direction = Flow::Direction;
using Justify = Flow::Justify;

/// A child's frame, measured from the top left of the room inside the padding, downwards.
struct Seat {
    Node* node;
    Vec2 corner;
    Size size;
};

// The extent covers the children and their gaps without the padding, which measureContent() adds.
struct Seating {
    std::vector<Seat> seats;
    Size extent;
};

// Nodes without a placement share one with default values, so callers need no null check.
const Placement& placementOf(const Node& node) {
    static const Placement plain;
    return node.placement() ? *node.placement() : plain;
}

std::vector<Node*> flowing(const Node& panel) {
    std::vector<Node*> nodes = panel.children();
    std::erase_if(nodes, [](const Node* node) { return !node->visible() || placementOf(*node).floats; });
    return nodes;
}

float alignedAt(Align align, float room, float extent) {
    // Stretch is treated like center: a child that fills the room starts at 0. One of 140 in a
    // room of 100 starts at -20 and sticks out equally on both sides.
    return align == Align::start ? 0 : align == Align::end ? room - extent : (room - extent) / 2;
}

/// Where the first of `count` children starts, and what each gap gains, when `spare` is left over.
std::pair<float, float> spread(Justify justify, float spare, size_t count) {
    // With 30 to spare and three children, center gives {15, 0}, end {30, 0}, between {0, 15} and
    // around {5, 10}. Spare is negative when the children overflow; between then packs them from
    // the start.
    switch (justify) {
        case Justify::center: return {spare / 2, 0};
        case Justify::end: return {spare, 0};
        case Justify::between: return {0, count > 1 ? std::max(spare, 0.f) / float(count - 1) : 0};
        case Justify::around: return {spare / float(count) / 2, spare / float(count)};
        default: return {0, 0};
    }
}

/// Seats a row or a column. It thinks in rows; a column is a row with its axes swapped.
class Line {
public:
    Line(const Flow& flow, Constraint room)
        : flow_(flow),
          swapped_(flow.direction == Direction::column),
          length_(swapped_ ? room.height : room.width),
          breadth_(swapped_ ? room.width : room.height),
          gap_(swapped_ ? flow.gap.y : flow.gap.x) {}

    Seating seat(const std::vector<Node*>& nodes) const {
        // measureAll() counts on at least one node, since it takes 1 from an unsigned size.
        if (nodes.empty()) return {};
        const std::vector<Size> sizes = measureAll(nodes);
        // Begins one gap short, as there is one gap fewer than children: three of 20 with a gap of
        // 5 give -5 + 3 * 25 = 70.
        Size extent{-gap_, 0};
        for (const Size size : sizes)
            extent = {extent.width + gap_ + size.width, std::max(extent.height, size.height)};

        // Without a given length nothing is spare, and justify has no effect.
        auto [along, extraGap] =
            spread(flow_.justify, length_.value_or(extent.width) - extent.width, nodes.size());
        Seating seating{.extent = turned(extent)};
        for (size_t i = 0; i < nodes.size(); ++i) {
            const float across =
                alignedAt(alignOf(*nodes[i]), breadth_.value_or(extent.height), sizes[i].height);
            seating.seats.push_back(
                {nodes[i], swapped_ ? Vec2{across, along} : Vec2{along, across}, turned(sizes[i])});
            along += sizes[i].width + gap_ + extraGap;
        }
        return seating;
    }

private:
    Size turned(Size size) const { return swapped_ ? Size{size.height, size.width} : size; }
    Align alignOf(const Node& node) const { return placementOf(node).align.value_or(flow_.align); }
    float growthOf(const Node& node) const { return length_ ? placementOf(node).grow : 0; }

    Size measure(const Node& node, std::optional<float> length) const {
        const Placement& placement = placementOf(node);
        if (!length && length_) length = (swapped_ ? placement.y : placement.x).extent(*length_);
        std::optional<float> breadth =
            breadth_ ? (swapped_ ? placement.x : placement.y).extent(*breadth_) : std::nullopt;
        const bool fixed = (swapped_ ? node.fixedSize().width : node.fixedSize().height).has_value();
        // Stretching gives way to a breadth from the placement and to a size fixed on the node.
        if (!breadth && !fixed && alignOf(node) == Align::stretch) breadth = breadth_;
        return turned(node.measure(swapped_ ? Constraint{breadth, length} : Constraint{length, breadth}));
    }

    std::vector<Size> measureAll(const std::vector<Node*>& nodes) const {
        std::vector<Size> sizes(nodes.size());
        // Children that do not grow are measured first, and the others share what is left. Take a
        // row of 220 with a gap of 10, one child of 50 and two that grow by 1 and 2 from a basis
        // of 0: 220 - 20 - 50 = 150, so they get 50 and 100. When nothing is left they get just
        // their basis.
        float spare = length_.value_or(0) - gap_ * float(nodes.size() - 1);
        float growth = 0;
        for (size_t i = 0; i < nodes.size(); ++i) {
            growth += growthOf(*nodes[i]);
            if (growthOf(*nodes[i]) == 0)
                spare -= (sizes[i] = measure(*nodes[i], std::nullopt)).width;
            else
                spare -= placementOf(*nodes[i]).basis;
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            const float share = growthOf(*nodes[i]);
            if (share > 0)
                sizes[i] =
                    measure(*nodes[i], placementOf(*nodes[i]).basis + std::max(spare, 0.f) * share / growth);
        }
        return sizes;
    }

    // Held by reference, so the flow must outlive the line.
    const Flow& flow_;
    bool swapped_;
    std::optional<float> length_;
    std::optional<float> breadth_;
    float gap_;
};

/// All cells of a grid are alike: they share the width, and are as high as the highest child.
Seating seatGrid(const Flow& flow, Constraint room, const std::vector<Node*>& nodes) {
    if (nodes.empty()) return {};
    // At least one column, because the count is divided by below.
    const auto columns = size_t(std::max(flow.columns, 1));
    std::optional<float> cellWidth;
    // The added gap stands for the one missing after the last column: a width of 320 with three
    // columns and a gap of 10 gives 330 / 3 - 10 = 100.
    if (room.width) cellWidth = (*room.width + flow.gap.x) / float(columns) - flow.gap.x;

    Seating seating;
    Size cell{cellWidth.value_or(0), 0};
    for (Node* node : nodes) {
        const Size size = node->measure({flow.align == Align::stretch ? cellWidth : std::nullopt});
        // The corner is filled in later, since the cell's height is known only when all children
        // are measured.
        seating.seats.push_back({node, {}, size});
        cell = {cellWidth.value_or(std::max(cell.width, size.width)), std::max(cell.height, size.height)};
    }
    const Vec2 pitch = Vec2{cell.width, cell.height} + flow.gap;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A short last row is moved as a block. With 7 children in 3 columns it holds 7 - 6 / 3 *
        // 3 = 1, two pitches are spare, and center indents it by one.
        const size_t inRow = std::min(columns, nodes.size() - i / columns * columns);
        const float indent = spread(flow.justify, float(columns - inRow) * pitch.x, inRow).first;
        Seat& seat = seating.seats[i];
        seat.corner = {indent + float(i % columns) * pitch.x + (cell.width - seat.size.width) / 2,
                       float(i / columns) * pitch.y};
    }
    const size_t rows = (nodes.size() + columns - 1) / columns;
    // Counts all columns, even when there are fewer children than columns.
    seating.extent = {float(columns) * pitch.x - flow.gap.x, float(rows) * pitch.y - flow.gap.y};
    return seating;
}

Seating seatChildren(const Panel& panel, Constraint outer) {
    const Flow& flow = panel.flow();
    Constraint room = outer;
    if (room.width) *room.width -= flow.pad.horizontal();
    if (room.height) *room.height -= flow.pad.vertical();
    if (flow.direction == Direction::grid) return seatGrid(flow, room, flowing(panel));
    return Line(flow, room).seat(flowing(panel));
}

}  // namespace

Claim Panel::claim(const Touch& touch) {
    const Claim own = Node::claim(touch);
    // A claim that Node makes comes first; the shield is for touches on a painted panel that would
    // otherwise be ignored.
    if (own != Claim::ignore || !painted() || switchedOff() || !covers(touch.position)) return own;
    // One faded out altogether, waiting to be shown, lets the touch through.
    for (const Node* node = this; node; node = node->parent()) {
        if (node->opacity() == 0) return Claim::ignore;
    }
    return Claim::shield;
}

void Panel::setFlow(const Flow& flow) {
    flow_ = flow;
    contentChanged();
}

void Panel::setBackground(std::string_view image) {
    // Just a pointer is kept, so the image must stay loaded while the panel uses it.
    background_ = image.empty() ? nullptr : &images().get(image);
    contentChanged();
}

void Panel::setFill(Color top, Color bottom) {
    // No contentChanged() is needed, as measureContent() does not look at the fill.
    fillTop_ = top;
    fillBottom_ = bottom;
}

void Panel::draw(DrawList& list, const DrawState& state) const {
    const Rect area{{}, size()};
    if (fillTop_.a || fillBottom_.a)
        list.quad(list.white(), state.transform, area, {fillTop_ * state.color, fillBottom_ * state.color});
    if (background_) drawImage(list, state, *background_, area);
}

Size Panel::measureContent(Constraint constraint) const {
    // An image that is not sliced decides the size alone; children and padding do not count.
    if (background_ && !background_->slice) return background_->size;
    Size content;
    if (flows()) {
        content = seatChildren(*this, constraint).extent;
    } else {
        // As large as the largest child that simply sits in its middle.
        for (const Node* node : flowing(*this)) {
            // Pinned children are passed over, as are those without a placement.
            if (!node->placement() || node->placement()->x.pinned() || node->placement()->y.pinned())
                continue;
            const Size size = node->measure({});
            content = {std::max(content.width, size.width), std::max(content.height, size.height)};
        }
    }
    return {content.width + flow_.pad.horizontal(), content.height + flow_.pad.vertical()};
}

void Panel::arrange() {
    if (!flows()) return Node::arrange();
    for (const auto& [node, corner, extent] : seatChildren(*this, {size().width, size().height}).seats) {
        const Placement& placement = placementOf(*node);
        // Turns y round: in a panel 100 high with a top padding of 10, a child 30 high at corner.y
        // 20 gets 100 - 10 - 20 - 30 = 40. The offset comes last and does not move the neighbours.
        node->setFrame({{flow_.pad.left + corner.x + placement.x.offset,
                         size().height - flow_.pad.top - corner.y - extent.height + placement.y.offset},
                        extent});
    }
    // Floating children are placed against the panel's full size, padding included, and hidden
    // ones among them too.
    for (Node* node : children()) {
        if (placementOf(*node).floats) placeByPins(*node, size());
    }
}

}  // namespace gb
