#pragma once

namespace gb::dev {

/// What a player can do that another feature counts: see `Role::did`.
enum class Event {
    login,
    gainLevel,
    spendGold,
    spendDiamonds,
    buyStamina,
    buyAdventureTickets,
    buyArenaTries,
    /// Counted in yuan.
    recharge,
    levelUpCard,
    evolveCard,
};

}  // namespace gb::dev
