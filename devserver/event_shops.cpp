/*
 * Runs five shops for events: the VIP shop, the points shop, the daily diamonds, the crystal shop
 * and the limited exchange. Progress lives on the role, in `state` for what lasts and in `today`
 * for the counts of one day, while offers and prices come from the configuration. A purchase
 * checks its limit, spends, and then counts and grants. Payments reach the crystal shop through
 * `countCrystalRecharge`, and `countRedPoints` recounts its claimable awards after changes.
 */
#include "message/event_shops.h"

#include <algorithm>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/vip_shop.h"
#include "conf/registry.h"
#include "conf/task/shop.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "message/activity.h"
#include "message/shop.h"

namespace gb::dev {
namespace {

using namespace property_index;

/// The VIP shop's offers come round again after this many days.
constexpr int vipCycle = 15;
constexpr int scheduleDays = 7;
constexpr int crystalDays = 7;
// Award ids below this belong to the first tab of the crystal shop; 2000 itself is already in the
// second.
constexpr int secondTabFrom = 2000;
constexpr int tenthsAYuan = 10;

/// The day of a run that began at `start`, from 1.
int dayOf(int64_t start) {
    // Counts calendar days, not spans of 24 hours: a run begun at 23:50 is on day 2 at 00:10.
    return int((midnightOf(now()) - midnightOf(start)) / secondsADay) + 1;
}

template <class Map>
int madeOf(const Map& made, int id) {
    // Uses `find` because `operator[]` would add a zero entry for each id that is merely looked
    // up, and can't be used on a const map.
    const auto found = made.find(id);
    return found == made.end() ? 0 : found->second;
}

// The VIP shop.

struct VipShopToday {
    int bought = 0;
};
// The description lists the fields for code that walks them by reflection, so a new field must be
// named here too.
BOOST_DESCRIBE_STRUCT(VipShopToday, (), (bought))

int vipDay() {
    // Depends on the date alone, so all roles see the same day of the cycle. A quotient of 20000
    // gives 20000 % 15 = 5, hence day 6.
    return int(midnightOf(now()) / secondsADay % vipCycle) + 1;
}

VipShopReply sendVipShop(Role& role, const VipShopRequest&) {
    require(activityOpen(role, activity_id::vipShop));
    return {.vipDay = vipDay(),
            .todayLeftTime = int32_t(untilMidnight()),
            .buySign = role.today<VipShopToday>().bought};
}

VipShopBuyReply buyVipOffer(Role& role, const VipShopBuyRequest&) {
    require(activityOpen(role, activity_id::vipShop));
    int& bought = role.today<VipShopToday>().bought;
    // One offer a day. The counter rises after the spending, so a refused payment doesn't use up
    // the day.
    require(bought == 0);
    const VipShopRow& offer = required(conf().VipShop->getInfo(role.vip(), vipDay()));
    role.spend(Currency::diamonds, offer.price, status::notEnoughDiamonds);
    ++bought;
    return {.buySign = bought, .items = role.grant(offer.goodsConf)};
}

// The points shop.

struct PointsShop {
    std::map<int, int> bought;
};
BOOST_DESCRIBE_STRUCT(PointsShop, (), (bought))

IntegralCountsReply sendPointsShop(Role& role, const IntegralCountsRequest&) {
    IntegralCountsReply reply;
    const auto& bought = role.state<PointsShop>().bought;
    // The reply carries counts without ids, so their meaning rests on this order by id.
    for (const IntegralGoodsRow* row : conf().Shop->getIntegralItem().sortedBy(&IntegralGoodsRow::id))
        reply.itemCountList.push_back(madeOf(bought, row->id));
    return reply;
}

IntegralPurchaseReply buyWithPoints(Role& role, const IntegralPurchaseRequest& request) {
    require(activityOpen(role, activity_id::pointsShop));
    const IntegralGoodsRow& row = required(conf().Shop->getIntegralItem().find(request.indexId));
    // An empty price list must be refused here, since `back()` below needs an element.
    require(!row.price.empty());
    int& bought = role.state<PointsShop>().bought[row.id];
    // The price list also sets the limit. With prices 10, 20 and 30, the third purchase costs 30
    // and a fourth is refused, unless `isNoLimit` is 1; then it costs 30 again.
    require(row.isNoLimit == 1 || bought < std::ssize(row.price), status::notEnoughCount);
    const int price = size_t(bought) < row.price.size() ? row.price[size_t(bought)] : row.price.back();
    role.spend(Currency::points, price);
    role.grant(row.itemId, 1);
    return {.indexId = row.id, .count = ++bought};
}

// The daily diamonds.

struct DailyDiamonds {
    // Zero until `scheduleDay` first runs for this role, which starts the schedule at that moment.
    int64_t start = 0;
    int64_t lastExchange = 0;
};
BOOST_DESCRIBE_STRUCT(DailyDiamonds, (), (start, lastExchange))

struct DailyDiamondsToday {
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(DailyDiamondsToday, (), (count))

/// The schedule runs its seven days over and over.
int scheduleDay(Role& role) {
    DailyDiamonds& state = role.state<DailyDiamonds>();
    if (state.start <= 0) state.start = now();
    // Day 7 stays 7 and day 8 becomes (8 - 1) % 7 + 1 = 1.
    return (dayOf(state.start) - 1) % scheduleDays + 1;
}

DailyDiamondsReply diamondsState(Role& role, int32_t type) {
    const int today = scheduleDay(role);
    const int count = role.today<DailyDiamondsToday>().count;
    int64_t wait = 0;
    // The wait belongs to the exchange made last, the entry numbered `count`. If it asks for 600
    // seconds and 200 have passed, 400 remain. With no exchange today there is nothing to wait
    // for.
    if (count > 0)
        if (const DiamondDayRow* row = conf().active->getDayItem(today))
            if (const DiamondExchange* last = entryAt(row->costStatus, count))
                wait = std::max<int64_t>(role.state<DailyDiamonds>().lastExchange + last->wait - now(), 0);
    return {.type = type, .day = today, .count = count, .remainTime = int32_t(wait)};
}

DailyDiamondsReply sendDailyDiamonds(Role& role, const DailyDiamondsRequest&) {
    require(activityOpen(role, activity_id::dailyDiamonds));
    return diamondsState(role, 1);
}

DailyDiamondsReply exchangeDiamonds(Role& role, const DailyDiamondsExchangeRequest&) {
    constexpr int32_t exchanged = 2;
    require(activityOpen(role, activity_id::dailyDiamonds));
    // Takes the remaining wait from the same reply that the player is shown, so the two can't
    // disagree.
    require(diamondsState(role, 1).remainTime == 0);
    const DiamondDayRow& row = required(conf().active->getDayItem(scheduleDay(role)));
    int& count = role.today<DailyDiamondsToday>().count;
    // The entry after the last one made is next; when the day's list is used up there is none, and
    // the request is refused.
    const DiamondExchange& next = required(entryAt(row.costStatus, int64_t{count} + 1));
    role.spend(Currency::diamonds, next.price, status::notEnoughDiamonds);
    role.grant(Currency::diamonds, next.received);
    ++count;
    // Must be set before the reply is built, which works out the new wait from it.
    role.state<DailyDiamonds>().lastExchange = now();
    return diamondsState(role, exchanged);
}

// The crystal shop.

struct CrystalShop {
    int64_t start = 0;
    // Ids of the award rows already taken.
    std::vector<int> claimed;
    std::map<int, int> exchanged;
    /// Recharged on each day of the event, in tenths of a yuan.
    std::map<int, int> recharged;
};
BOOST_DESCRIBE_STRUCT(CrystalShop, (), (start, claimed, exchanged, recharged))

int crystalDay(Role& role) {
    CrystalShop& shop = role.state<CrystalShop>();
    if (shop.start <= 0) shop.start = now();
    // From the eighth day on this stays at 7, so later recharges still count towards day 7.
    return std::clamp(dayOf(shop.start), 1, crystalDays);
}

// Gives 2 for a claimed award, 1 for one that can be claimed and 0 for one not yet earned. Only
// the recharge of the row's own day counts, but the award may still be claimed on a later day.
int awardState(Role& role, const CrystalAwardRow& row) {
    const CrystalShop& shop = role.state<CrystalShop>();
    if (std::ranges::find(shop.claimed, row.id) != shop.claimed.end()) return 2;
    return row.day <= crystalDay(role) && madeOf(shop.recharged, row.day) >= row.quato ? 1 : 0;
}

CrystalShopReply crystalState(Role& role) {
    CrystalShopReply reply{.leftTime = activitySecondsLeft(role, activity_id::crystalShop)};
    for (const CrystalAwardRow* row : conf().active->getCrystalAwards())
        (row->id < secondTabFrom ? reply.czSignMap1 : reply.czSignMap2)[row->id] = awardState(role, *row);
    for (const CrystalExchangeRow* row : conf().active->getCrystalExhange())
        reply.exechangeMap[row->id] = madeOf(role.state<CrystalShop>().exchanged, row->id);
    return reply;
}

// Multiplies in 64 bits and caps the result, because the product of two ints could overflow.
std::vector<Reward> times(std::span<const Reward> rewards, int64_t count) {
    std::vector<Reward> all;
    for (const Reward& reward : rewards)
        all.push_back({reward.id, int(std::min<int64_t>(int64_t{reward.amount} * count, INT32_MAX))});
    return all;
}

CrystalShopReply useCrystalShop(Role& role, const CrystalShopRequest& request) {
    require(activityOpen(role, activity_id::crystalShop), crystal_shop::over);
    std::vector<RewardInfo> items;
    switch (request.reqType) {
        case crystal_shop::state: break;
        case crystal_shop::claimFirstTab:
        case crystal_shop::claimSecondTab: {
            const auto rows = conf().active->getCrystalAwards();
            const auto found = std::ranges::find(rows, request.index, &CrystalAwardRow::id);
            require(found != rows.end());
            // The tab named by the request must be the one that the award's id belongs to.
            require(((*found)->id < secondTabFrom) == (request.reqType == crystal_shop::claimFirstTab));
            require(awardState(role, **found) == 1);
            role.state<CrystalShop>().claimed.push_back((*found)->id);
            items = role.grant((*found)->items);
            break;
        }
        case crystal_shop::exchange: {
            const auto rows = conf().active->getCrystalExhange();
            const auto found = std::ranges::find(rows, request.index, &CrystalExchangeRow::id);
            require(found != rows.end());
            const CrystalExchangeRow& row = **found;
            int& made = role.state<CrystalShop>().exchanged[row.id];
            // With a `count` of 5 and 3 already made, an amount of 1 or 2 passes. The lower bound
            // keeps out zero and negative amounts, which would turn the cost round.
            require(request.amount >= 1 && request.amount <= row.count - made);
            require(role.level() >= row.level);
            role.spend(Currency::crystals, int64_t{row.cost_crystal} * request.amount);
            role.spend(Currency::diamonds, int64_t{row.cost_diamond} * request.amount,
                       status::notEnoughDiamonds);
            made += request.amount;
            items = role.grant(times(row.awardList, request.amount));
            break;
        }
        default: refuse();
    }
    // Built after the switch, so that the reply shows the claim or exchange just made.
    CrystalShopReply reply = crystalState(role);
    reply.items = std::move(items);
    return reply;
}

// A payment of 6 yuan adds 60 to the current day's total, the unit in which `quato` is compared.
// Payments made while the event is closed don't count.
void countCrystalRecharge(Role& role, int yuan) {
    if (activityOpen(role, activity_id::crystalShop))
        role.state<CrystalShop>().recharged[crystalDay(role)] += yuan * tenthsAYuan;
}

// The limited exchange.

struct LimitedExchange {
    std::map<int, int> made;
};
BOOST_DESCRIBE_STRUCT(LimitedExchange, (), (made))

LimitedExchangeReply useLimitedExchange(Role& role, const LimitedExchangeRequest& request) {
    require(activityOpen(role, activity_id::limitedExchange));
    require(request.type == 0 || request.type == 1);
    LimitedExchange& state = role.state<LimitedExchange>();
    LimitedExchangeReply reply;
    // Type 0 merely asks for the state; type 1 exchanges first and then gets the same state back.
    if (request.type == 1) {
        const auto rows = conf().active->getYearLimit();
        const auto found = std::ranges::find(rows, request.index, &YearLimitRow::id);
        require(found != rows.end());
        const YearLimitRow& row = **found;
        int& made = state.made[row.id];
        require(request.amount >= 1 && request.amount <= row.count - made);
        role.spend(row.costItem.id,
                   int(std::min<int64_t>(int64_t{row.costItem.amount} * request.amount, INT32_MAX)));
        made += request.amount;
        reply.itemList = role.grant(times(row.awardList, request.amount));
    }
    for (const YearLimitRow* row : conf().active->getYearLimit())
        reply.countMap[row->id] = madeOf(state.made, row->id);
    reply.remainTime = activitySecondsLeft(role, activity_id::limitedExchange);
    return reply;
}

// Counts the awards in state 1, and sets zero when the event is closed. Going through `awardState`
// may also call `crystalDay`, which starts the role's event days even if the player hasn't opened
// the shop.
void countRedPoints(Role& role) {
    int crystal = 0;
    if (activityOpen(role, activity_id::crystalShop))
        for (const CrystalAwardRow* row : conf().active->getCrystalAwards())
            crystal += awardState(role, *row) == 1;
    role.setProperty(ACT_CRYSTAL, crystal);
}

}  // namespace

void installEventShops(Rules& rules) {
    rules.on(sendVipShop);
    rules.on(buyVipOffer);
    rules.on(sendPointsShop);
    rules.on(buyWithPoints);
    rules.on(sendDailyDiamonds);
    rules.on(exchangeDiamonds);
    rules.on(useCrystalShop);
    rules.on(useLimitedExchange);
    rules.onPayment.add(countCrystalRecharge);
    rules.onChange.add(countRedPoints);
}

}  // namespace gb::dev
