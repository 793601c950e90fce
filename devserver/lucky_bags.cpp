#include <ranges>

#include "conf/activity/activity_ids.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/chance.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "message/activity.h"

// The lucky bags: six closed bags over a pool of six prizes, one from each prize library. Each bag gives
// one prize of the pool that no bag has given yet, a rarer library's prize less often, the first few for
// free and then for rising prices; a paid refresh, the sixth bag and midnight bring a new pool.
// `lottery bag N` makes the next bag give the pool's prize N, 1 to 6, while that one is left.

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int bagCount = 6;
/// The least that the renewal countdown is sent: at 1 the screen would ask every second.
constexpr int64_t shortestRenewal = 2;

/// A prize library: each pool holds one of its candidates, which a bag gives as often as `lib_weight` says.
struct LuckyBagRow {
    int id = 0;
    int lib_weight = 0;
    std::vector<WeightedReward> bag_conf;
};
BOOST_DESCRIBE_STRUCT(LuckyBagRow, (), (id, lib_weight, bag_conf))

/// The day's bags: their counts start afresh at midnight, with a new pool.
struct LuckyBagDay {
    std::vector<LuckyBagPrize> pool;
    /// By bag, the pool's prize that it gave, from 1; a closed bag is absent.
    std::map<int, int> opened;
    int freeUsed = 0;
    /// Paid openings of this pool.
    int paidUsed = 0;
    int refreshes = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyBagDay, (), (pool, opened, freeUsed, paidUsed, refreshes))

const ConfValue& setting(std::string_view name) {
    return conf().Sys->getValue(name);
}

/// Free openings a day, and paid refreshes.
int allowance(int entry) {
    const ConfValue& times = setting("bag_free_times");
    return times ? times.at(entry).whole() : 1;
}

const Table<LuckyBagRow>& libraries() {
    static const Table<LuckyBagRow> table("lucky_bag");
    return table;
}

/// One candidate of each library, in the libraries' order. The screen finds the prize that a bag gave by its
/// library alone, so no two prizes of a pool may share one.
std::vector<LuckyBagPrize> drawPool() {
    std::vector<LuckyBagPrize> pool;
    for (const LuckyBagRow& library : libraries()) {
        if (int(pool.size()) == bagCount) break;
        const WeightedReward& prize = weightedChoice(library.bag_conf, &WeightedReward::weight);
        pool.push_back({.mid = prize.id, .amount = prize.amount, .libId = library.id});
    }
    return pool;
}

void renewPool(LuckyBagDay& bags) {
    bags.pool = drawPool();
    bags.opened.clear();
    bags.paidUsed = 0;
}

LuckyBagDay& bagsOf(Role& role) {
    LuckyBagDay& bags = role.today<LuckyBagDay>();
    if (bags.pool.empty()) renewPool(bags);
    return bags;
}

IntMap gotStatus(const LuckyBagDay& bags) {
    IntMap status;
    for (int bag = 1; bag <= bagCount; ++bag) {
        const auto opened = bags.opened.find(bag);
        status[bag] = opened == bags.opened.end() ? 0 : bags.pool[opened->second - 1].libId;
    }
    return status;
}

int freeLeft(Role& role) {
    return std::max(allowance(1) - role.today<LuckyBagDay>().freeUsed, 0);
}

/// The pool's prizes, from 1, that no bag has given yet.
std::vector<int> prizesLeft(const LuckyBagDay& bags) {
    std::vector<int> left;
    for (int prize = 1; prize <= int(bags.pool.size()); ++prize)
        if (!std::ranges::count(bags.opened | std::views::values, prize)) left.push_back(prize);
    return left;
}

/// A prize left in the pool, as likely as its library's weight.
int nextPrize(Role& role, const LuckyBagDay& bags) {
    const std::vector<int> left = prizesLeft(bags);
    require(!left.empty());
    const std::optional<int> forced = takeForcedOutcome(role, "bag");
    if (forced && std::ranges::count(left, *forced)) return *forced;
    struct Candidate {
        int prize = 0;
        int weight = 0;
    };
    std::vector<Candidate> candidates;
    for (const int prize : left) {
        const LuckyBagRow* library = libraries().find(bags.pool[prize - 1].libId);
        // At least 1, so that the last bag of a pool can always be opened.
        candidates.push_back({prize, std::max(library ? library->lib_weight : 0, 1)});
    }
    return weightedChoice(candidates, &Candidate::weight).prize;
}

LuckyBagsReply sendBags(Role& role, const LuckyBagsRequest&) {
    require(activityOpen(role, activity_id::luckyBags));
    const LuckyBagDay& bags = bagsOf(role);
    return {.gotStatus = gotStatus(bags),
            .freeLotteryTimes = bags.freeUsed,
            .costLottryTimes = bags.paidUsed,
            .costRfeTimes = bags.refreshes,
            .luckyBags = bags.pool,
            .actLeftTime = int32_t(activityTimeLeft(role, activity_id::luckyBags)),
            .zeroLeftTime = int32_t(std::max(midnightOf(now()) + secondsADay - now(), shortestRenewal))};
}

LuckyBagOpenReply openBag(Role& role, const LuckyBagOpenRequest& request) {
    require(activityOpen(role, activity_id::luckyBags));
    require(request.index >= 1 && request.index <= bagCount);
    LuckyBagDay& bags = bagsOf(role);
    require(!bags.opened.contains(request.index));
    if (freeLeft(role) > 0) {
        ++bags.freeUsed;
    } else {
        role.spend(Currency::diamonds, setting("bag_lottery_cost").atOrLast(bags.paidUsed + 1).whole(),
                   status::notEnoughDiamonds);
        ++bags.paidUsed;
    }
    const int prize = nextPrize(role, bags);
    bags.opened[request.index] = prize;
    const LuckyBagPrize& won = bags.pool[prize - 1];
    LuckyBagOpenReply reply{.items = role.grant(won.mid, won.amount), .index = request.index};
    reply.gotStatus = gotStatus(bags);
    if (int(bags.opened.size()) == bagCount) {
        renewPool(bags);
        reply.luckyBags = bags.pool;
    }
    reply.freeLotteryTimes = bags.freeUsed;
    reply.costLottryTimes = bags.paidUsed;
    // The client counts the opening off the limited hub's badge itself; the push then sets it right.
    role.replyFirst();
    role.pushAgain(RICHRANKNUM);
    return reply;
}

LuckyBagsRefreshReply refreshBags(Role& role, const LuckyBagsRefreshRequest&) {
    require(activityOpen(role, activity_id::luckyBags));
    LuckyBagDay& bags = bagsOf(role);
    require(bags.refreshes < allowance(2));
    role.spend(Currency::diamonds, setting("bag_refresh_cost").atOrLast(bags.refreshes + 1).whole(),
               status::notEnoughDiamonds);
    ++bags.refreshes;
    renewPool(bags);
    return {.costRfeTimes = bags.refreshes, .costLottryTimes = bags.paidUsed, .luckyBags = bags.pool};
}

}  // namespace

void installLuckyBags(Rules& rules) {
    rules.on(sendBags);
    rules.on(openBag);
    rules.on(refreshBags);
    rules.onChange.add([](Role& role) {
        setLimitedWork(role, activity_id::luckyBags,
                       activityOpen(role, activity_id::luckyBags) ? freeLeft(role) : 0);
    });
}

}  // namespace gb::dev
