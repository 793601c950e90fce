/*
 * Works out and pays the rewards for recharging: tiers, daily gifts, gifts to unlock,
 * first-recharge rewards and the rebate. logPayment appends every payment it is handed to
 * RechargeLog, and what has been earned is computed from that log for a span of time: since
 * midnight, since the activity opened, or since 0 for the whole log. Claims are stored apart, in
 * TierClaims for a whole run and in DailyTierClaims for one day. Info replies, claim handlers and
 * countRedPoints share the same helpers, so a badge, a list and a claim agree on what is open.
 */
#include "message/recharge_rewards.h"

#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/recharge.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "message/activity.h"
#include "message/recharge.h"
#include "message/rich_rank.h"

namespace gb::dev {
namespace {

using namespace property_index;

// Takes the place of the count in FIRST_RED once all first tiers are claimed. It has to stay
// larger than the number of tiers, or a real count could be mistaken for it.
constexpr int firstChargeDone = 999;

namespace unlock_state {
// The states start at 1 because unlockState returns 0 for an activity that is not open.
constexpr int running = 1;
constexpr int claimable = 2;
constexpr int claimed = 3;
}  // namespace unlock_state

// Payments are kept one by one and not as a sum, because single tiers judge each amount and the
// rewards count from different starting times.
struct Payment {
    int64_t time = 0;
    /// In diamonds, which are also the tenths of a yuan that the tiers count in.
    int diamonds = 0;
};
BOOST_DESCRIBE_STRUCT(Payment, (), (time, diamonds))

struct RechargeLog {
    std::vector<Payment> payments;
};
BOOST_DESCRIBE_STRUCT(RechargeLog, (), (payments))

/// Claims by tier, for the rewards that run for the whole activity.
struct TierClaims {
    // From tier id to the number of claims made, as a tier can be claimed as many times as its
    // count allows.
    std::map<int, int> single;
    std::map<int, int> cumulative;
    /// The first recharge's tiers, and the recharge-to-unlock gifts by activity.
    std::vector<int> firstTiers;
    // Holds activity ids. Each gift can be claimed once, so being in the list is enough.
    std::vector<int> unlockGifts;
    bool rebateDiamonds = false;
    bool rebateGifts = false;
};
BOOST_DESCRIBE_STRUCT(TierClaims, (),
                      (single, cumulative, firstTiers, unlockGifts, rebateDiamonds, rebateGifts))

/// Claims of the rewards that start again each day.
struct DailyTierClaims {
    bool gift = false;
    std::map<int, int> single;
    std::map<int, int> cumulative;
    std::map<int, int> everySingle;
};
BOOST_DESCRIBE_STRUCT(DailyTierClaims, (), (gift, single, cumulative, everySingle))

std::vector<int> paymentsSince(Role& role, int64_t since) {
    std::vector<int> amounts;
    // A payment made exactly at the starting time counts, so one at midnight belongs to the new
    // day.
    for (const Payment& payment : role.state<RechargeLog>().payments)
        if (payment.time >= since) amounts.push_back(payment.diamonds);
    return amounts;
}

int sumSince(Role& role, int64_t since) {
    int sum = 0;
    for (const int amount : paymentsSince(role, since)) sum += amount;
    return sum;
}

int taken(const std::map<int, int>& claims, int id) {
    // Looks up without operator[], which would add an entry; the claims are const here, and an id
    // that is missing simply means 0.
    const auto found = claims.find(id);
    return found == claims.end() ? 0 : found->second;
}

// The tier rules: a cumulative tier is reached by the sum; a single one by each payment of its amount.

IntMap cumulativeAwards(const std::vector<TierRow>& tiers, int sum, const std::map<int, int>& claims) {
    // A tier that is not reached has no entry, while a reached one whose claims are used up has 0,
    // and callers rely on the difference. With quotas of 100 and 500, a count of 1 each and a sum
    // of 300, the first tier gets 1 and the second is left out. After the claim the first shows 0.
    IntMap awards;
    for (const TierRow& tier : tiers)
        if (sum >= tier.quota) awards[tier.id] = std::max(tier.count - taken(claims, tier.id), 0);
    return awards;
}

struct SingleState {
    IntMap awards;
    IntMap canAwards;
};

// Fills two maps: awards has the claims left for every tier, paid for or not, and canAwards has
// what can be claimed right now, only for tiers with a matching payment. Each matching payment
// earns one claim. With a count of 3, two matching payments and one claim made, awards gives 2 and
// canAwards gives 2 - 1 = 1.
SingleState singleState(const std::vector<TierRow>& tiers, const std::vector<int>& payments,
                        const std::map<int, int>& claims) {
    SingleState state;
    for (const TierRow& tier : tiers) {
        const int left = std::max(tier.count - taken(claims, tier.id), 0);
        // Without a minimum or maximum the bound falls back to the quota, so a tier that has
        // neither matches only that exact amount. The tiers are counted independently, so one
        // payment counts for each tier whose range it fits.
        const int paid = int(std::ranges::count_if(payments, [&](int amount) {
            return amount >= tier.min.value_or(tier.quota) && amount <= tier.max.value_or(tier.quota);
        }));
        state.awards[tier.id] = left;
        // More payments than the count allows earn nothing further: with a count of 3, five
        // payments and three claims, left is 0 and so is the result. The maximum above keeps left
        // from being negative, which std::clamp needs for its upper bound.
        if (paid > 0) state.canAwards[tier.id] = std::clamp(paid - taken(claims, tier.id), 0, left);
    }
    return state;
}

// Counts tiers and not claims, so a tier with three claims waiting adds one to the badge.
int claimableIn(const IntMap& awards) {
    return int(std::ranges::count_if(awards, [](const auto& entry) { return entry.second > 0; }));
}

// The result points into the vector passed in, so that vector has to live as long as the row is
// used. An unknown id is refused here.
const TierRow& tierOf(const std::vector<TierRow>& tiers, int id) {
    const auto found = std::ranges::find(tiers, id, &TierRow::id);
    require(found != tiers.end());
    return *found;
}

std::vector<TierRow> mainSingleTiers() {
    return copyTiers(conf().CrazyFeedBack->getData());
}

std::vector<TierRow> mainCumulativeTiers() {
    return copyTiers(conf().ChargeCount->getData());
}

int64_t today() {
    return midnightOf(now());
}

/// What the whole activity counts: since it opened.
int64_t runStart(Role& role, int id) {
    return activityStart(role, id);
}

// The main hub's tiers.

bool dailyGiftEarned(Role& role) {
    return sumSince(role, today()) > 0;
}

ChargePerDayInfoReply sendDailyGift(Role& role, const ChargePerDayInfoRequest&) {
    require(activityOpen(role, activity_id::dailyFirstRecharge));
    // The client's sign is 1 when the gift has been taken today, 0 when it is earned and waiting,
    // and 2 when nothing has been recharged today.
    ChargePerDayInfoReply reply{.isGet = role.today<DailyTierClaims>().gift ? 1
                                         : dailyGiftEarned(role)            ? 0
                                                                            : 2,
                                .lastTime = int32_t(dailyCountdown())};
    // Only the first row of the table is used. An empty table gives a reply without items, whereas
    // a claim then fails.
    if (const TierRow* gift =
            conf().ChargePerDay->getData().empty() ? nullptr : conf().ChargePerDay->getData()[0])
        for (const Reward& item : gift->gifts) reply.items.push_back({item.id, item.amount, {}});
    return reply;
}

CrazyFeedBackInfoReply sendSingleTiers(Role& role, const CrazyFeedBackInfoRequest&) {
    require(activityOpen(role, activity_id::singleRecharge));
    SingleState state =
        singleState(mainSingleTiers(), paymentsSince(role, runStart(role, activity_id::singleRecharge)),
                    role.state<TierClaims>().single);
    return {.awards = state.awards,
            .canAwards = state.canAwards,
            .lastTime = activitySecondsLeft(role, activity_id::singleRecharge)};
}

ChargeCountInfoReply sendCumulativeTiers(Role& role, const ChargeCountInfoRequest&) {
    require(activityOpen(role, activity_id::cumulativeRecharge));
    const int sum = sumSince(role, runStart(role, activity_id::cumulativeRecharge));
    return {.awards = cumulativeAwards(mainCumulativeTiers(), sum, role.state<TierClaims>().cumulative),
            .lastTime = activitySecondsLeft(role, activity_id::cumulativeRecharge),
            .sumMoney = sum};
}

std::vector<RewardInfo> claimDailyGift(Role& role) {
    require(activityOpen(role, activity_id::dailyFirstRecharge));
    // A reference into today's state, so setting the flag below is what closes the gift until the
    // next day.
    DailyTierClaims& claims = role.today<DailyTierClaims>();
    require(!claims.gift && dailyGiftEarned(role));
    claims.gift = true;
    const TierRow& gift =
        required(conf().ChargePerDay->getData().empty() ? nullptr : conf().ChargePerDay->getData()[0]);
    return role.grant(gift.gifts);
}

// Shared last step of the tier claims. The caller decides whether the tier is claimable and passes
// the claims map that belongs to its activity and period; a map from the wrong period would let a
// daily tier close for good, or a lasting one open again.
std::vector<RewardInfo> claimTier(Role& role, const std::vector<TierRow>& tiers, bool claimable,
                                  std::map<int, int>& claims, int id) {
    const TierRow& tier = tierOf(tiers, id);
    require(claimable);
    ++claims[tier.id];
    return role.grant(tier.gifts);
}

RechargeAwardReply claimMainTier(Role& role, const RechargeAwardRequest& request) {
    RechargeAwardReply reply{.atype = request.atype, .index = request.index};
    TierClaims& claims = role.state<TierClaims>();
    if (request.atype == tier_kind::daily) {
        reply.items = claimDailyGift(role);
    } else if (request.atype == tier_kind::single) {
        require(activityOpen(role, activity_id::singleRecharge));
        // Worked out afresh from the log for each claim, so the request's index is never taken as
        // proof that the tier was earned.
        const auto state =
            singleState(mainSingleTiers(), paymentsSince(role, runStart(role, activity_id::singleRecharge)),
                        claims.single);
        // Inside this block the name hides the clock function now(), which cannot be called here.
        const auto now = state.canAwards.find(request.index);
        // The tier list is a temporary that lasts until the end of this statement, which covers
        // claimTier's whole use of the row it finds.
        reply.items = claimTier(role, mainSingleTiers(), now != state.canAwards.end() && now->second > 0,
                                claims.single, request.index);
    } else {
        // Reached for every kind that is neither daily nor single, so this check also refuses
        // unknown kinds.
        require(request.atype == tier_kind::cumulative &&
                activityOpen(role, activity_id::cumulativeRecharge));
        const int sum = sumSince(role, runStart(role, activity_id::cumulativeRecharge));
        const IntMap awards = cumulativeAwards(mainCumulativeTiers(), sum, claims.cumulative);
        const auto left = awards.find(request.index);
        // Both tests are needed: a missing entry means that the sum has not reached the tier, and
        // 0 means that its claims are used up.
        reply.items = claimTier(role, mainCumulativeTiers(), left != awards.end() && left->second > 0,
                                claims.cumulative, request.index);
    }
    role.replyFirst();
    return reply;
}

// The limited tiers count today's payments, and start again each day.

LimitedSingleInfoReply sendLimitedSingle(Role& role, const LimitedSingleInfoRequest&) {
    require(activityOpen(role, activity_id::limitedSingle));
    SingleState state = singleState(conf().Act2Charge->getDataMRDB(), paymentsSince(role, today()),
                                    role.today<DailyTierClaims>().single);
    // Two clocks go out: actTime runs to the end of the activity, and lastTime to the next daily
    // restart of the tiers.
    return {.awards = state.awards,
            .canAwards = state.canAwards,
            .actTime = activitySecondsLeft(role, activity_id::limitedSingle),
            .lastTime = int32_t(dailyCountdown())};
}

LimitedCountInfoReply sendLimitedCumulative(Role& role, const LimitedCountInfoRequest&) {
    require(activityOpen(role, activity_id::limitedCumulative));
    const int sum = sumSince(role, today());
    return {.awards = cumulativeAwards(conf().Act2Charge->getDataMRLC(), sum,
                                       role.today<DailyTierClaims>().cumulative),
            .actTime = activitySecondsLeft(role, activity_id::limitedCumulative),
            .lastTime = int32_t(dailyCountdown()),
            .sumMoney = sum};
}

LimitedTierClaimReply claimLimitedTier(Role& role, const LimitedTierClaimRequest& request) {
    LimitedTierClaimReply reply{.atype = request.atype, .index = request.index};
    // The claims come from the day's state, matching payments counted since midnight. The two have
    // to cover the same period: lasting claims against daily payments would leave a tier shut on
    // later days.
    DailyTierClaims& claims = role.today<DailyTierClaims>();
    if (request.atype == tier_kind::single) {
        require(activityOpen(role, activity_id::limitedSingle));
        const auto tiers = conf().Act2Charge->getDataMRDB();
        const auto state = singleState(tiers, paymentsSince(role, today()), claims.single);
        const auto now = state.canAwards.find(request.index);
        reply.items = claimTier(role, tiers, now != state.canAwards.end() && now->second > 0, claims.single,
                                request.index);
    } else {
        require(request.atype == tier_kind::cumulative && activityOpen(role, activity_id::limitedCumulative));
        const auto tiers = conf().Act2Charge->getDataMRLC();
        const IntMap awards = cumulativeAwards(tiers, sumSince(role, today()), claims.cumulative);
        const auto left = awards.find(request.index);
        reply.items = claimTier(role, tiers, left != awards.end() && left->second > 0, claims.cumulative,
                                request.index);
    }
    role.replyFirst();
    return reply;
}

// The daily single recharge: one payment of a tier's amount or more earns it for the day.

namespace every_single {
// A tier without an entry in canAwards is neither earned nor used up, which the client has to tell
// apart from these two.
constexpr int claimable = 1;
constexpr int claimed = 2;
}  // namespace every_single

struct EverySingleState {
    IntMap canAwards;
    IntMap awards;
};

// Unlike singleState, this asks only whether some payment today was large enough, not how many
// were. One payment therefore opens all of a tier's claims: with a count of 2, the first claim
// leaves 1 and the tier stays claimable, and the second leaves 0 and turns it to claimed.
EverySingleState everySingleState(Role& role) {
    EverySingleState state;
    const std::vector<int> payments = paymentsSince(role, today());
    const auto& claims = role.today<DailyTierClaims>().everySingle;
    for (const EveryDayRechargeRow& tier : conf().active->getEveryDayRecharge()) {
        const int left = std::max(tier.count - taken(claims, tier.id), 0);
        state.awards[tier.id] = left;
        const bool earned = std::ranges::any_of(payments, [&](int amount) { return amount >= tier.gold; });
        // Tested before earned, because the payment still counts after the last claim and would
        // otherwise show the tier as open.
        if (left == 0)
            state.canAwards[tier.id] = every_single::claimed;
        else if (earned)
            state.canAwards[tier.id] = every_single::claimable;
    }
    return state;
}

EverySingleReply everySingle(Role& role, const EverySingleRequest& request) {
    require(activityOpen(role, activity_id::everySingle));
    EverySingleReply reply;
    // Type 1 claims a tier, and any other type only asks for the state. The time left is filled in
    // only for the latter.
    if (request.type == 1) {
        const EverySingleState before = everySingleState(role);
        const auto state = before.canAwards.find(request.cfgId);
        require(state != before.canAwards.end() && state->second == every_single::claimable);
        const EveryDayRechargeRow& tier = required(conf().active->getEveryDayRecharge().find(request.cfgId));
        ++role.today<DailyTierClaims>().everySingle[tier.id];
        reply.itemList = role.grant(tier.awardList);
        role.replyFirst();
    } else {
        reply.remainTime = activitySecondsLeft(role, activity_id::everySingle);
    }
    // Computed again and not taken from the state before the claim, so the reply shows the count
    // already lowered.
    const EverySingleState after = everySingleState(role);
    reply.canAwards = after.canAwards;
    reply.awards = after.awards;
    return reply;
}

// The recharge-to-unlock gifts.

bool isUnlockGift(int id) {
    return id == activity_id::unlockGift || id == activity_id::limitedUnlockGift ||
           id == activity_id::limitedUnlockGift2;
}

// An activity without a row is treated as not reached and raises no error, which lets the red
// points ask about every gift.
bool unlockReached(Role& role, int id) {
    const SevenCzRow* row = conf().active->getItemByid_7x(id);
    return row && sumSince(role, runStart(role, id)) >= row->quota;
}

bool unlockClaimed(Role& role, int id) {
    return std::ranges::count(role.state<TierClaims>().unlockGifts, id) > 0;
}

HundredGiftReply sendUnlockGift(Role& role, const HundredGiftRequest& request) {
    require(isUnlockGift(request.actId) && activityOpen(role, request.actId));
    HundredGiftReply reply{.activeSign = unlockReached(role, request.actId),
                           .awardSign = unlockClaimed(role, request.actId)};
    // Only the two limited gifts report the time left here; the plain one leaves the field at its
    // default.
    if (request.actId != activity_id::unlockGift)
        reply.todayLeftTime = activitySecondsLeft(role, request.actId);
    return reply;
}

HundredGiftClaimReply claimUnlockGift(Role& role, const HundredGiftClaimRequest& request) {
    require(isUnlockGift(request.actId) && activityOpen(role, request.actId));
    // Since a gift stays reached after it has been taken, the second test is what stops a repeat.
    require(unlockReached(role, request.actId) && !unlockClaimed(role, request.actId));
    role.state<TierClaims>().unlockGifts.push_back(request.actId);
    const SevenCzRow& row = required(conf().active->getItemByid_7x(request.actId));
    role.replyFirst();
    return {
        .items = role.grant(row.gifts), .awardSign = 1, .leftTime = activitySecondsLeft(role, request.actId)};
}

// The order of the tests matters. A closed activity gives 0 even if its gift was claimed, and
// claimed comes before reached because a claimed gift is still reached.
int unlockState(Role& role, int id) {
    if (!activityOpen(role, id)) return 0;
    if (unlockClaimed(role, id)) return unlock_state::claimed;
    return unlockReached(role, id) ? unlock_state::claimable : unlock_state::running;
}

// The first recharge.

int rechargedInAll(Role& role) {
    return sumSince(role, 0);
}

// Holds only the claimed tiers, each with 1; a tier that is missing has not been claimed.
IntMap firstSigns(Role& role) {
    IntMap signs;
    for (const int tier : role.state<TierClaims>().firstTiers) signs[tier] = 1;
    return signs;
}

FirstChargeOfferReply sendFirstTiers(Role& role, const FirstChargeOfferRequest&) {
    return {.czZs = rechargedInAll(role), .signMap = firstSigns(role)};
}

FirstChargeClaimReply claimFirstTier(Role& role, const FirstChargeClaimRequest& request) {
    const auto tiers = conf().active->getAllFirstAward();
    // The shop reward is looked up here as well, so it needs a row in the table and its quota
    // reached like the other tiers.
    const auto found = std::ranges::find(tiers, request.reqType, &FirstChargeTierRow::id);
    require(found != tiers.end());
    auto& claimed = role.state<TierClaims>().firstTiers;
    require(!std::ranges::count(claimed, request.reqType) && rechargedInAll(role) >= (*found)->quota);
    // Recorded before the reply is built, so that firstSigns already includes this tier.
    claimed.push_back(request.reqType);
    FirstChargeClaimReply reply;
    // This one tier pays the reward from the system settings in place of its own gifts, and also
    // closes the FIRST_LEVEL state that a payment opened.
    if (request.reqType == FirstChargeClaimRequest::shopReward) {
        role.setProperty(FIRST_LEVEL, first_recharge::claimed);
        reply.items = role.grant(conf().Sys->getValue("vip_first_reward").rewards());
    } else {
        reply.items = role.grant((*found)->gifts);
    }
    reply.signMap = firstSigns(role);
    return reply;
}

// Guarded by the FIRST property alone and not by the tier claims. The property goes from none to
// claimable with the first logged payment and to claimed here, so the reward is paid once.
FirstRewardReply claimFirstReward(Role& role, const FirstRewardRequest&) {
    require(role.property(FIRST) == first_recharge::claimable);
    role.setProperty(FIRST, first_recharge::claimed);
    role.grant(conf().Sys->getValue("vip_first_reward").rewards());
    return {};
}

int claimableFirstTiers(Role& role) {
    const auto& claimed = role.state<TierClaims>().firstTiers;
    const auto tiers = conf().active->getAllFirstAward();
    // Without the test for an empty table, 0 claims out of 0 tiers would count as finished.
    if (!tiers.empty() && claimed.size() >= tiers.size()) return firstChargeDone;
    const int sum = rechargedInAll(role);
    return int(std::ranges::count_if(tiers, [&](const FirstChargeTierRow* tier) {
        return sum >= tier->quota && !std::ranges::count(claimed, tier->id);
    }));
}

// The rebate: what was recharged comes back one and a half times, with gifts by VIP level.

IntMap rebateGifts(Role& role) {
    // Amounts grow with the VIP level at the moment of asking, and the divisions round down. Level
    // 5 gives 1 + 1 = 2, 2 + 2 = 4 and 20 * 6 = 120; level 0 gives 1, 2 and 20.
    IntMap gifts;
    const int vip = role.vip();
    gifts[221023003] = 1 + vip / 3;
    gifts[221023010] = 2 + vip / 2;
    gifts[221033001] = 20 * (vip + 1);
    return gifts;
}

int rebateSign(const TierClaims& claims) {
    // Each claimed half adds its own value, so one number tells the client about both.
    return (claims.rebateDiamonds ? rebate_sign::diamonds : 0) +
           (claims.rebateGifts ? rebate_sign::gifts : 0);
}

ComeBackInfoReply sendRebate(Role& role, const ComeBackInfoRequest&) {
    require(activityOpen(role, activity_id::crazyFeedback));
    return {.czZs = sumSince(role, runStart(role, activity_id::crazyFeedback)),
            .vipLevel = role.vip(),
            .vipExp = role.property(VIPEXP),
            .gotSign = rebateSign(role.state<TierClaims>()),
            .awards = rebateGifts(role)};
}

ComeBackClaimReply claimRebate(Role& role, const ComeBackClaimRequest& request) {
    require(activityOpen(role, activity_id::crazyFeedback));
    TierClaims& claims = role.state<TierClaims>();
    ComeBackClaimReply reply{.gotType = request.gotType};
    if (request.gotType == 0) {
        // The rebate covers what was recharged up to this moment. It can be taken once, so
        // payments made after the claim add nothing to it.
        const int recharged = sumSince(role, runStart(role, activity_id::crazyFeedback));
        require(!claims.rebateDiamonds && recharged > 0);
        claims.rebateDiamonds = true;
        // Multiplied before it is divided, as 3 / 2 alone would give 1 in whole numbers. A sum of
        // 65 returns 195 / 2 = 97, rounded down.
        reply.items = role.grant(221051002, recharged * 3 / 2);
    } else {
        // Refuses any type other than 0 and 1 as well as a second claim. The gifts do not depend
        // on a recharge, only on the activity being open.
        require(request.gotType == 1 && !claims.rebateGifts);
        claims.rebateGifts = true;
        std::vector<Reward> gifts;
        for (const auto& [mId, amount] : rebateGifts(role)) gifts.push_back({mId, amount});
        reply.items = role.grant(gifts);
    }
    return reply;
}

// The red points, worked out after every request.

void countRedPoints(Role& role) {
    const TierClaims& claims = role.state<TierClaims>();
    DailyTierClaims& daily = role.today<DailyTierClaims>();
    const bool giftWaits =
        activityOpen(role, activity_id::dailyFirstRecharge) && !daily.gift && dailyGiftEarned(role);
    role.setProperty(REAND_MEIRICHONGZHI, giftWaits);
    // The tiers are worked out even when the activity is closed; the test for an open activity
    // below then sets the badge to 0, which also clears one left over from the last run.
    const auto single = singleState(
        mainSingleTiers(), paymentsSince(role, runStart(role, activity_id::singleRecharge)), claims.single);
    role.setProperty(REAND_DANCHONG,
                     activityOpen(role, activity_id::singleRecharge) ? claimableIn(single.canAwards) : 0);
    const IntMap cumulative =
        cumulativeAwards(mainCumulativeTiers(),
                         sumSince(role, runStart(role, activity_id::cumulativeRecharge)), claims.cumulative);
    role.setProperty(REAND_LEICHONG,
                     activityOpen(role, activity_id::cumulativeRecharge) ? claimableIn(cumulative) : 0);

    // Counted from midnight with the day's claims, as in claimLimitedTier, so these badges start
    // again each day.
    const auto limitedSingle =
        singleState(conf().Act2Charge->getDataMRDB(), paymentsSince(role, today()), daily.single);
    const IntMap limitedCumulative =
        cumulativeAwards(conf().Act2Charge->getDataMRLC(), sumSince(role, today()), daily.cumulative);
    setLimitedWork(role, activity_id::limitedSingle,
                   activityOpen(role, activity_id::limitedSingle) ? claimableIn(limitedSingle.canAwards) : 0);
    setLimitedWork(role, activity_id::limitedCumulative,
                   activityOpen(role, activity_id::limitedCumulative) ? claimableIn(limitedCumulative) : 0);
    // The limited work gets only a yes or no, whether the gift can be claimed. The properties for
    // the same gifts further down receive the full state from 0 to 3.
    setLimitedWork(role, activity_id::limitedUnlockGift,
                   unlockState(role, activity_id::limitedUnlockGift) == unlock_state::claimable);
    setLimitedWork(role, activity_id::limitedUnlockGift2,
                   unlockState(role, activity_id::limitedUnlockGift2) == unlock_state::claimable);

    const EverySingleState every = everySingleState(role);
    // Only claimable entries are counted. The map also holds tiers that are used up, so its size
    // would be too large.
    role.setProperty(EVERY_SINGLE, activityOpen(role, activity_id::everySingle)
                                       ? int(std::ranges::count(every.canAwards | std::views::values,
                                                                every_single::claimable))
                                       : 0);
    role.setProperty(REAND_100, unlockState(role, activity_id::unlockGift));
    role.setProperty(REAND_100_limit, unlockState(role, activity_id::limitedUnlockGift));
    role.setProperty(REAND_100_limit_3010, unlockState(role, activity_id::limitedUnlockGift2));
    role.setProperty(FIRST_RED, claimableFirstTiers(role));
}

void logPayment(Role& role, int yuan) {
    // Stores the plain amount in diamonds, without any card or first-purchase bonus, since the
    // quotas are measured against what was paid.
    role.state<RechargeLog>().payments.push_back({now(), yuan * diamondsAYuan});
    // Only the step from none is taken, so a later payment does not open a reward that has already
    // been claimed.
    if (role.property(FIRST) == first_recharge::none) role.setProperty(FIRST, first_recharge::claimable);
}

}  // namespace

void installRechargeRewards(Rules& rules) {
    rules.on(sendDailyGift);
    rules.on(sendSingleTiers);
    rules.on(sendCumulativeTiers);
    rules.on(claimMainTier);
    rules.on(sendLimitedSingle);
    rules.on(sendLimitedCumulative);
    rules.on(claimLimitedTier);
    rules.on(everySingle);
    rules.on(sendUnlockGift);
    rules.on(claimUnlockGift);
    rules.on(sendFirstTiers);
    rules.on(claimFirstTier);
    rules.on(claimFirstReward);
    rules.on(sendRebate);
    rules.on(claimRebate);
    rules.onPayment.add(logPayment);
    rules.onChange.add(countRedPoints);
}

}  // namespace gb::dev
