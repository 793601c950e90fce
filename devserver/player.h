#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// What the role's VIP level allows of something, which a property id names.
int vipLimit(const Role& role, int id);

/// Raises stamina, adventure tickets and arena tries to their caps.
void fillCounters(Role& role);

/// The units of a counter that can still be bought today.
int unitsForSale(Role& role, int counterId);

}  // namespace gb::dev
