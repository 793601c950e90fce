/*
 * Lists and sells the goods of four shops. The item and vip shops are rebuilt from their tables
 * for each request, while the mystery and point shelves are kept in the role's state and restocked
 * when a request finds their countdown at zero. A purchase names a good by index and item id and
 * goes through sell, whichever shop it is for. Handlers change stock and counters before they
 * charge, and count on the role being put back when a later step refuses.
 */
#include "message/shop.h"

#include "conf/item.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "conf/task/shop.h"
#include "devserver/chance.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"

namespace gb::dev {
namespace {

using namespace goods_property;

/// The rows of shop_global that only the server reads.
enum Setting { refreshSeconds = 1, discountPercent = 5, refreshPrice = 6, refreshesADay = 8 };

constexpr int shelfSize = 8;

/// Goods that change every few hours.
struct Shelf {
    GoodsList goods;
    // Starts at 0, so a new player's shelf is already due and is stocked at the first look.
    int64_t dueAt = 0;

    int secondsLeft() const { return int(std::max<int64_t>(dueAt - wallClock().now(), 0)); }
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (goods, dueAt))

struct ShopShelves {
    Shelf mystery;
    Shelf points;
    // Row ids of the vip goods already bought. They are in the lasting state, unlike the refresh
    // counts, so each row sells once.
    std::vector<int> vipBought;
};
BOOST_DESCRIBE_STRUCT(ShopShelves, (), (mystery, points, vipBought))

struct ShopRefreshes {
    int mystery = 0;
    int points = 0;
};
BOOST_DESCRIBE_STRUCT(ShopRefreshes, (), (mystery, points))

int setting(Setting id) {
    return conf().Shop->getValue(id).whole();
}

GoodsInfo offer(int index, int mId, int stock, int currency, int cost) {
    return {index, mId, stock, 0, {{moneyType, currency}, {price, cost}, {state, goods_state::available}}};
}

// The index fixes everything but the item itself. Qualities run 4, 5, 3 and repeat, and places 7
// and 8, past the six kinds, hold props.
GoodsInfo mysteryOffer(int index) {
    constexpr int props[] = {221011009, 221033001, 221033002, 221063001};
    const int quality = 3 + index % 3;
    constexpr int kinds[] = {pack_type::SPRITE,    pack_type::SPRITE, pack_type::SPRITE,
                             pack_type::EQUIPMENT, pack_type::RUNE,   pack_type::RUNE};
    const bool isProp = index > std::ssize(kinds);
    const int mId = isProp ? rng().pick(props) : anyItem(kinds[index - 1], quality);
    // The shift applies last, so worth grows fourfold with each quality: 20, 80, 320. Place 1 thus
    // costs 400 badges, place 2 costs 320 diamonds and place 3 costs 8000 gold.
    const int worth = isProp ? 10 * quality : 20 << 2 * (quality - 3);
    if (quality == 3) return offer(index, mId, 1, int(Currency::gold), worth * 400);
    return index % 2 ? offer(index, mId, 1, int(Currency::badges), worth * 5)
                     : offer(index, mId, 1, int(Currency::diamonds), worth);
}

GoodsInfo pointOffer(int index) {
    // Each place is drawn on its own by weight, so a row can appear twice on a shelf. The index
    // then tells the two apart.
    const PointGoodsRow& row = weightedChoice(conf().Shop->getHyShopItems(), &PointGoodsRow::gailv);
    return offer(index, row.mid, row.amount, row.money_type, row.money_price);
}

/// A paid refresh leaves the free one's countdown running.
void restock(Shelf& shelf, GoodsInfo (*makeOffer)(int index)) {
    shelf.goods.clear();
    for (int index = 1; index <= shelfSize; ++index) shelf.goods.push_back(makeOffer(index));
    GoodsInfo& bargain = rng().pick(shelf.goods);
    bargain.set(discount, setting(discountPercent));
    // Whole-number arithmetic, rounded down: at a setting of 80, a price of 8000 becomes 6400.
    bargain.set(price, bargain.get(price) * setting(discountPercent) / 100);
    if (shelf.secondsLeft() == 0) shelf.dueAt = wallClock().now() + setting(refreshSeconds);
}

Shelf& freshShelf(Role& role, ShopKind kind) {
    const bool mystery = kind == ShopKind::mystery;
    Shelf& shelf = mystery ? role.state<ShopShelves>().mystery : role.state<ShopShelves>().points;
    // No timer restocks a shelf. This check does it on demand, so whatever shows a shelf has to
    // come through here first.
    if (shelf.secondsLeft() == 0) restock(shelf, mystery ? mysteryOffer : pointOffer);
    return shelf;
}

GoodsList fixedGoods(Role& role, ShopKind kind) {
    const auto& bought = role.state<ShopShelves>().vipBought;
    GoodsList goods;
    for (const ShopGoodsRow& row :
         Table<ShopGoodsRow>(kind == ShopKind::vip ? "shop_vip_item" : "shop_item")) {
        // Buying searches this same list, so leaving a row out here also bars its purchase.
        if (kind == ShopKind::vip && (row.vip > role.vip() || std::ranges::count(bought, row.id))) continue;
        goods.push_back(offer(row.id, row.mid, row.amount, row.money_type, row.money_price));
    }
    return goods;
}

ShopReply sendGoods(Role& role, const ShopRequest& request) {
    const ShopRefreshes& made = role.today<ShopRefreshes>();
    switch (request.stype) {
        case ShopKind::items: return {.items = fixedGoods(role, request.stype)};
        case ShopKind::vip: return {.vipItems = fixedGoods(role, request.stype)};
        case ShopKind::mystery: {
            const Shelf& shelf = freshShelf(role, request.stype);
            return {.smItems = shelf.goods, .lastTime = shelf.secondsLeft(), .todayCount = made.mystery};
        }
        case ShopKind::points: {
            const Shelf& shelf = freshShelf(role, request.stype);
            return {.hyItems = shelf.goods, .lastTime = shelf.secondsLeft(), .todayCount = made.points};
        }
        default: refuse();
    }
}

void sell(Role& role, GoodsList& goods, const PurchaseRequest& request) {
    constexpr int mostAtOnce = 99;
    const auto good = std::ranges::find(goods, request.index, &GoodsInfo::index);
    // The item id must match as well as the index, so a request made from an outdated shelf does
    // not buy whatever now stands in that place.
    require(good != goods.end() && good->mId == request.mId && request.amount >= 1 &&
            request.amount <= mostAtOnce);
    // A negative stock has no limit and is never lowered. A stock of 0 is sold out, because at
    // least 1 is asked for.
    require(good->amount < 0 || good->amount >= request.amount, status::purchaseLimit);
    if (good->amount > 0) good->amount -= request.amount;
    const int type = good->get(moneyType);
    const Currency currency = type == activityCoinType ? Currency::activityCoins : Currency(type);
    // Widened before multiplying, since up to 99 times the price may not fit in an int.
    role.spend(currency, int64_t{good->get(price)} * request.amount,
               currency == Currency::diamonds ? int32_t{shop_status::noDiamonds} : status::ok);
    role.grant(good->mId, request.amount);
}

PurchaseReply buy(Role& role, const PurchaseRequest& request) {
    ShopShelves& shelves = role.state<ShopShelves>();
    if (request.stype == ShopKind::mystery || request.stype == ShopKind::points) {
        // The stored shelf is passed itself, so its stock goes down for good. It is not restocked
        // first: the player buys from the shelf last shown, even when its countdown has run out.
        sell(role, (request.stype == ShopKind::mystery ? shelves.mystery : shelves.points).goods, request);
    } else {
        require(request.stype == ShopKind::items || request.stype == ShopKind::vip);
        // A temporary list, so a row's stock limits one purchase and is whole again at the next.
        GoodsList goods = fixedGoods(role, request.stype);
        sell(role, goods, request);
        if (request.stype == ShopKind::vip) shelves.vipBought.push_back(request.index);
    }
    return {};
}

ShopRefreshReply refreshMystery(Role& role, const ShopRefreshRequest& request) {
    // Read before freshShelf, which restocks a due shelf and starts its countdown anew.
    const bool wasDue = role.state<ShopShelves>().mystery.secondsLeft() == 0;
    Shelf& shelf = freshShelf(role, ShopKind::mystery);
    int& made = role.today<ShopRefreshes>().mystery;
    const bool paid = request.mType != ShopRefresh::free;
    // When time alone has just restocked the shelf, a paid request is neither charged nor counted,
    // and the reply says so by its status.
    if (paid && !wasDue) {
        require(++made <= setting(refreshesADay), shop_status::noRefreshesLeft);
        request.mType == ShopRefresh::item
            ? role.spend(shopRefreshItem, 1, shop_status::noRefreshItem)
            : role.spend(Currency::diamonds, setting(refreshPrice), shop_status::noDiamonds);
        restock(shelf, mysteryOffer);
    }
    return {{paid && wasDue ? int32_t{shop_status::refreshedByTime} : status::ok},
            shelf.goods,
            shelf.secondsLeft(),
            made};
}

PointShopReply refreshPoints(Role& role, const PointShopRefreshRequest& request) {
    Shelf& shelf = freshShelf(role, ShopKind::points);
    int& made = role.today<ShopRefreshes>().points;
    if (request.mType != ShopRefresh::free) {
        // The count goes up first, as the price is looked up by the number of this refresh: the
        // first of the day takes entry 1.
        role.spend(Currency::diamonds,
                   conf().Shop->getValue(shop_setting::hy_ref_cost).atOrLast(++made).whole());
        restock(shelf, pointOffer);
    }
    return {.hyItems = shelf.goods, .lastTime = shelf.secondsLeft(), .todayCount = made};
}

}  // namespace

void installShop(Rules& rules) {
    rules.on(sendGoods);
    rules.on(buy);
    rules.on(refreshMystery);
    rules.on(refreshPoints);
}

}  // namespace gb::dev
