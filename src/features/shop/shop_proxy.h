#pragma once

#include <variant>

#include "message/recharge.h"
#include "message/shop.h"
#include "net/base_proxy.h"

namespace gb {

/// A purchase that the server has granted, in whichever shop it was made: a page of the shop or the task
/// page's point shop (by its `stype`), a row of the cross-coin shop, or a row of the event points shop with
/// that row's purchases since.
using ShopPurchase = std::variant<PurchaseRequest, SoulPurchaseRequest, IntegralPurchaseReply>;

/// What the screens of the other shops hear from `ShopProxy` once a reply has been stored. Each is raised for
/// a success only.
struct ShopEvents {
    /// Every purchase that goes through the proxy, after the shop's own pages have taken theirs. Each shop's
    /// screen picks its own.
    Signal<const ShopPurchase&> bought;
    /// The point shop's goods.
    Signal<const PointShopReply&> pointGoodsArrived;
    /// The event points shop's counts.
    Signal<const IntegralCountsReply&> integralCountsArrived;
    /// The first recharge's reward, claimed and marked.
    Signal<> firstRewardClaimed;
    /// A tier of the first recharge, claimed.
    Signal<const FirstChargeClaimReply&> firstChargeClaimed;
};

/// The goods, their purchase and their refresh, the recharge tiers and the first recharge's rewards.
class ShopProxy : public BaseProxy {
public:
    ShopProxy();

    ShopEvents events;

    void sendMessage(ShopKind shop) { sendAndWait(ShopRequest{shop}); }
    void buySend(const PurchaseRequest& purchase) { send(purchase); }
    void send105003(ShopRefresh kind) { send(ShopRefreshRequest{kind}); }
    /// A row of the cross-coin shop; its screen shows what it gave.
    void send_105005(int itemId) {
        const SoulPurchaseRequest request{itemId};
        send(request, request);
        wait(replyTo(SoulPurchaseRequest::msgId));
    }
    /// The points shop's purchase of one of a row, and its counts.
    void send_105006(int indexId) { sendAndWait(IntegralPurchaseRequest{indexId}); }
    void send_105007() { sendAndWait(IntegralCountsRequest{}); }

    void sendRechargeList() { send(RechargeListRequest{}); }
    /// The next recharge page will point at the tier of that many diamonds.
    void setmoney(int64_t diamonds) { money_ = diamonds; }
    /// The SDK has taken a payment.
    void onPaid(int amount);
    void sendGetfirst() { send(FirstRewardRequest{}); }
    /// Claims the reward that the recharge page offers.
    void claimFirstCharge() { sendAndWait(FirstChargeClaimRequest{FirstChargeClaimRequest::shopReward}); }

    /// Pays without a channel's SDK.
    void sendRecharge(int diamonds) { send(DirectRechargeRequest{diamonds}); }
    /// Asks which VIP levels have a gift to claim.
    void send111004() { send(VipGiftListRequest{}); }
    /// Claims the gift of a VIP level.
    void sengVipget(int level) { send(VipGiftRequest{level}); }

private:
    void onGoods(const ShopReply& reply, const ShopRequest& request);
    void onBought(const PurchaseReply& reply, const PurchaseRequest& purchase);
    void onIntegralCounts(const IntegralCountsReply& reply);
    void onIntegralBought(const IntegralPurchaseReply& reply);
    void onSoulBought(const SoulPurchaseReply& reply, const SoulPurchaseRequest& request);
    void onRefreshed(const ShopRefreshReply& reply, const ShopRefreshRequest& request);
    void onTiers(const RechargeListReply& reply);
    void onFirstReward(const FirstRewardReply& reply);
    void onFirstCharge(const FirstChargeClaimReply& reply, const FirstChargeClaimRequest& request);
    void onRecharged(const DirectRechargeReply& reply);
    void onGifts(const VipGiftListReply& reply);
    void onGiftClaimed(const VipGiftReply& reply, const VipGiftRequest& request);

    int64_t money_ = 0;
};

}  // namespace gb
