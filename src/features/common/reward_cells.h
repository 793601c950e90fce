#pragma once

#include <span>
#include <string_view>

#include "engine/base/callback.h"

namespace gb {

struct Reward;
struct RewardInfo;
class Label;
class RewardRow;

/// Writes `name` followed by `amount` on one line where they fit the width of `caption` at the smallest size
/// of our texts, and otherwise the amount on a line of its own below the name, so that neither is ever broken
/// in two. The caption must have its width already (`settle()`).
void fitNameAndAmount(Label& caption, std::string_view name, std::string_view amount);

/// Fills `row` anew with a cell for each reward, and below each "名字x数量" in the colour of the item's
/// quality. A tap on a cell opens the item's details, or calls `tapped` with its id when that is given.
void fillRewardCells(RewardRow& row, std::span<const Reward> rewards, const Callback<int>& tapped = {});
/// The same for rewards that a reply names, each icon chosen with the reward's properties.
void fillRewardCells(RewardRow& row, std::span<const RewardInfo> rewards);
/// Once the row stands in its place, fits each caption that `fillRewardCells` gave it as `fitNameAndAmount`
/// does, for a row with `captionLines="2"`.
void fitRewardCaptions(RewardRow& row, std::span<const Reward> rewards);

}  // namespace gb
