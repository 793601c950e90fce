/*
 * Runs the year celebration for each role: payments earn reward claims, events add to task
 * progress, and diamonds buy from a shop. Each of the three request handlers takes type 0 to
 * report and type 1 to act, and refuses both once the activity has no time left. Replies are built
 * after the change, so they show the new counts. A role's state is its own, but the shop's stock
 * is worked out over all players.
 */
#include "message/activity.h"

#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "devserver/social.h"

// The year celebration: four stages of single-recharge rewards, limited tasks and a limited shop whose stock
// the whole server shares.

namespace gb::dev {
namespace {

// Upper bound for the stage that the console can set.
constexpr int lastStage = 4;
constexpr int claimedTask = 2;
// Goes out as the status of an ordinary shop reply, so that the client gets the current counts
// along with it.
constexpr int32_t soldOut = 21050008;

// One role's part in the celebration. The map keys are row ids, except in `progress`, where rows
// of the same kind share one count.
struct YearCelebration {
    int stage = 1;
    /// By recharge row: claims earned and not yet taken, and claims taken.
    std::map<int, int> earned;
    std::map<int, int> taken;
    /// By task kind.
    std::map<int, int> progress;
    std::vector<int> tasksClaimed;
    /// By shop row.
    std::map<int, int> bought;
};
// Lists the fields for code that walks them by reflection; a field added to the struct is
// invisible to such code until it is named here too.
BOOST_DESCRIBE_STRUCT(YearCelebration, (), (stage, earned, taken, progress, tasksClaimed, bought))

/// The task kinds that the stand-in counts by itself; the console sets the others.
constexpr std::pair<Event, int> countedKinds[] = {{Event::winStage, 101},
                                                  {Event::challengeTower, 104},
                                                  {Event::winStage, 105},
                                                  {Event::fightWorldBoss, 107}};

/// Units of each row that the bots bought at the start.
int botSales(const YearShopRow& row) {
    // Integer division rounds down: a row of 95 starts with 9 sold, and one below 10 with none.
    return row.count / 10;
}

YearCelebration& year(Role& role) {
    return role.state<YearCelebration>();
}

// Rows belong to a stage by their id. A role can act only on those of its current stage, so a
// claim earned in another stage cannot be taken while this one lasts.
bool inStage(Role& role, int id) {
    return yearStageOf(id) == year(role).stage;
}

// Adds up the stock sold on each call instead of keeping a total, so there is no second count to
// hold in step with the roles' purchases.
int sold(const YearShopRow& row) {
    int units = botSales(row);
    for (Role& player : players()) {
        const auto& bought = player.state<YearCelebration>().bought;
        const auto found = bought.find(row.id);
        if (found != bought.end()) units += found->second;
    }
    return units;
}

YearRechargeReply rechargeState(Role& role) {
    const YearCelebration& state = year(role);
    YearRechargeReply reply{.step = state.stage,
                            .remainTime = activitySecondsLeft(role, activity_id::yearCelebration)};
    for (const YearRechargeRow& row : conf().active->getSingleCharge()) {
        const auto taken = state.taken.find(row.id);
        // Counts what is not yet taken, including claims that are earned and waiting: with a count
        // of 3 and one taken, this gives 2.
        reply.awards[row.id] = row.count - (taken == state.taken.end() ? 0 : taken->second);
        const auto earned = state.earned.find(row.id);
        if (earned != state.earned.end() && earned->second > 0) reply.canAwards[row.id] = earned->second;
    }
    return reply;
}

YearRechargeReply yearRecharge(Role& role, const YearRechargeRequest& request) {
    require(activityTimeLeft(role, activity_id::yearCelebration) > 0);
    std::vector<RewardInfo> items;
    if (request.type == 1) {
        const YearRechargeRow& row = required(conf().active->getSingleCharge().find(request.index));
        require(inStage(role, row.id) && year(role).earned[row.id] > 0);
        // Moves one claim from earned to taken. Their sum stays the same, which matters because
        // countRecharge holds that sum to the row's count.
        --year(role).earned[row.id];
        ++year(role).taken[row.id];
        items = role.grant(row.awardList);
    } else {
        require(request.type == 0);
    }
    YearRechargeReply reply = rechargeState(role);
    reply.itemList = std::move(items);
    return reply;
}

/// A payment earns one claim of the largest tier of the stage that it reaches, while that tier has claims
/// left.
void countRecharge(Role& role, int yuan) {
    if (activityTimeLeft(role, activity_id::yearCelebration) <= 0) return;
    YearCelebration& state = year(role);
    const YearRechargeRow* best = nullptr;
    for (const YearRechargeRow& row : conf().active->getSingleCharge()) {
        // The tier's price is in diamonds, so the payment is converted first. A payment worth 700
        // diamonds reaches tiers of 300 and 600 but not 1000, and earns the 600 one, or the 300
        // one once the 600 one is used up.
        if (!inStage(role, row.id) || row.gold > yuan * diamondsAYuan) continue;
        if (state.earned[row.id] + state.taken[row.id] >= row.count) continue;
        if (!best || row.gold > best->gold) best = &row;
    }
    if (best) ++state.earned[best->id];
}

YearTasksReply taskState(Role& role) {
    const YearCelebration& state = year(role);
    YearTasksReply reply{.remainTime = activitySecondsLeft(role, activity_id::yearCelebration)};
    for (const YearTaskRow& row : conf().active->getLimitTask()) {
        const auto progress = state.progress.find(row.type);
        // A kind with no progress yet is left out of the map, just as a row that is not claimed is
        // left out of `stateList`.
        if (progress != state.progress.end()) reply.countMap[row.id] = progress->second;
        if (std::ranges::find(state.tasksClaimed, row.id) != state.tasksClaimed.end())
            reply.stateList[row.id] = claimedTask;
    }
    return reply;
}

YearTasksReply yearTasks(Role& role, const YearTasksRequest& request) {
    require(activityTimeLeft(role, activity_id::yearCelebration) > 0);
    std::vector<RewardInfo> items;
    if (request.type == 1) {
        const YearTaskRow& row = required(conf().active->getLimitTask().find(request.index));
        YearCelebration& state = year(role);
        // Claiming uses up no progress. With 12 counted, rows of one kind that ask for 5 and 10
        // can both be claimed, each once.
        require(inStage(role, row.id) && state.progress[row.type] >= row.count);
        require(std::ranges::find(state.tasksClaimed, row.id) == state.tasksClaimed.end());
        state.tasksClaimed.push_back(row.id);
        items = role.grant(row.awardList);
    } else {
        require(request.type == 0);
    }
    YearTasksReply reply = taskState(role);
    reply.itemList = std::move(items);
    return reply;
}

YearShopReply shopState(Role& role) {
    YearShopReply reply{.remainTime = activitySecondsLeft(role, activity_id::yearCelebration)};
    for (const YearShopRow& row : conf().active->getLimitShop()) {
        reply.countMap[row.id] = sold(row);
        reply.perCountMap[row.id] = year(role).bought[row.id];
    }
    return reply;
}

YearShopReply yearShop(Role& role, const YearShopRequest& request) {
    require(activityTimeLeft(role, activity_id::yearCelebration) > 0);
    if (request.type != 1) {
        require(request.type == 0);
        return shopState(role);
    }
    const YearShopRow& row = required(conf().active->getLimitShop().find(request.index));
    require(inStage(role, row.id));
    // The shared stock is checked before the role's own limit. For a row of 50 the bots hold 5, so
    // it is sold out once the players have bought 45.
    if (sold(row) >= row.count) {
        YearShopReply reply = shopState(role);
        reply.status = soldOut;
        return reply;
    }
    int& bought = year(role).bought[row.id];
    require(bought < row.person_count, status::purchaseLimit);
    // Payment comes before the count, so a role that cannot pay is not recorded as a buyer and
    // uses up no stock.
    role.spend(Currency::diamonds, row.gold, status::notEnoughDiamonds);
    ++bought;
    std::vector<RewardInfo> items = role.grant(row.awardList);
    YearShopReply reply = shopState(role);
    reply.itemList = std::move(items);
    return reply;
}

}  // namespace

void installYear(Rules& rules) {
    rules.on(yearRecharge);
    rules.on(yearTasks);
    rules.on(yearShop);
    rules.onPayment.add(countRecharge);
    // One event can feed several kinds: winning 3 stages adds 3 to kind 101 and 3 to kind 105.
    rules.onEvent.add([](Role& role, Event event, int times) {
        for (const auto& [counted, kind] : countedKinds)
            if (counted == event) year(role).progress[kind] += times;
    });
    // Out-of-range stages are pulled to the nearest end: 0 becomes 1 and 9 becomes 4.
    rules.command("year STAGE", [](const Command& line) {
        year(line.role()).stage = std::clamp(line.number(1), 1, lastStage);
    });
    // Sets the progress outright, where events add to it.
    rules.command("year-task KIND COUNT",
                  [](const Command& line) { year(line.role()).progress[line.number(1)] = line.number(2); });
    // Sets this role's own purchases, so the number counts towards its personal limit as well as
    // the shared stock, on top of what the bots and other players hold.
    rules.command("year-sold ROW COUNT",
                  [](const Command& line) { year(line.role()).bought[line.number(1)] = line.number(2); });
}

}  // namespace gb::dev
