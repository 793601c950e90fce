#pragma once

#include <span>
#include <string_view>

#include "engine/base/callback.h"

namespace gb {

struct Reward;
struct RewardInfo;
class RewardRow;

/// Fills `row` anew with a cell for each reward, and below each "名字x数量" in the colour of the item's
/// quality, unless the row's layout puts the amount elsewhere. A tap on a cell opens the item's details, or
/// calls `tapped` with its id when that is given.
void fillRewardCells(RewardRow& row, std::span<const Reward> rewards, const Callback<int>& tapped = {});
/// The same for rewards that a reply names, each icon chosen with the reward's properties.
void fillRewardCells(RewardRow& row, std::span<const RewardInfo> rewards);

}  // namespace gb
