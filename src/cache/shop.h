#pragma once

#include "cache/base_cache.h"
#include "message/recharge.h"
#include "message/shop.h"

namespace gb {

/// The goods of the shop screen's pages, in the order in which they are shown, and the recharge tiers.
class ShopCache : public BaseCache {
public:
    /// The mysterious shop shows two shelves of four goods.
    static constexpr size_t shelfSize = 8;

    void init() override { state_ = {}; }

    /// Stores the page that was asked for, or all three.
    void resetShopInfo(const ShopReply& reply, ShopKind page);
    /// Keeps the goods that the shelves show.
    void RefreshShopsmItem(const GoodsList& goods, int lastTime, int todayCount);
    void updateShopInfo(const PurchaseRequest& purchase);
    const GoodsList& getTypeShopInfo(ShopKind page) { return state_.pages[page]; }

    /// Seconds until the mysterious shop's free refresh; nothing before its goods have arrived.
    std::optional<int64_t> getlastTime() const;
    int gettodayCount() const { return state_.todayCount; }

    void keepRechargeList(std::vector<RechargeTier> tiers);
    /// Marks the tier of a payment that the SDK has reported.
    void updateListinfo(int64_t amount);
    /// The largest first.
    const std::vector<RechargeTier>& getRechargeList() const { return state_.tiers; }

    void keepgifts(std::vector<int32_t> levels) { state_.gifts = std::move(levels); }
    void removekeepgifts(int level) { std::erase(state_.gifts, level); }
    /// The VIP levels whose gift can be claimed.
    const std::vector<int32_t>& getgifts() const { return state_.gifts; }

private:
    struct State {
        std::map<ShopKind, GoodsList> pages;
        /// By the device's clock.
        std::optional<int64_t> refreshAt;
        int todayCount = 0;
        std::vector<RechargeTier> tiers;
        std::vector<int32_t> gifts;
    };

    void addLocalMsg(const GoodsList& sent);
    void check() const;

    State state_;
};

}  // namespace gb
