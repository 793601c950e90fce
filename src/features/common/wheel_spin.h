#pragma once

#include <array>

#include "engine/base/callback.h"

namespace gb {

class Node;

// The prize wheel's spin, shared by the double-eleven wheel and the limited lucky wheel: six slots, slot 1
// at the top and slot i 60 × (i − 1) degrees clockwise from it, five full turns and one more, slowing in
// three steps. The prizes, the wheel's children, stay upright on the screen while it turns.

inline constexpr int wheelSlots = 6;

struct SpinPhase {
    float degrees = 0;
    double seconds = 0;
};

/// Clockwise, 1800 + 360 − 60 × (slot − 1) degrees in all, so that the slot ends at the top.
std::array<SpinPhase, 3> spinPhases(int slot);

/// Turns `wheel` from 0 onto `slot`, while a layer over the screen swallows every touch, then runs `done`.
/// The turn and the layer belong to `panel`: when the panel goes, by a tab change or the page's end, both
/// go with it and `done` never runs.
void spinWheel(Node& panel, Node& wheel, int slot, const Callback<>& done);

}  // namespace gb
