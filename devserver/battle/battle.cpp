/*
 * Builds armies from line-ups or from card ids, has them fought out by simulate, and keeps a
 * role's latest reports for replay. fight is the only way to a kept record: it takes a forced
 * report if there is one, and otherwise simulates, bending the result if an outcome was ordered.
 * The names of the sides are stored apart from the reports, under the same ids. The exhibitions
 * leave no record.
 */
#include "devserver/battle/battle.h"

#include "cache/card_stats.h"
#include "conf/card.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

constexpr size_t recordsKept = 3;

struct BattleState {
    /// Above 0 the next battle is won, below 0 it is lost.
    int outcome = 0;
    // Used as an optional: empty, or the one report that the next fight returns.
    std::vector<FightReport> forced;
    std::map<int, FightReport> records;
    /// The two sides of a kept record, where they are other than the role and the strongest bot.
    std::map<int, std::vector<std::string>> sides;
};
BOOST_DESCRIBE_STRUCT(BattleState, (), (outcome, forced, records, sides))

int capped(double points) {
    // The upper bound stays below the largest int, so the conversion cannot overflow. The lower
    // one keeps every value at 1 or more.
    return int(std::clamp(points, 1.0, 2e9));
}

/// Makes the side that is to lose weaker and weaker until it does.
FightReport fightToOutcome(Army own, Army enemies, const BattleRules& rules, int outcome, Random& random) {
    // The armies are copies, so the halving adds up from try to try but does not reach the caller:
    // health of 1000 goes to 500, then 250. After the last try the report is returned even if the
    // outcome still differs.
    constexpr int attempts = 24;
    FightReport report = simulate(own, enemies, random, rules);
    for (int i = 0; i < attempts && outcome != 0 && report.won() != (outcome > 0); ++i) {
        for (Fighter& loser : outcome > 0 ? enemies : own) {
            loser.attack /= 2;
            loser.maxHp = capped(loser.maxHp / 2.0);
            loser.currHp = std::min(loser.currHp, loser.maxHp);
        }
        report = simulate(own, enemies, random, rules);
    }
    return report;
}

Army withBonuses(Army army, const BattleRules& rules) {
    for (Fighter& fighter : army) {
        fighter.attack = capped(fighter.attack * (100.0 + rules.attackPercent) / 100);
        fighter.maxHp = capped(fighter.maxHp * (100.0 + rules.hpPercent) / 100);
    }
    return army;
}

}  // namespace

Army armyOf(Role& role) {
    Army army;
    for (const ItemRecord* card : role.lineup()) {
        const StatSum base = G_getCardPro(*card);
        // The card's own attack and health properties win over the computed base values, which
        // serve only when they are absent.
        army.push_back({.place = card->propertys.get(item_property::gridPosition),
                        .cardId = conf().Item->getCardId(card->mId, cardStage(*card) + 1).value_or(0),
                        .attack = card->propertys.get(property_index::ATK, capped(base.base_atk)),
                        .maxHp = card->propertys.get(property_index::MAX_HP, capped(base.base_hp)),
                        .restraintBonus = card->propertys.get(item_property::restraintBonus),
                        .reviveChance = card->propertys.get(reviveChanceProperty)});
    }
    return army;
}

Fighter monster(int cardId, int place, int64_t power) {
    const CardRow& card = required(conf().Card->find(cardId));
    // Scales the card's row to the wanted power: if att_114 is 500, a power of 1500 triples attack
    // and health.
    const double factor = double(power) / std::max(1, card.att_114.value_or(1));
    return {.place = place,
            .cardId = cardId,
            .attack = capped(card.att_102.value_or(0) * factor),
            .maxHp = capped(card.att_105.value_or(0) * factor)};
}

Army monsters(std::span<const int> cardIds, int64_t power) {
    const int64_t count = std::ssize(cardIds) - std::ranges::count(cardIds, 0);
    Army army;
    // A 0 leaves its place empty but still counts as one. Ids 5, 0, 7 with a power of 900 give
    // places 1 and 3 with 450 each. If all are 0 the army is empty and nothing is divided.
    for (int place = 1; const int cardId : cardIds) {
        if (cardId != 0) army.push_back(monster(cardId, place, power / count));
        ++place;
    }
    return army;
}

FightReport fight(Role& role, const Army& enemies, const BattleRules& rules) {
    BattleState& state = role.state<BattleState>();
    // Only the role's side gets the bonuses. An ordered outcome is cleared as it is read, so it
    // holds for one battle, but a forced report leaves it for the next.
    FightReport report = state.forced.empty() ? fightToOutcome(withBonuses(armyOf(role), rules), enemies,
                                                               rules, std::exchange(state.outcome, 0), rng())
                                              : std::exchange(state.forced, {}).front();
    const int id = int(lastRecordId(role).low) + 1;
    state.records[id] = report;
    state.sides.erase(id);
    if (state.records.size() > recordsKept) {
        // Ids only grow, so the first record is the oldest. Its sides go first, because their key
        // is read from the record.
        state.sides.erase(state.records.begin()->first);
        state.records.erase(state.records.begin());
    }
    return report;
}

// Call it right after fight, since the names go to the newest record. Without any record it does
// nothing.
void nameLastRecord(Role& role, std::string attacker, std::string defender) {
    BattleState& state = role.state<BattleState>();
    if (state.records.empty()) return;
    state.sides[state.records.rbegin()->first] = {std::move(attacker), std::move(defender)};
}

std::pair<std::string, std::string> recordSides(Role& role, Id64 id) {
    const auto& sides = role.state<BattleState>().sides;
    const auto named = sides.find(int(id.low));
    if (id.high == 0 && named != sides.end() && named->second.size() == 2)
        return {named->second[0], named->second[1]};
    return {role.info().roleName, bots().front().info().roleName};
}

FightReport exhibition(Role& attacker, Role& defender, bool attackerWins, uint64_t seed) {
    // A generator of its own, so the same armies and seed give the same battle each time and the
    // shared one is not disturbed.
    Random random(seed);
    return fightToOutcome(armyOf(attacker), armyOf(defender), {}, attackerWins ? 1 : -1, random);
}

FightReport exhibition(Role& attacker, Role& defender, uint64_t seed) {
    Random random(seed);
    return simulate(armyOf(attacker), armyOf(defender), random);
}

void forceRecord(Role& role, FightReport report) {
    role.state<BattleState>().forced = {std::move(report)};
}

// The pointer leads into the role's state and dies when a later fight drops that record, so copy
// the report to keep it longer.
const FightReport* pastRecord(Role& role, Id64 id) {
    const auto& records = role.state<BattleState>().records;
    const auto found = records.find(int(id.low));
    return id.high != 0 || found == records.end() ? nullptr : &found->second;
}

Id64 lastRecordId(Role& role) {
    const auto& records = role.state<BattleState>().records;
    // 0 means no record yet, which makes the first id 1.
    return {.low = records.empty() ? 0 : uint32_t(records.rbegin()->first)};
}

void installBattle(Rules& rules) {
    rules.command("battle win|lose", [](const Command& command) {
        // Any word other than "win" orders a defeat.
        command.role().state<BattleState>().outcome = command.word(1) == "win" ? 1 : -1;
    });
}

}  // namespace gb::dev
