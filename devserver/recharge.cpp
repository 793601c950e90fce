/*
 * Sells the recharge tiers, credits payments and hands out the VIP gifts. Direct recharges and
 * outside payments both end in creditPayment, which grants the diamonds, raises the VIP level and
 * opens the first-recharge reward. RechargeHistory remembers the prices already bought, which
 * decide the first-purchase bonus, and the VIP levels whose gift is gone.
 */
#include "message/recharge.h"

#include "conf/props.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "conf/sys.h"
#include "devserver/bag.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace property_index;

struct RechargeHistory {
    /// The prices of the tiers that have been bought.
    std::vector<int> tiers;
    /// The VIP levels whose gift has been claimed.
    std::vector<int> gifts;
};
BOOST_DESCRIBE_STRUCT(RechargeHistory, (), (tiers, gifts))

bool hasBought(Role& role, int yuan) {
    return std::ranges::count(role.state<RechargeHistory>().tiers, yuan) > 0;
}

RechargeListReply sendTiers(Role& role, const RechargeListRequest&) {
    RechargeListReply reply;
    for (const RechargeRow& row : conf().Recharge->getconf())
        reply.czList.push_back({row.rmb, row.money_price, hasBought(role, row.rmb)});
    return reply;
}

// One payment can lift the role several levels, hence the loop. The experience is not spent on a
// level, so each threshold is compared with the running total.
void gainVipExperience(Role& role, int amount) {
    role.addProperty(VIPEXP, amount);
    while (role.vip() < conf().Recharge->getVipcount() &&
           role.property(VIPEXP) >= conf().Recharge->getNextExp(role.vip() + 1))
        role.addProperty(VIPLV, 1);
}

/// Uses up the best recharge card that is in force.
int takeRechargeCard(Role& role) {
    // The double card is tried only when no triple one was in force, so one payment never uses up
    // both.
    const int factor = takeDoubling(role, props::tripleRechargeCard);
    return factor > 1 ? factor : takeDoubling(role, props::doubleRechargeCard);
}

void creditPayment(Role& role, int yuan) {
    const auto& tiers = conf().Recharge->getconf();
    // This has to be worked out before the price is recorded, or the first purchase would already
    // look like a repeat. An amount that matches no tier gets no bonus.
    const bool doubled = std::ranges::count(tiers, yuan, &RechargeRow::rmb) && !hasBought(role, yuan);
    if (doubled) role.state<RechargeHistory>().tiers.push_back(yuan);
    // The bonus is added to the card's factor, not multiplied: a factor of 3 on a first purchase
    // pays 3 + 1 = 4 times the base.
    role.grant(Currency::diamonds, int64_t{yuan} * diamondsAYuan * (takeRechargeCard(role) + doubled));
    // VIP experience counts the plain amount, without card or bonus.
    gainVipExperience(role, yuan * diamondsAYuan);
    // The maximum keeps a later payment from setting back a state that is already further on.
    role.setProperty(FIRST_LEVEL, std::max<int>(role.property(FIRST_LEVEL), first_recharge::claimable));
    role.did(Event::recharge, yuan);
}

DirectRechargeReply rechargeDirectly(Role& role, const DirectRechargeRequest& request) {
    require(std::ranges::count(conf().Recharge->getconf(), request.money_zs, &RechargeRow::money_price) > 0);
    creditPayment(role, request.money_zs / diamondsAYuan);
    return {};
}

VipGiftListReply sendGifts(Role& role, const VipGiftListRequest&) {
    VipGiftListReply reply;
    for (int level = 1; level <= role.vip(); ++level) {
        if (!std::ranges::count(role.state<RechargeHistory>().gifts, level)) reply.gifts.push_back(level);
    }
    return reply;
}

VipGiftReply claimGift(Role& role, const VipGiftRequest& request) {
    // Checking against the list of open gifts refuses both levels not reached and gifts already
    // claimed.
    require(std::ranges::count(sendGifts(role, {}).gifts, request.vipLvl) > 0);
    role.state<RechargeHistory>().gifts.push_back(request.vipLvl);
    role.grant(required(conf().Recharge->getLevel(request.vipLvl)).reward);
    return {};
}

}  // namespace

void installRecharge(Rules& rules) {
    rules.on(sendTiers);
    rules.on(rechargeDirectly);
    rules.on(sendGifts);
    rules.on(claimGift);
    rules.onPayment.add(creditPayment);
    rules.onChange.add([](Role& role) {
        role.setProperty(REAND_DOUBLE_RECHARGE,
                         role.state<RechargeHistory>().tiers.size() < conf().Recharge->getconf().size());
    });
}

}  // namespace gb::dev
