/*
 * Runs the daily dungeons, which open on set weekdays and allow a limited number of wins a day.
 * Tries used and bought are kept per dungeon in role.today, and triesLeft joins them with the
 * configured allowance for both the fight check and the red point. buyTry raises the bought count
 * for diamonds, and fightStage raises the used count on a win. Both go through openDungeon, which
 * refuses an unknown or closed dungeon.
 */
#include "message/dungeon.h"

#include "conf/buy_price.h"
#include "conf/dungeon/day_fuben.h"
#include "conf/registry.h"
#include "devserver/battle/battle.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

constexpr int64_t weakestGuard = 20'000;

/// By dungeon.
struct DungeonTries {
    IntMap used;
    IntMap bought;
};
BOOST_DESCRIBE_STRUCT(DungeonTries, (), (used, bought))

bool isOpen(const DungeonRow& row) {
    const int weekday = wallClock().toDate(wallClock().now()).weekday;
    // The clock's weekday 0 is looked up as 7, so open_time must list days as 1 to 7.
    return std::ranges::count(row.open_time, weekday == 0 ? 7 : weekday) > 0;
}

const DungeonRow& openDungeon(int fbType) {
    const DungeonRow& row = required(conf().DayFuben->getDungeon(fbType));
    require(isOpen(row));
    return row;
}

// Counts the power conditions met, which is the highest level only if they ascend: with 1000, 5000
// and 20000, a power of 6000 gives level 2.
int highestLevel(const Role& role, const DungeonRow& row) {
    const auto met = [&](int64_t power) { return power <= role.property(property_index::POWER); };
    return int(std::ranges::count_if(row.condition, met));
}

int triesLeft(Role& role, const DungeonRow& row) {
    auto& tries = role.today<DungeonTries>();
    // An allowance of 2 with 1 bought and 2 used leaves 1.
    return row.comm_limit + tries.bought[row.id] - tries.used[row.id];
}

void countTries(Role& role) {
    int left = 0;
    // Closed dungeons add nothing, even if tries for them remain.
    for (const DungeonRow* row : conf().DayFuben->getListAll())
        left += isOpen(*row) ? triesLeft(role, *row) : 0;
    role.setProperty(property_index::REAND_DAYFUBEN, left);
}

DungeonStateReply sendState(Role& role, const DungeonStateRequest&) {
    DungeonStateReply reply{.time = int32_t(wallClock().now())};
    auto& tries = role.today<DungeonTries>();
    for (const DungeonRow* row : conf().DayFuben->getListAll()) {
        if (isOpen(*row))
            reply.openFuben.push_back(
                {row->id, tries.used[row->id], tries.bought[row->id], highestLevel(role, *row)});
    }
    return reply;
}

BuyDungeonTryReply buyTry(Role& role, const BuyDungeonTryRequest& request) {
    const DungeonRow& row = openDungeon(request.fbType);
    // The raised count is this purchase's number today, which sets both the VIP check and the
    // price. A number without a price of its own costs getPriceMax.
    const int ordinal = ++role.today<DungeonTries>().bought[row.id];
    require(ordinal <= vipLimit(role, row.viptq_id), status::purchaseLimit);
    role.spend(Currency::diamonds,
               conf().buyprice->getPriceDayFuben(ordinal).value_or(conf().buyprice->getPriceMax()));
    // The client counts the try by itself, so the true count must come after.
    role.replyFirst();
    return {.vipBuyCount = ordinal};
}

/// Only a victory uses up a try.
DungeonFightReply fightStage(Role& role, const DungeonFightRequest& request) {
    // A stage id packs the dungeon and the level: dividing by stagesPerId gives the dungeon, the
    // remainder the level, counted from 1.
    const DungeonRow& row = openDungeon(request.sId / DungeonRow::stagesPerId);
    const DungeonStageRow& stage = required(conf().DayFuben->getRewad(request.sId));
    const int level = request.sId % DungeonRow::stagesPerId;
    require(level <= highestLevel(role, row));
    require(triesLeft(role, row) > 0, battle_status::noDungeonTries);

    // Guards get two thirds of the power the level asks for, but at least weakestGuard: 90000
    // gives 60000, while 24000 would give 16000 and is raised to 20000.
    const int64_t power = std::max(row.condition[level - 1] * 2 / 3, weakestGuard);
    DungeonFightReply reply{.fightReport = fight(role, monsters(stage.army, power)), .sId = request.sId};
    if (reply.fightReport.won()) {
        ++role.today<DungeonTries>().used[row.id];
        reply.items = role.grant(stage.awards);
    }
    // Read after the win is counted, so a victory is included and a loss shows the old count.
    reply.playCount = role.today<DungeonTries>().used[row.id];
    role.replyFirst();
    return reply;
}

}  // namespace

void installDungeon(Rules& rules) {
    rules.on(sendState);
    rules.on(buyTry);
    rules.on(fightStage);
    rules.onChange.add(countTries);
}

}  // namespace gb::dev
