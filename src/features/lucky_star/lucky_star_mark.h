#pragma once

#include <optional>

namespace gb {

/// The settings of an edition of the lucky-star dial that its red mark depends on.
struct LuckyStarSettings {
    int freeTime = 0;
    int praiseLimit = 0;
    /// The level from which free draws and boxes count; none, and they never do.
    std::optional<int> levelLimit;
};

/// 1 while the dial has something for the player: a praise left, a free draw or a box to open, the last
/// two only from the level limit on. Never in the activity's last day.
template <class State>
int luckyStarMark(const State& state, const LuckyStarSettings& settings, int level) {
    constexpr int lastDay = 86400;
    int mark = 0;
    const int64_t freeDraws = int64_t{settings.freeTime} + state.praiseExFreeTime;
    if (int64_t{settings.praiseLimit} - state.praiseTime > 0) mark = 1;
    if (settings.levelLimit && *settings.levelLimit <= level) {
        if (freeDraws - state.freeTime > 0) mark = 1;
        for (const auto& [box, ready] : state.treasureStateList)
            if (ready == 1) mark = 1;
    }
    return state.remainTime < lastDay ? 0 : mark;
}

}  // namespace gb
