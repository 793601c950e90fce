#pragma once

#include "message/records.h"

namespace gb {

enum class PackOp : int32_t { add = 0, reduce = 1 };

struct PropertyPush : Reply {
    static constexpr MsgId msgId = 801001;
    PropertyList property;
};
BOOST_DESCRIBE_STRUCT(PropertyPush, (), (property))

struct MoneyPush : Reply {
    static constexpr MsgId msgId = 801002;
    Money money;
};
BOOST_DESCRIBE_STRUCT(MoneyPush, (), (money))

/// Amounts are totals, and 0 empties the slot. Only a material's amount is a change, signed by `opType`.
struct PackChange {
    PackOp opType = PackOp::add;
    std::vector<ItemInfo> itemBaseInfo;
};
BOOST_DESCRIBE_STRUCT(PackChange, (), (opType, itemBaseInfo))

struct PackPush : Reply {
    static constexpr MsgId msgId = 803001;
    PackChange packInfo;
    /// Always empty.
    std::vector<ItemInfo> equipInfo;
};
BOOST_DESCRIBE_STRUCT(PackPush, (), (packInfo, equipInfo))

/// What a chest held.
struct ChestPush : Reply {
    static constexpr MsgId msgId = 803002;
    std::vector<ItemInfo> itemInfo;
};
BOOST_DESCRIBE_STRUCT(ChestPush, (), (itemInfo))

/// Buys units of a counter, which `stype` names by its property id.
struct BuyCountRequest {
    static constexpr MsgId msgId = 101005;
    int32_t stype = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(BuyCountRequest, (), (stype, count))

struct BuyCountReply : Reply {
    static constexpr MsgId msgId = 501005;
    int32_t stype = 0;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(BuyCountReply, (), (stype, count))

struct PurchasesRequest {
    static constexpr MsgId msgId = 101006;
    int32_t stype = 0;
};
BOOST_DESCRIBE_STRUCT(PurchasesRequest, (), (stype))

/// Today's purchases, in units of the counter.
struct PurchasesReply : Reply {
    static constexpr MsgId msgId = 501006;
    /// Left.
    int32_t count = 0;
    /// Made.
    int32_t buyCount = 0;
};
BOOST_DESCRIBE_STRUCT(PurchasesReply, (), (count, buyCount))

struct RoleInfoRequest {
    static constexpr MsgId msgId = 101009;
};
BOOST_DESCRIBE_STRUCT(RoleInfoRequest, (), ())

struct RoleInfoReply : Reply {
    static constexpr MsgId msgId = 501009;
    RoleInfo roleInfo;
};
BOOST_DESCRIBE_STRUCT(RoleInfoReply, (), (roleInfo))

struct MaterialsRequest {
    static constexpr MsgId msgId = 103006;
    int32_t pageType = 0;
};
BOOST_DESCRIBE_STRUCT(MaterialsRequest, (), (pageType))

struct MaterialsReply : Reply {
    static constexpr MsgId msgId = 503006;
    std::vector<ItemInfo> caliaoInfo;
};
BOOST_DESCRIBE_STRUCT(MaterialsReply, (), (caliaoInfo))

}  // namespace gb
