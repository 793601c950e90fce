#pragma once

#include "message/records.h"

namespace gb {

/// The shops that share these messages. The first three are also pages of the shop screen.
enum class ShopKind : int32_t { all = 0, mystery = 1, items = 2, vip = 3, points = 4 };
enum class ShopRefresh : int32_t { free = 1, diamonds = 2, item = 3 };

namespace goods_property {
enum Id : int32_t {
    moneyType = 40101,
    price = 40102,
    purchasesLeft = 40103,
    /// The percentage of the full price that is asked.
    discount = 40104,
    state = 40105,
    contributionPrice = 40106,
    diamondPrice = 40107,
};
}

namespace goods_state {
enum Value : int32_t { unavailable = 0, available = 1, soldOut = 2 };
}

namespace shop_status {
enum Code : int32_t {
    refreshedByTime = 21050001,
    noRefreshItem = 21050002,
    noDiamonds = 21050003,
    noRefreshesLeft = 21050005,
};
}

/// The money type of the point shop's prices.
inline constexpr int32_t activityCoinType = 6;
inline constexpr int32_t shopRefreshItem = 221015101;

struct GoodsInfo {
    /// Its number within its shop.
    int32_t index = 0;
    int32_t mId = 0;
    /// The stock; below 0 there is no limit.
    int32_t amount = 0;
    int32_t seq = 0;
    PropertyList propertys;

    int32_t get(goods_property::Id id, int32_t absent = 0) const;
    void set(goods_property::Id id, int32_t value);
    /// The price before the discount; nothing without one.
    std::optional<int64_t> fullPrice() const;
};
BOOST_DESCRIBE_STRUCT(GoodsInfo, (), (index, mId, amount, seq, propertys))

using GoodsList = std::vector<GoodsInfo>;

struct ShopRequest {
    static constexpr MsgId msgId = 105001;
    ShopKind stype = ShopKind::all;
};
BOOST_DESCRIBE_STRUCT(ShopRequest, (), (stype))

struct ShopReply : Reply {
    static constexpr MsgId msgId = 505001;
    GoodsList smItems;
    GoodsList items;
    GoodsList vipItems;
    GoodsList hyItems;
    /// Seconds until the next free refresh.
    int32_t lastTime = 0;
    /// The paid refreshes made today.
    int32_t todayCount = 0;
};
BOOST_DESCRIBE_STRUCT(ShopReply, (), (smItems, items, vipItems, hyItems, lastTime, todayCount))

struct PurchaseRequest {
    static constexpr MsgId msgId = 105002;
    ShopKind stype = ShopKind::all;
    int32_t index = 0;
    int32_t mId = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseRequest, (), (stype, index, mId, amount))

/// A purchase in the cross-coin shop, by the row of its goods.
struct SoulPurchaseRequest {
    static constexpr MsgId msgId = 105005;
    int32_t itemId = 0;
};
BOOST_DESCRIBE_STRUCT(SoulPurchaseRequest, (), (itemId))

struct SoulPurchaseReply : Reply {
    static constexpr MsgId msgId = 505005;
};
BOOST_DESCRIBE_STRUCT(SoulPurchaseReply, (), ())

struct PurchaseReply : Reply {
    static constexpr MsgId msgId = 505002;
};
BOOST_DESCRIBE_STRUCT(PurchaseReply, (), ())

struct ShopRefreshRequest {
    static constexpr MsgId msgId = 105003;
    ShopRefresh mType = ShopRefresh::free;
};
BOOST_DESCRIBE_STRUCT(ShopRefreshRequest, (), (mType))

struct ShopRefreshReply : Reply {
    static constexpr MsgId msgId = 505003;
    GoodsList smItems;
    int32_t lastTime = 0;
    int32_t todayCount = 0;
};
BOOST_DESCRIBE_STRUCT(ShopRefreshReply, (), (smItems, lastTime, todayCount))

struct PointShopRefreshRequest {
    static constexpr MsgId msgId = 105004;
    ShopRefresh mType = ShopRefresh::free;
};
BOOST_DESCRIBE_STRUCT(PointShopRefreshRequest, (), (mType))

struct PointShopReply : Reply {
    static constexpr MsgId msgId = 505004;
    GoodsList hyItems;
    int32_t lastTime = 0;
    int32_t todayCount = 0;
};
BOOST_DESCRIBE_STRUCT(PointShopReply, (), (hyItems, lastTime, todayCount))

// The points shop.

struct IntegralCountsRequest {
    static constexpr MsgId msgId = 105007;
};
BOOST_DESCRIBE_STRUCT(IntegralCountsRequest, (), ())

struct IntegralCountsReply : Reply {
    static constexpr MsgId msgId = 505007;
    /// Entry k counts the purchases of the row whose id is k.
    std::vector<int32_t> itemCountList;
};
BOOST_DESCRIBE_STRUCT(IntegralCountsReply, (), (itemCountList))

struct IntegralPurchaseRequest {
    static constexpr MsgId msgId = 105006;
    int32_t indexId = 0;
};
BOOST_DESCRIBE_STRUCT(IntegralPurchaseRequest, (), (indexId))

struct IntegralPurchaseReply : Reply {
    static constexpr MsgId msgId = 505006;
    int32_t indexId = 0;
    /// The row's purchases, this one included.
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(IntegralPurchaseReply, (), (indexId, count))

}  // namespace gb
