#pragma once

#include "message/records.h"

namespace gb {

namespace status {
/// The item's countdown has not run out, or it is not one that is used.
inline constexpr int32_t cannotUseItem = 21030004;
inline constexpr int32_t warehouseFull = 21030008;
}  // namespace status

struct UseItemRequest {
    static constexpr MsgId msgId = 103002;
    int32_t index = 0;
    int32_t amount = 0;
    int32_t mId = 0;
};
BOOST_DESCRIBE_STRUCT(UseItemRequest, (), (index, amount, mId))

struct UseItemReply : Reply {
    static constexpr MsgId msgId = 503002;
};
BOOST_DESCRIBE_STRUCT(UseItemReply, (), ())

enum class RenameType : int32_t { player = 0, guild = 1 };

/// Spends the rename card in slot `index`. A card whose time has run out is sent with an empty name.
struct RenameRequest {
    static constexpr MsgId msgId = 103005;
    RenameType reqType = RenameType::player;
    std::string name;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(RenameRequest, (), (reqType, name, index))

struct RenameReply : Reply {
    static constexpr MsgId msgId = 503005;
    RenameType reqType = RenameType::player;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(RenameReply, (), (reqType, name))

struct HouseItem {
    int32_t index = 0;
    int32_t mid = 0;
    int32_t amount = 0;
    IntMap propMap;
};
BOOST_DESCRIBE_STRUCT(HouseItem, (), (index, mid, amount, propMap))

/// One page, from 1, of the warehouse's items of a `pack_type`.
struct HousePageRequest {
    static constexpr MsgId msgId = 103010;
    int32_t page = 0;
    int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(HousePageRequest, (), (page, type))

struct HousePageReply : Reply {
    static constexpr MsgId msgId = 503010;
    int32_t page = 0;
    int32_t type = 0;
    /// The records of all kinds that the warehouse holds.
    int32_t houseSize = 0;
    /// Empty past the last page.
    std::vector<HouseItem> houseItems;
};
BOOST_DESCRIBE_STRUCT(HousePageReply, (), (page, type, houseSize, houseItems))

struct HouseTakeRequest {
    static constexpr MsgId msgId = 103011;
    std::vector<int32_t> indexs;
};
BOOST_DESCRIBE_STRUCT(HouseTakeRequest, (), (indexs))

struct HouseTakeReply : Reply {
    static constexpr MsgId msgId = 503011;
};
BOOST_DESCRIBE_STRUCT(HouseTakeReply, (), ())

struct HouseStoreRequest {
    static constexpr MsgId msgId = 103012;
    std::vector<int32_t> indexs;
};
BOOST_DESCRIBE_STRUCT(HouseStoreRequest, (), (indexs))

struct HouseStoreReply : Reply {
    static constexpr MsgId msgId = 503012;
};
BOOST_DESCRIBE_STRUCT(HouseStoreReply, (), ())

/// Buys an item at the price in its own row.
struct BuyItemRequest {
    static constexpr MsgId msgId = 104006;
    int32_t amount = 0;
    int32_t mId = 0;
};
BOOST_DESCRIBE_STRUCT(BuyItemRequest, (), (amount, mId))

struct BuyItemReply : Reply {
    static constexpr MsgId msgId = 504006;
};
BOOST_DESCRIBE_STRUCT(BuyItemReply, (), ())

struct CastCrystalRequest {
    static constexpr MsgId msgId = 108007;
    int32_t compoundId = 0;
    std::vector<int32_t> itemIds;
};
BOOST_DESCRIBE_STRUCT(CastCrystalRequest, (), (compoundId, itemIds))

struct CastCrystalReply : Reply {
    static constexpr MsgId msgId = 508007;
    /// The slot of the new crystal.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(CastCrystalReply, (), (index))

}  // namespace gb
