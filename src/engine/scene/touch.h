#pragma once

#include "engine/base/geometry.h"

namespace gb {

/// The one finger on the screen, in screen coordinates.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 step() const { return position - previous; }
    Vec2 travel() const { return position - start; }
};

/// What a node does with a touch that begins.
enum class Claim {
    ignore,
    /// Follows it, and lets what lies underneath have it too.
    watch,
    /// Follows it and hides it from what lies underneath.
    swallow,
    /// Hides it from what lies underneath without following it, but leaves it to the nodes that hold this
    /// one: what a painted panel does with a touch on its bare frame.
    shield,
};

}  // namespace gb
