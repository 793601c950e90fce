#include "cache/shop.h"

#include <unordered_set>

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "engine/base/clock.h"

namespace gb {
namespace {

/// The goods in the order of their keys, those of equal keys as they came; no more than `most` of them. Each
/// key is taken once, so that a list costs its length and no more.
template <class Key>
GoodsList ordered(const GoodsList& goods, Key key, size_t most = SIZE_MAX) {
    std::vector<std::pair<std::remove_cvref_t<std::invoke_result_t<Key&, const GoodsInfo&>>, size_t>> keys;
    keys.reserve(goods.size());
    for (size_t i = 0; i < goods.size(); ++i) keys.emplace_back(std::invoke(key, goods[i]), i);
    const auto kept = keys.begin() + std::ptrdiff_t(std::min(most, keys.size()));
    kept == keys.end() ? std::ranges::sort(keys) : std::ranges::partial_sort(keys, kept);
    GoodsList result;
    result.reserve(size_t(kept - keys.begin()));
    for (auto each = keys.begin(); each != kept; ++each) result.push_back(goods[each->second]);
    return result;
}

/// Available first, then those that need a higher VIP level, then those bought.
GoodsList vipOrder(const GoodsList& goods) {
    return ordered(goods, [](const GoodsInfo& good) {
        const int64_t state = good.get(goods_property::state);
        return std::pair(state == goods_state::soldOut ? 1 : -state, good.index);
    });
}

}  // namespace

void ShopCache::resetShopInfo(const ShopReply& reply, ShopKind page) {
    const auto brings = [page](ShopKind kind) { return page == kind || page == ShopKind::all; };
    if (brings(ShopKind::mystery)) RefreshShopsmItem(reply.smItems, reply.lastTime, reply.todayCount);
    if (brings(ShopKind::items)) state_.pages[ShopKind::items] = ordered(reply.items, &GoodsInfo::index);
    if (brings(ShopKind::vip)) addLocalMsg(reply.vipItems);
}

// Only the shelves' goods are kept: nothing shows or buys the others.
void ShopCache::RefreshShopsmItem(const GoodsList& goods, int lastTime, int todayCount) {
    // A list of thousands names few items.
    std::unordered_map<int32_t, int> kinds;
    const auto kindOf = [&kinds](int32_t mId) {
        const auto [kind, fresh] = kinds.try_emplace(mId);
        if (fresh) kind->second = conf().Item->getType(mId).value_or(0);
        return kind->second;
    };
    state_.pages[ShopKind::mystery] = ordered(
        goods, [&](const GoodsInfo& good) { return std::pair(-kindOf(good.mId), good.index); }, shelfSize);
    state_.refreshAt = wallClock().now() + lastTime;
    state_.todayCount = todayCount;
}

// The server sends only what can be bought. The rest is bought already, or needs a higher level.
void ShopCache::addLocalMsg(const GoodsList& sent) {
    using namespace goods_property;
    GoodsList goods = sent;
    std::unordered_set<int32_t> present;
    for (const GoodsInfo& good : sent) present.insert(good.index);
    for (const ShopGoodsRow& row : conf().Recharge->getAllVipItem()) {
        if (present.contains(row.id)) continue;
        const int mark =
            row.vip <= cache().Player->getVip() ? goods_state::soldOut : goods_state::unavailable;
        goods.push_back(
            {row.id, row.mid, 1, 0, {{moneyType, money_type::diamonds}, {price, 1}, {state, mark}}});
    }
    state_.pages[ShopKind::vip] = vipOrder(goods);
}

void ShopCache::updateShopInfo(const PurchaseRequest& purchase) {
    GoodsList& goods = state_.pages[purchase.stype];
    const auto good = std::ranges::find_if(goods, [&](const GoodsInfo& each) {
        return each.index == purchase.index && each.mId == purchase.mId;
    });
    if (good == goods.end() || good->amount < 0) return;
    good->amount = std::max(good->amount - purchase.amount, 0);
    if (good->amount == 0) good->set(goods_property::state, goods_state::soldOut);
    if (purchase.stype == ShopKind::vip) goods = vipOrder(goods);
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
