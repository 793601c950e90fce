/*
 * Turns pins into a frame, one axis at a time: a side that the pins leave open is chosen by
 * `measure`, and the origin comes last because it needs the measured size.
 */
#include "engine/scene/placement.h"

#include <algorithm>

namespace gb {

std::optional<float> Pins::extent(float whole) const {
    if (low && high) return std::max(0.f, whole - low->of(whole) - high->of(whole));
    if (share) return *share * whole;
    return std::nullopt;
}

float Pins::origin(float whole, float extent, float anchor) const {
    if (low) return offset + low->of(whole);
    if (high) return offset + whole - high->of(whole) - extent;
    if (at) return offset + at->of(whole) - anchor * extent;
    return offset + (whole - extent) / 2;
}

void placeByPins(Node& node, Size whole) {
    const Placement& placement = *node.placement();
    const Size size = node.measure({placement.x.extent(whole.width), placement.y.extent(whole.height)});
    if (placement.zoom && size.width > 0 && size.height > 0) {
        // The smallest of the three wins: a node of 200 by 100 with a zoom of 2 in an area of 100
        // by 100 gets 0.5.
        const float scale = std::min({*placement.zoom, whole.width / size.width, whole.height / size.height});
        node.setScale(std::max(scale, 0.f));
    }
    node.setFrame({{placement.x.origin(whole.width, size.width, node.anchor().x),
                    placement.y.origin(whole.height, size.height, node.anchor().y)},
                   size});
}

}  // namespace gb
