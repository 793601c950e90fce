#pragma once

#include "message/types.h"

// The record of a battle. The server computes it, and the client only replays it.

namespace gb {

/// A slot is 11 to 16 on the player's side and 21 to 26 on the enemy's; the front row comes first.
namespace battle_slot {
inline constexpr int ownBase = 10;
inline constexpr int enemyBase = 20;

constexpr bool isOwn(int slot) {
    return slot < enemyBase;
}
}  // namespace battle_slot

inline constexpr int maxAnger = 9;
/// The anger that an anger skill needs.
inline constexpr int fullAnger = 4;

/// The keys of `FightTarget::hurts`.
namespace hurt_code {
enum Code : int32_t {
    damage = 401,
    lastDamage = 405,
    critical = 406,
    dodge = 407,
    anger = 408,
    heal = 409,
    criticalHeal = 410,
    /// The number to show in place of the real damage.
    shown = 411,
    blocked = 412,
    /// The part of the damage that is due to the restraint type; only shown.
    restraint = 413,
    /// The hit points with which the unit comes back when it dies.
    revive = 421,
};
}

/// The keys of `FightBout::buffHurt`: one of these plus a slot, or the id of a buff that hurts the actor.
namespace buff_hurt {
enum Base : int32_t { damage = 500, anger = 600, pop = 700, healNumber = 800, lastOwnKey = 1000 };
}

/// In `FightBout::buffs`, this plus a slot clears that slot's buffs.
inline constexpr int32_t clearBuffsKey = 100;

struct FightUnit {
    /// The slot.
    int32_t index = 0;
    /// The card.
    int32_t mid = 0;
    int32_t maxHp = 0;
    /// 0 is full.
    int32_t currHp = 0;
    /// The anger at the start.
    int32_t maxMp = 0;

    int32_t startHp() const { return currHp > 0 ? currHp : maxHp; }
};
BOOST_DESCRIBE_STRUCT(FightUnit, (), (index, mid, maxHp, currHp, maxMp))

struct FightTarget {
    int32_t tar = 0;
    IntMap hurts;
    IntMap buffs;
};
BOOST_DESCRIBE_STRUCT(FightTarget, (), (tar, hurts, buffs))

/// One unit's turn.
struct FightBout {
    int32_t atk = 0;
    /// The round.
    int32_t bout = 0;
    int32_t skillId = 0;
    IntMap buffs;
    IntMap buffHurt;
    /// The guide steps that come first, in the scripted battle.
    std::vector<int32_t> guide;
    std::vector<FightTarget> targets;
};
BOOST_DESCRIBE_STRUCT(FightBout, (), (atk, bout, skillId, buffs, buffHurt, guide, targets))

struct FightReport {
    std::vector<FightUnit> targetArmy;
    std::vector<FightUnit> selfArmy;
    std::vector<FightBout> bouts;
    /// The stars of a victory, 1 to 3. A defeat is 0 or less, and the lower the closer it was.
    int32_t start = 0;
    /// 20 or more when the enemy moves first. In a guild dungeon, 1 when the stage was cleared.
    int32_t win = 0;

    bool won() const { return start > 0; }
};
BOOST_DESCRIBE_STRUCT(FightReport, (), (targetArmy, selfArmy, bouts, start, win))

}  // namespace gb
