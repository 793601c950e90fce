/*
 * Serves three activities that open and close separately: recharge tiers, a daily sign-in with
 * random prizes, and a paid wheel. Payments raise sumMoney through countPayment, and claimTier
 * checks that sum against a tier's quota. The sign-in shares the DoubleEleven state but uses its
 * own field there, plus a mark kept for the day, while the wheel stores nothing. On each change
 * countRedPoint works out from the same state how many rewards are waiting and whether one of the
 * three activities is open.
 */
#include "message/double_eleven.h"

#include <algorithm>
#include <ranges>

#include "conf/activity/activity_ids.h"
#include "conf/activity/double_eleven.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/claim_lists.h"
#include "devserver/rules.h"
#include "engine/base/random.h"

namespace gb::dev {
namespace {

using namespace property_index;

// Payments arrive in yuan and are stored times ten, so 30 yuan adds 300 to sumMoney. The quotas
// are compared with that figure, so they must be in tenths too.
constexpr int tenthsAYuan = 10;
constexpr int slots = 7;
constexpr int tenDraws = 10;
// The sign sent for a tier already taken; 1 marks one ready to take, and countRedPoint counts the
// ones.
constexpr int tierClaimed = 0;

struct DoubleEleven {
    /// Recharged while the tiers ran, in tenths of a yuan.
    int sumMoney = 0;
    std::vector<int> claimedTiers;
    /// The slots won, from 0, in the order won.
    std::vector<int32_t> gotGoods;
};
BOOST_DESCRIBE_STRUCT(DoubleEleven, (), (sumMoney, claimedTiers, gotGoods))

struct DoubleElevenToday {
    bool signedIn = false;
};
BOOST_DESCRIBE_STRUCT(DoubleElevenToday, (), (signedIn))

IntMap tierSigns(Role& role) {
    const DoubleEleven& state = role.state<DoubleEleven>();
    return reachedSigns(
        conf().Double->getDoubleRecharge(), state.claimedTiers,
        [](const DoubleRechargeRow* tier) { return tier->id; },
        [&](const DoubleRechargeRow* tier) { return state.sumMoney >= tier->quota; },
        {.claimable = 1, .claimed = tierClaimed});
}

DoubleRechargeReply sendTiers(Role& role, const DoubleRechargeRequest&) {
    require(activityOpen(role, activity_id::doubleRecharge));
    return {.sumMoney = role.state<DoubleEleven>().sumMoney,
            .awardSigns = tierSigns(role),
            .leftTime = activitySecondsLeft(role, activity_id::doubleRecharge)};
}

DoubleRechargeClaimReply claimTier(Role& role, const DoubleRechargeClaimRequest& request) {
    require(activityOpen(role, activity_id::doubleRecharge));
    const DoubleRechargeRow& tier = required(conf().Double->getTier(request.index));
    DoubleEleven& state = role.state<DoubleEleven>();
    // Each tier pays once and claiming does not use up the sum, so with 300 stored the tiers with
    // quotas of 100 and 300 can both be claimed.
    require(!isClaimed(state.claimedTiers, tier.id) && state.sumMoney >= tier.quota);
    state.claimedTiers.push_back(tier.id);
    role.replyFirst();
    role.pushAgain(REAND_11_REAND);
    // Carries the sign of the claimed tier alone, unlike sendTiers, which sends the map for the
    // tiers together.
    return {.items = role.grant(tier.gifts), .awardSigns = {{tier.id, tierClaimed}}};
}

DoubleSignReply sendSignIn(Role& role, const DoubleSignRequest&) {
    require(activityOpen(role, activity_id::doubleSign));
    return {.gotGoods = role.state<DoubleEleven>().gotGoods,
            .awardSign = role.today<DoubleElevenToday>().signedIn,
            .leftTime = activitySecondsLeft(role, activity_id::doubleSign)};
}

DoubleSignInReply signIn(Role& role, const DoubleSignInRequest&) {
    require(activityOpen(role, activity_id::doubleSign));
    DoubleEleven& state = role.state<DoubleEleven>();
    // The day's mark stops a second sign-in today, and the size check ends the sign-in for good
    // once seven slots are won.
    require(!role.today<DoubleElevenToday>().signedIn && state.gotGoods.size() < size_t(slots));
    const std::vector<Reward>& prizes = conf().Double->getSignReward();
    std::vector<int32_t> open;
    // Won slots are left out, so no position comes up twice: with 1 and 4 won of seven, the roll
    // runs over the five others.
    for (int32_t slot = 0; slot < std::min<int32_t>(slots, int32_t(prizes.size())); ++slot)
        if (std::ranges::find(state.gotGoods, slot) == state.gotGoods.end()) open.push_back(slot);
    require(!open.empty());
    const int32_t won = open[size_t(rng().between(0, int(open.size()) - 1))];
    state.gotGoods.push_back(won);
    role.today<DoubleElevenToday>().signedIn = true;
    role.replyFirst();
    role.pushAgain(REAND_11_REAND);
    return {.gotGoods = state.gotGoods, .awardSign = 1, .items = role.grant(std::array{prizes[size_t(won)]})};
}

DoubleWheelReply sendWheel(Role& role, const DoubleWheelRequest&) {
    require(activityOpen(role, activity_id::doubleWheel));
    return {.leftTime = activitySecondsLeft(role, activity_id::doubleWheel)};
}

/// A draw takes one of each draw item, ten draws ten of each; the wheel shows the last prize.
DoubleDrawReply drawWheel(Role& role, const DoubleDrawRequest& request) {
    require(activityOpen(role, activity_id::doubleWheel));
    require(request.playType == 0 || request.playType == 1);
    const int draws = request.playType == 1 ? tenDraws : 1;
    const std::vector<Reward>& prizes = conf().Double->getChouRewad();
    // Checked before anything is spent; an empty list would also leave the roll below without a
    // valid range.
    require(!prizes.empty());
    for (const int item : conf().Double->getChouCost()) role.spend(item, draws);
    std::vector<Reward> won;
    int32_t last = 0;
    for (int i = 0; i < draws; ++i) {
        // Prizes stay on the wheel after a win, so ten draws can give the same one several times.
        // The index is a position in the prize list, and the reply shows the final roll's.
        last = rng().between(0, int(prizes.size()) - 1);
        won.push_back(prizes[size_t(last)]);
    }
    return {.gotIndex = last, .items = role.grant(won)};
}

// Two claimable tiers plus a sign-in still to make today give 3. The wheel adds nothing to this
// count, but while it is open it keeps REAND_11_OPEN set.
void countRedPoint(Role& role) {
    int count = 0;
    if (activityOpen(role, activity_id::doubleRecharge))
        count += int(std::ranges::count(tierSigns(role) | std::views::values, 1));
    if (activityOpen(role, activity_id::doubleSign) && !role.today<DoubleElevenToday>().signedIn &&
        role.state<DoubleEleven>().gotGoods.size() < size_t(slots))
        ++count;
    role.setProperty(REAND_11_REAND, count);
    role.setProperty(REAND_11_OPEN, activityOpen(role, activity_id::doubleRecharge) ||
                                        activityOpen(role, activity_id::doubleSign) ||
                                        activityOpen(role, activity_id::doubleWheel));
}

// Money paid while the recharge activity is closed is not added, so it counts towards no tier.
void countPayment(Role& role, int yuan) {
    if (activityOpen(role, activity_id::doubleRecharge))
        role.state<DoubleEleven>().sumMoney += yuan * tenthsAYuan;
}

}  // namespace

void installDoubleEleven(Rules& rules) {
    rules.on(sendTiers);
    rules.on(claimTier);
    rules.on(sendSignIn);
    rules.on(signIn);
    rules.on(sendWheel);
    rules.on(drawWheel);
    rules.onPayment.add(countPayment);
    rules.onChange.add(countRedPoint);
}

}  // namespace gb::dev
