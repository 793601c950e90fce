#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace gb {

class Node;

/// A point on the bare frame of a painted panel of a view on the screen: in a gap between its contents or in
/// its margin, where nothing of its own is drawn and nothing of its own answers.
struct FramePoint {
    const Node* panel;
    Vec2 place;
    /// What a touch there would reach; null when nothing takes it.
    const Node* reached;
    /// Whether that lies beneath the panel and does not hold it, as a map beneath a keypad.
    bool fallsThrough;

    /// "DWorldMainView/Keypad lets a touch at 230, 410 through to DWorldMainView/Map".
    std::string describe() const;
};

/// Those points of every shown view. A button or another panel that answers taps is a control, not a frame,
/// and one that lets touches through with `setTouchable(false)` has none.
std::vector<FramePoint> panelFrames(Node& scene);

}  // namespace gb
