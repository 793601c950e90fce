#pragma once

#include "cache/fight.h"
#include "engine/base/random.h"
#include "message/fight_report.h"

namespace gb::dev {

struct Fighter {
    /// On its side's grid: 1 to 3 are the front row, 4 to 6 the back row.
    int place = 1;
    /// A row of the card table, which gives its skills and its restraint type.
    int cardId = 0;
    int attack = 0;
    int maxHp = 1;
    /// 0 is full.
    int currHp = 0;
    int anger = 2;
    /// What training adds to its damage against the type that it restrains, in hundredths of a percent.
    int restraintBonus = 0;
    /// The chance, in the same unit, that it comes back once after it has fallen.
    int reviveChance = 0;
};

using Army = std::vector<Fighter>;

struct BattleRules {
    /// The attacker has lost when the enemy still stands after these.
    int rounds = mostRounds(FightType::campaign);
    bool enemyFirst = false;
    /// What `fight` adds to the role's own cards.
    int attackPercent = 0;
    int hpPercent = 0;
};

/// Fights a whole battle. The same armies and the same state of `random` give the same record.
FightReport simulate(const Army& own, const Army& enemies, Random& random, const BattleRules& rules = {});

/// The hit points that a record leaves in each slot; 0 for the dead.
std::map<int, int> finalHitPoints(const FightReport& report);
/// The hit points that the enemy has lost.
int64_t damageDealt(const FightReport& report);

}  // namespace gb::dev
