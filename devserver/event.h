#pragma once

namespace gb::dev {

/// What a yuan of recharge buys.
inline constexpr int diamondsAYuan = 10;

/// What a player can do that another feature counts: see `Role::did`.
enum class Event {
    login,
    gainLevel,
    spendGold,
    spendDiamonds,
    buyStamina,
    buyAdventureTickets,
    buyArenaTries,
    buyLadderFights,
    /// Counted in yuan, each worth `diamondsAYuan`.
    recharge,
    levelUpCard,
    evolveCard,
    /// Counted in cards.
    draw,
    winStage,
    strengthen,
    refine,
    adventure,
    challengeTower,
    fightWorldBoss,
    /// Counted in purchases of gold.
    buyGold,
    /// Sharing the game outside it.
    share,
};

}  // namespace gb::dev
