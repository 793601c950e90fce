/*
 * Turns a role into an advanced one when the veteran event fires: setUp sets its level and VIP
 * standing, hands out money, fields a team, stocks the bag by item kind and fills the counters.
 * The stock comes from the item table, less the items that stock filters out.
 */
#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "devserver/lineup.h"
#include "devserver/player.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

constexpr int veteranLevel = 100;
constexpr int veteranVip = 10;
constexpr int cardLevel = 60;
constexpr int guideFinished = 9999;
/// The first six digits of the items that stand for money.
constexpr int currencyFamily = 221051;
constexpr int stackSize = 12;
constexpr int materialStackSize = 200;

void enrich(Role& role) {
    role.grant(Currency::gold, 50'000'000);
    role.grant(Currency::diamonds, 100'000);
    for (const Currency currency : {Currency::badges, Currency::dataSources, Currency::activityCoins})
        role.grant(currency, 50'000);
}

/// The first items of a kind. The bag keeps room for what the features add, and for rewards.
/// The runes that only the draw machine's higher pools give.
bool onlyFromTheMachine(int mId) {
    constexpr int firstOwnPool = 3;
    constexpr int lastPool = 5;
    for (int pool = firstOwnPool; pool <= lastPool; ++pool) {
        // A pool without a row is passed over.
        const DrawPoolRow* row = conf().Cross->getPool(pool);
        if (row && std::ranges::find(row->awards_conf, mId, &WeightedReward::id) != row->awards_conf.end())
            return true;
    }
    return false;
}

void stock(Role& role, int kind, int varieties, int amount) {
    for (const ItemRow& row : conf().Item->getall()) {
        // Dividing by 1000 drops the last three digits, so 221051007 gives 221051 and counts as
        // money. Timed items and those with an old_id are left out as well.
        const bool isPlain = !row.time_limit && row.old_id == 0 && row.id / 1000 != currencyFamily &&
                             !onlyFromTheMachine(row.id);
        // The decrement comes last in the condition, so only items that pass the other tests use
        // up a variety. Items are taken in table order, and a kind with too few simply yields
        // fewer.
        if (row.type == kind && isPlain && varieties-- > 0) role.grant(row.id, amount);
    }
}

void setUp(Role& role) {
    role.profile().guideId = guideFinished;
    role.setProperty(property_index::LV, veteranLevel);
    role.setProperty(property_index::VIPLV, veteranVip);
    role.setProperty(property_index::VIPEXP, conf().Recharge->getNextExp(veteranVip).value_or(0));
    // Shares the level's constant, so changing veteranLevel moves both.
    role.setProperty(property_index::CREATE_DAY, veteranLevel);
    enrich(role);
    fieldTeam(role, lineupSize, cardLevel);
    stock(role, pack_type::SPRITE, 30, 1);
    stock(role, pack_type::PRO, 60, stackSize);
    stock(role, pack_type::EQUIPMENT, 30, 1);
    stock(role, pack_type::RUNE, 24, 1);
    stock(role, pack_type::MATERIAL, 100, materialStackSize);
    fillCounters(role);
}

}  // namespace

void installVeteran(Rules& rules) {
    rules.onVeteran.add(setUp);
}

}  // namespace gb::dev
