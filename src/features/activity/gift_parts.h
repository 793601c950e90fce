#pragma once

#include <span>
#include <vector>

#include "conf/table.h"
#include "message/records.h"

namespace gb {

class RewardRow;

/// The pop-up of what a claim gave, without its draw-again button. A pop-up that is already open is left
/// as it is, so that two quick claims do not stack two.
void showClaimRewards(const std::vector<RewardInfo>& items);
void showClaimRewards(std::span<const Reward> items);

/// A row's rewards as cells with their names and amounts below.
void fillPrizes(RewardRow& row, std::span<const Reward> rewards);

}  // namespace gb
