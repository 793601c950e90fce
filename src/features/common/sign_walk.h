#pragma once

#include <span>
#include <vector>

#include "engine/base/callback.h"

namespace gb {

class Node;
struct Reward;

// The highlight walks: after a sign-in a highlight walks over the slots still open, slowing down, and stops
// on the prize just won. The double-eleven sign-in and the seven-day sign-in share it, and their panels
// share the slots of the layout component `SignSlots`. The lucky star's dial runs laps round its ring.

inline constexpr int signSlots = 7;

struct WalkStep {
    /// From 1.
    int slot = 0;
    /// Seconds before the next step, or before the end.
    double wait = 0;
};

/// Twenty steps over `open` in turn, the last one on `won`; a single step once every slot is won.
std::vector<WalkStep> signWalk(std::span<const int> open, int won, size_t wonCount);

/// The slots not yet won, ascending, from the won ones counted from 0.
std::vector<int> openSlots(std::span<const int> wonIndices);

/// The prizes, entry k into slot k, each with its frame, icon and "名字x数量".
void fillSignSlots(Node& panel, std::span<const Reward> prizes);
/// Won slots wear the done mark and lose their cover.
void markSignedSlots(Node& panel, std::span<const int> wonIndices);

/// The dial's run over a ring of `slots`: two laps from `start` back to it, then on to `target`, one step
/// every 0.05 s until the last cells before it, on which it stays longer. The final run is never shorter
/// than six steps, so a target close ahead is reached after one more lap.
std::vector<WalkStep> dialRun(int start, int target, int slots);

/// Plays steps as actions of `owner`, so that they end with it: `place` gets each step's slot, and `done`
/// runs after the last wait.
void playWalk(Node& owner, const std::vector<WalkStep>& steps, const Callback<int>& place,
              const Callback<>& done);

/// Plays the walk as actions of `panel`, so that it ends with the panel. The effect moves onto each
/// step's slot, that slot's cover lifts and the previous one's comes back; `done` runs after the last wait.
void playSignWalk(Node& panel, Node& effect, const std::vector<WalkStep>& steps, const Callback<>& done);

}  // namespace gb
