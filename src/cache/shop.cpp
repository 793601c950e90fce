#include "cache/shop.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "engine/base/clock.h"

namespace gb {
namespace {

void sortVipGoods(GoodsList& goods) {
    std::ranges::sort(goods, {}, [](const GoodsInfo& good) {
        const int64_t state = good.get(goods_property::state);
        return std::pair(state == goods_state::soldOut ? 1 : -state, good.index);
    });
}

}  // namespace

void ShopCache::resetShopInfo(const ShopReply& reply, ShopKind page) {
    const auto brings = [page](ShopKind kind) { return page == kind || page == ShopKind::all; };
    if (brings(ShopKind::mystery)) RefreshShopsmItem(reply.smItems, reply.lastTime, reply.todayCount);
    if (brings(ShopKind::items))
        std::ranges::sort(state_.pages[ShopKind::items] = reply.items, {}, &GoodsInfo::index);
    if (brings(ShopKind::vip)) addLocalMsg(reply.vipItems);
}

void ShopCache::RefreshShopsmItem(GoodsList goods, int lastTime, int todayCount) {
    std::ranges::sort(goods, {}, [](const GoodsInfo& good) {
        return std::pair(-conf().Item->getType(good.mId).value_or(0), good.index);
    });
    state_.pages[ShopKind::mystery] = std::move(goods);
    state_.refreshAt = wallClock().now() + lastTime;
    state_.todayCount = todayCount;
}

// The server sends only what can be bought. The rest is bought already, or needs a higher level.
void ShopCache::addLocalMsg(GoodsList goods) {
    using namespace goods_property;
    for (const ShopGoodsRow& row : conf().Recharge->getAllVipItem()) {
        if (std::ranges::count(goods, row.id, &GoodsInfo::index)) continue;
        const int mark =
            row.vip <= cache().Player->getVip() ? goods_state::soldOut : goods_state::unavailable;
        goods.push_back(
            {row.id, row.mid, 1, 0, {{moneyType, money_type::diamonds}, {price, 1}, {state, mark}}});
    }
    sortVipGoods(state_.pages[ShopKind::vip] = std::move(goods));
}

void ShopCache::updateShopInfo(const PurchaseRequest& purchase) {
    GoodsList& goods = state_.pages[purchase.stype];
    const auto good = std::ranges::find_if(goods, [&](const GoodsInfo& each) {
        return each.index == purchase.index && each.mId == purchase.mId;
    });
    if (good == goods.end() || good->amount < 0) return;
    good->amount = std::max(good->amount - purchase.amount, 0);
    if (good->amount == 0) good->set(goods_property::state, goods_state::soldOut);
    if (purchase.stype == ShopKind::vip) sortVipGoods(goods);
}

std::optional<int64_t> ShopCache::getlastTime() const {
    if (!state_.refreshAt) return std::nullopt;
    return std::max<int64_t>(*state_.refreshAt - wallClock().now(), 0);
}

void ShopCache::keepRechargeList(std::vector<RechargeTier> tiers) {
    std::ranges::stable_sort(state_.tiers = std::move(tiers), std::greater(), &RechargeTier::moneyZs);
    check();
}

void ShopCache::updateListinfo(int64_t amount) {
    const auto tier = std::ranges::find(state_.tiers, amount * 100, &RechargeTier::moneyRmb);
    if (tier != state_.tiers.end()) tier->isFirst = 1;
    if (!state_.tiers.empty()) check();
}

void ShopCache::check() const {
    if (!std::ranges::count(state_.tiers, 0, &RechargeTier::isFirst)) cache().Player->_setDoubleRecharge(0);
}

}  // namespace gb
