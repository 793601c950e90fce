#pragma once

#include "devserver/role.h"
#include "message/contest.h"

namespace gb::dev {

/// The tournament's stage as the role sees it, one of `contest_stage`; the console's `contest` sets it.
int contestStage(Role& role);
/// Who stands on the seats of a stage, numbered so that the lowest meets the highest.
std::vector<ContestUser> contestSeats(int stage);
/// The player's group, strongest first.
std::vector<ContestGroupMember> contestGroup(Role& role);

/// The champion whom the role sees reigning, as the first seat of the sign-up stages; none before the first
/// tournament has ended. The console's `champion` sets him.
std::optional<ContestUser> reigningChampion(Role& role);

}  // namespace gb::dev
