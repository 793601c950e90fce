/*
 * Lets a role wear down one boss after another with tickets. The state keeps only the boss's id
 * and the damage done, and the points left are worked out from the boss's row each time. An attack
 * turns tickets into hits, adds up their gold and experience, pays the reward for a defeat and
 * moves on to the next boss.
 */
#include "message/adventure.h"

#include "conf/adventure/adventure.h"
#include "conf/registry.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "engine/base/random.h"

namespace gb::dev {
namespace {

using namespace property_index;

struct AdventureState {
    int bossId = 10001;
    int damage = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureState, (), (bossId, damage))

/// What a hit gives at a player level.
struct HitRow {
    int exp = 0;
    int money_jb = 0;
    /// In percent: of a critical hit, and of each of its three strengths.
    int rate = 0;
    std::vector<int> bj_rate;
};
BOOST_DESCRIBE_STRUCT(HitRow, (), (exp, money_jb, rate, bj_rate))

const AdventureRow& bossOf(Role& role) {
    return required(conf().Adventure->getBoss(role.state<AdventureState>().bossId));
}

int hitPoints(Role& role) {
    return bossOf(role).maxHp - role.state<AdventureState>().damage;
}

/// From 0, the likeliest.
size_t rollStrength(const HitRow& hit) {
    // With rates of 70, 20 and 10, a roll of 95 loses 70, then 20, and ends at strength 2. The
    // last strength takes whatever is left, so the rates need not add up to 100, and an empty list
    // gives 0.
    size_t strength = 0;
    for (int roll = rng().between(1, 100); strength + 1 < hit.bj_rate.size() && roll > hit.bj_rate[strength];)
        roll -= hit.bj_rate[strength++];
    return strength;
}

AdventureStateReply sendState(Role& role, const AdventureStateRequest&) {
    return {.bossId = bossOf(role).id,
            .txCount = hitPoints(role),
            .lastCount = role.property(ADVENT_COUNT),
            .lastTime = role.secondsToNextUnit(ADVENT_COUNT),
            .countTime = role.property(ADVENT_TIMES_RESET),
            .canBuyCount = unitsForSale(role, ADVENT_COUNT),
            .maxTxCount = role.property(ADVENT_MAXCOUNT)};
}

/// Stops at the boss's defeat, and at the last ticket.
AdventureAttackReply attack(Role& role, const AdventureAttackRequest& request) {
    require(request.atkCount > 0);
    const Table<HitRow> awards("tanxian_award");
    // A level past the end uses the last row: level 70 in a table of 60 rows reads row 60. This
    // needs keys that run from 1 without gaps.
    const HitRow& hit = required(awards.find(std::min<int64_t>(role.level(), std::ssize(awards))));
    const AdventureRow& boss = bossOf(role);
    const int tickets = std::min(request.atkCount, role.property(ADVENT_COUNT));
    AdventureAttackReply reply{{tickets < request.atkCount ? status::notEnoughCount : status::ok}};
    int hits = 0;
    while (hits < tickets && hitPoints(role) > 0) {
        // A plain hit counts 1, a critical one 2, 4 or 8 at strength 0, 1 or 2. The gold grows
        // with it, the experience does not.
        const int multiplier = rng().between(1, 100) <= hit.rate ? 2 << rollStrength(hit) : 1;
        reply.isCrits[++hits] = multiplier;
        role.state<AdventureState>().damage += multiplier;
        reply.exp += hit.exp;
        reply.money_jb += hit.money_jb * multiplier;
    }
    if (hitPoints(role) <= 0) {
        constexpr int hitPointsADrop = 10;
        reply.items = role.grant(boss.awards.at(rollStrength(hit)).front(), boss.maxHp / hitPointsADrop);
        // The next boss starts undamaged, so points beyond the defeated one's health are lost.
        role.state<AdventureState>() = {.bossId = boss.nextid};
    }
    // Charges the hits made, not the tickets asked for: if the boss falls to the fourth of ten,
    // six are kept.
    role.spendProperty(ADVENT_COUNT, hits);
    role.grant(Currency::gold, reply.money_jb);
    role.addExp(reply.exp);
    role.did(Event::adventure, hits);
    reply.bossId = bossOf(role).id;
    reply.txCount = hitPoints(role);
    reply.lastCount = role.property(ADVENT_COUNT);
    return reply;
}

}  // namespace

void installAdventure(Rules& rules) {
    rules.on(sendState);
    rules.on(attack);
}

}  // namespace gb::dev
