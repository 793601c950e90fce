#pragma once

#include "engine/scene/node.h"

namespace gb {

struct GuideRow;

/// Points a finger at a step's target, and lets touches through there alone.
///
/// While none of the step's controls can be tapped, because a reply is awaited or something else has
/// opened, it shows nothing and takes no touch: the guide never locks the player out.
class Spotlight : public Node {
public:
    Spotlight();

    /// Null points at nothing.
    void aimAt(const GuideRow* step);
    /// On the screen.
    const std::optional<Rect>& window() const { return window_; }

private:
    Claim claim(const Touch& touch) override;
    void follow();

    const GuideRow* step_ = nullptr;
    std::optional<Rect> window_;
    Node& finger_;
};

}  // namespace gb
