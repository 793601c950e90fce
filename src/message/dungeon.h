#pragma once

#include "message/types.h"

namespace gb {

/// A daily dungeon that is open today.
struct OpenDungeon {
    int32_t fbType = 0;
    /// Tries used today, and tries bought.
    int32_t playCount = 0;
    int32_t vipBuyCount = 0;
    /// The highest level that the player may challenge.
    int32_t difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(OpenDungeon, (), (fbType, playCount, vipBuyCount, difficulty))

struct DungeonStateRequest {
    static constexpr MsgId msgId = 121001;
};
BOOST_DESCRIBE_STRUCT(DungeonStateRequest, (), ())

struct DungeonStateReply : Reply {
    static constexpr MsgId msgId = 521001;
    std::vector<OpenDungeon> openFuben;
    int32_t time = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonStateReply, (), (openFuben, time))

struct BuyDungeonTryRequest {
    static constexpr MsgId msgId = 121002;
    int32_t fbType = 0;
};
BOOST_DESCRIBE_STRUCT(BuyDungeonTryRequest, (), (fbType))

struct BuyDungeonTryReply : Reply {
    static constexpr MsgId msgId = 521002;
    int32_t vipBuyCount = 0;
};
BOOST_DESCRIBE_STRUCT(BuyDungeonTryReply, (), (vipBuyCount))

}  // namespace gb
