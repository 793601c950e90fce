#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "conf/table.h"
#include "engine/base/callback.h"

namespace gb {

class Node;

// The prize wheel's spin, shared by the double-eleven wheel and the limited lucky wheel: six slots, slot 1
// at the top and slot i 60 × (i − 1) degrees clockwise from it, five full turns and one more, slowing in
// three steps. The prizes are the wheel's children, each turned with its wedge to face outwards, and turn
// with it.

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

/// The six slots `Button_1_1` to `Button_1_6` of `panel`: each prize's cell and caption; a slot without a
/// prize is hidden.
void fillWheelSlots(Node& panel, const std::vector<Reward>& prizes);

/// Writes how many are held, "/23", into `Text_1_1` onwards, one label a draw item in that order, and lets
/// the ten-draw box `CheckBox_2` be ticked only while every item is held. False when any is missing.
bool countWheelTools(Node& panel, const std::vector<int>& tools);

/// The ten-draw notice, kept away for the rest of today under `key` by its box: `onTicked` runs when it is
/// confirmed with the box ticked.
void askTenDraws(const Node& owner, int draws, const char* key, std::function<void()> onTicked);

}  // namespace gb
