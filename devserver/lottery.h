#pragma once

#include <optional>
#include <string_view>

#include "devserver/role.h"

// What the lotteries share: the console's `lottery KIND OUTCOME`, which fixes the next draw of one kind of
// lottery for the role that typed it, so that a test or a tester can see a chosen prize come up.

namespace gb::dev {

/// The outcome that the console has set for the next draw of `kind`, once: the draw that asks takes it.
/// What the number means is the lottery's own (a slot, a cell, a die face, a multiplier...).
std::optional<int> takeForcedOutcome(Role& role, std::string_view kind);

}  // namespace gb::dev
