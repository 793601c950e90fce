#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace gb {

/// A distance in points, or as a share of the parent.
struct Length {
    float value = 0;
    bool isShare = false;

    float of(float whole) const { return isShare ? value * whole : value; }
};

enum class Align { start, center, end, stretch };

/// Where a node goes along one axis of its parent. With nothing set it is centred.
struct Pins {
    /// The gaps to the parent's left and right edges, or bottom and top. Both together stretch the node.
    std::optional<Length> low;
    std::optional<Length> high;
    /// Where the anchor goes.
    std::optional<Length> at;
    /// The node's own extent as a share of the parent's.
    std::optional<float> share;
    float offset = 0;

    bool pinned() const { return low || high || at; }
    /// The extent, if the pins decide it.
    std::optional<float> extent(float whole) const;
    /// Where the node's low edge goes.
    float origin(float whole, float extent, float anchor) const;
};

/// How a node is to be placed by its parent.
struct Placement {
    Pins x;
    Pins y;
    /// In a row or column: its share of the room that is left over.
    float grow = 0;
    /// In a row or column, with `grow`: the length it has before it takes its share, even where none is left.
    float basis = 0;
    /// In a row or column: overrides the alignment across the flow.
    std::optional<Align> align;
    /// In a row or column: placed by its pins instead of with the flow.
    bool floats = false;
    /// If set, the node floats and is scaled, keeping its shape, to fill its parent: by at most this much
    /// up, and as far down as a short parent needs.
    std::optional<float> zoom;
};

/// Gives a node that has a placement its frame within an area of size `whole`.
void placeByPins(Node& node, Size whole);

}  // namespace gb
