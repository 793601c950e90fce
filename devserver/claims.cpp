/*
 * Answers the requests of four timed activities and keeps, for each role, the counts and claimed
 * ids that they rest on. A handler first requires its activity to have time left; a claim is then
 * checked against the current state, recorded and granted, and the states are worked out afresh
 * for the reply, so that it shows the claim just made. Logins, payments and console commands feed
 * the stored state, while the sign of a tier is derived whenever it is needed. The same derivation
 * sets the client's counters when the onChange hook runs.
 */
#include "message/activity.h"

#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/claim_lists.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "message/login.h"

// The claim lists of the welfare activities: the expansion and awakening rewards, the investment plan and
// the login gift.

namespace gb::dev {
namespace {

using namespace property_index;

constexpr ClaimSigns signs{.locked = 0, .claimable = 1, .claimed = 2};

/// A counter that the client lowers by itself after a claim: the server's count follows the reply.
void settleCounter(Role& role, int counter) {
    // Were the count pushed ahead of the reply, the client would take its own one off a number
    // already lowered: 3 claimable would arrive as 2 and then show as 1.
    role.replyFirst();
    role.pushAgain(counter);
}

// The expansion rewards: tiers of a count that the server keeps.

struct Expansions {
    // Set by prepareVeteran and the expansion command; a tier is reached once this is at least the
    // row's count.
    int count = 0;
    std::vector<int> claimed;
};
// Boost.Describe sees just the members listed here, so a new field has to be added to the list as
// well before generic code can find it.
BOOST_DESCRIBE_STRUCT(Expansions, (), (count, claimed))

IntMap expansionStates(Role& role) {
    const Expansions& state = role.state<Expansions>();
    return reachedSigns(
        conf().active->getExpansionCof(), state.claimed, [](const ExpansionRow& row) { return row.id; },
        [&](const ExpansionRow& row) { return state.count >= row.count; }, signs);
}

// Type 1 claims the tier cfgId, type 0 just asks for the states, and another type is refused.
ExpansionRewardsReply expansionRewards(Role& role, const ExpansionRewardsRequest& request) {
    require(activityTimeLeft(role, activity_id::expansion) > 0);
    ExpansionRewardsReply reply{.type = request.type};
    if (request.type == 1) {
        const ExpansionRow& row = required(conf().active->getExpansionCof().find(request.cfgId));
        // A tier out of reach is left out of the map, so looking it up yields 0, which is refused
        // just as a claimed tier's 2 is.
        require(expansionStates(role)[row.id] == signs.claimable);
        role.state<Expansions>().claimed.push_back(row.id);
        reply.itemList = role.grant(row.awardList);
        settleCounter(role, EXPANSION);
    } else {
        require(request.type == 0);
    }
    reply.itemStateList = expansionStates(role);
    reply.remainTime = activitySecondsLeft(role, activity_id::expansion);
    return reply;
}

// The awakening rewards: the tasks that the player's genes have reached.

struct Awakenings {
    // Filled by the awaken command. An id listed twice changes nothing, since it is merely
    // searched for.
    std::vector<int> reached;
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(Awakenings, (), (reached, claimed))

int awakeningState(const Awakenings& state, int id) {
    // isClaimed is a plain membership test, used here on the reached list too.
    return claimSign(state.claimed, id, isClaimed(state.reached, id), signs);
}

AwakeningRewardsReply awakeningRewards(Role& role, const AwakeningRewardsRequest& request) {
    require(activityTimeLeft(role, activity_id::awakening) > 0);
    Awakenings& state = role.state<Awakenings>();
    AwakeningRewardsReply reply;
    if (request.type == 1) {
        const GeneAwakeRow& row = required(conf().active->getGeneAwake().find(request.index));
        require(awakeningState(state, row.id) == signs.claimable);
        state.claimed.push_back(row.id);
        reply.itemList = role.grant(row.awardList);
        settleCounter(role, ACT_AWAK);
    } else {
        require(request.type == 0);
    }
    // Locked rows are sent as well, unlike in the other lists: row 3, once claimable, goes out as
    // "3_1".
    for (const GeneAwakeRow& row : conf().active->getGeneAwake())
        reply.itemStateList.push_back(fmt::format("{}_{}", row.id, awakeningState(state, row.id)));
    reply.remainTime = activitySecondsLeft(role, activity_id::awakening);
    return reply;
}

// The investment plan: the recharges since the plan began, and a day's reward each day from the target on.

struct InvestPlan {
    /// In diamonds.
    int64_t recharged = 0;
    /// The midnight of the day the target was reached; 0 before.
    int64_t reachedOn = 0;
    // Holds day numbers, not row ids.
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(InvestPlan, (), (recharged, reachedOn, claimed))

int64_t investTarget() {
    return conf().Sys->getValue("act_invest_plan_max_diamond").whole();
}

/// Days not yet claimable are left out.
IntMap investStates(Role& role) {
    const InvestPlan& plan = role.state<InvestPlan>();
    if (plan.reachedOn <= 0) return {};
    // Both ends are midnights, so the day the target was reached is day 1 however late it
    // happened. Two midnights later this is 2 + 1 = 3, and days 1 to 3 are open; an unclaimed day
    // stays open.
    const int64_t daysIn = (midnightOf(now()) - plan.reachedOn) / secondsADay + 1;
    return reachedSigns(
        conf().active->getAllPlan(), plan.claimed, [](const InvestPlanRow& row) { return row.day; },
        [&](const InvestPlanRow& row) { return row.day <= daysIn; }, signs);
}

InvestPlanReply investPlan(Role& role, const InvestPlanRequest& request) {
    constexpr int stateRequest = 1, claimRequest = 2;
    require(activityTimeLeft(role, activity_id::investPlan) > 0);
    if (request.type == claimRequest) {
        // Before the target is reached the map is empty, so this refuses each day.
        require(investStates(role)[request.day] == signs.claimable);
        // The request names a day, so the row is searched for by day; if several rows shared one,
        // the last would win.
        const InvestPlanRow* row = nullptr;
        for (const InvestPlanRow& each : conf().active->getAllPlan())
            if (each.day == request.day) row = &each;
        role.grant(required(row).itemList);
        role.state<InvestPlan>().claimed.push_back(request.day);
        settleCounter(role, TOUZHI_DAY);
    } else {
        require(request.type == stateRequest);
    }
    // The total is kept in 64 bits but sent in 32, so it is capped: 3000000000 goes out as
    // 2147483647.
    const int64_t recharged = role.state<InvestPlan>().recharged;
    return {.itemStateList = investStates(role),
            .totalRecharge = int32_t(std::min<int64_t>(recharged, INT32_MAX))};
}

// The payment that lifts the total to the target fixes reachedOn. Later payments leave it alone,
// so the count of days does not start over.
void countInvestment(Role& role, int yuan) {
    InvestPlan& plan = role.state<InvestPlan>();
    // Widened before the multiplication, so that the product is not computed in int.
    plan.recharged += int64_t{yuan} * diamondsAYuan;
    if (plan.reachedOn <= 0 && plan.recharged >= investTarget()) plan.reachedOn = midnightOf(now());
}

// The login gift: bought once, after enough days in a row.

struct LoginStreak {
    int64_t lastDay = 0;
    int days = 0;
    bool bought = false;
};
BOOST_DESCRIBE_STRUCT(LoginStreak, (), (lastDay, days, bought))

int loginGiftSign(Role& role) {
    const LoginStreak& streak = role.state<LoginStreak>();
    // Tested before the streak, so that a gift once bought stays marked as bought when the streak
    // breaks.
    if (streak.bought) return 2;
    return streak.days >= conf().Sys->getValue("act_seq_login_day").whole() ? 1 : 0;
}

void countLogin(Role& role) {
    LoginStreak& streak = role.state<LoginStreak>();
    const int64_t today = midnightOf(now());
    if (streak.lastDay == today) return;
    // Needs the old lastDay, so it comes before the update. A streak of 4 with its last login
    // yesterday becomes 5; after a gap, or at the first login, it is 1.
    streak.days = streak.lastDay == today - secondsADay ? streak.days + 1 : 1;
    streak.lastDay = today;
}

LoginGiftReply loginGift(Role& role, const LoginGiftRequest& request) {
    require(activityTimeLeft(role, activity_id::loginGift) > 0);
    LoginGiftReply reply;
    if (request.type == 1) {
        require(loginGiftSign(role) == 1);
        const std::vector<int> gift = conf().Sys->getValue("act_seq_login_day_items").wholes();
        // The setting holds the item, its amount and the price in diamonds, in that order.
        require(gift.size() == 3);
        // The price is taken before the gift is granted, so a role short of diamonds is turned
        // away with nothing handed out.
        role.spend(Currency::diamonds, gift[2], status::notEnoughDiamonds);
        reply.itemList = role.grant(gift[0], gift[1]);
        role.state<LoginStreak>().bought = true;
    } else {
        require(request.type == 0);
    }
    reply.day = role.state<LoginStreak>().days;
    reply.sign = loginGiftSign(role);
    reply.remainTime = activitySecondsLeft(role, activity_id::loginGift);
    return reply;
}

void countRedPoints(Role& role) {
    const auto claimable = [](const IntMap& states) {
        return int(std::ranges::count(states | std::views::values, signs.claimable));
    };
    const bool expansionOpen = activityTimeLeft(role, activity_id::expansion) > 0;
    role.setProperty(EXPANSION, expansionOpen ? claimable(expansionStates(role)) : 0);
    role.setProperty(TOUZHI_DAY, claimable(investStates(role)));
    int awakenings = 0;
    for (const GeneAwakeRow& row : conf().active->getGeneAwake())
        awakenings += awakeningState(role.state<Awakenings>(), row.id) == signs.claimable;
    role.setProperty(ACT_AWAK, activityTimeLeft(role, activity_id::awakening) > 0 ? awakenings : 0);
    const bool loginOpen = activityTimeLeft(role, activity_id::loginGift) > 0;
    // A flag of 0 or 1, where the other counters hold how many rewards wait.
    role.setProperty(LIMIT_LOGIN, loginOpen && loginGiftSign(role) == 1);
}

void prepareVeteran(Role& role) {
    constexpr int veteranExpansions = 75;
    role.state<Expansions>().count = veteranExpansions;
}

}  // namespace

void installClaims(Rules& rules) {
    rules.on(expansionRewards);
    rules.on(awakeningRewards);
    rules.on(investPlan);
    rules.on(loginGift);
    rules.onVeteran.add(prepareVeteran);
    rules.onLogin.add([](Role& role, RoleDataReply&) { countLogin(role); });
    rules.onPayment.add(countInvestment);
    rules.onChange.add(countRedPoints);
    rules.command("expansion COUNT",
                  [](const Command& line) { line.role().state<Expansions>().count = line.number(1); });
    rules.command("awaken TASK_ID", [](const Command& line) {
        line.role().state<Awakenings>().reached.push_back(line.number(1));
    });
    rules.command("login-days DAYS", [](const Command& line) {
        LoginStreak& streak = line.role().state<LoginStreak>();
        streak.days = line.number(1);
        // Dating the streak today keeps another login today from counting, while one tomorrow
        // carries on: DAYS 4 becomes 5.
        streak.lastDay = midnightOf(now());
    });
}

}  // namespace gb::dev
