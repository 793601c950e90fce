#pragma once

#include "message/records.h"

namespace gb {

namespace equipment_status {
enum Code : int32_t { noRoomForYield = 21030007, noMaterial = 21040001, tooFewDiamonds = 21050003 };
}

struct WearRequest {
    static constexpr MsgId msgId = 108001;
    /// The wear position, and the slot of the piece to put there.
    int32_t index = 0;
    int32_t toIndex = 0;
};
BOOST_DESCRIBE_STRUCT(WearRequest, (), (index, toIndex))

struct WearReply : Reply {
    static constexpr MsgId msgId = 508001;
};
BOOST_DESCRIBE_STRUCT(WearReply, (), ())

struct StrengthenRequest {
    static constexpr MsgId msgId = 108002;
    enum Flag : int32_t { once = 1, automatic = 2 };
    int32_t index = 0;
    int32_t flag = once;
};
BOOST_DESCRIBE_STRUCT(StrengthenRequest, (), (index, flag))

struct StrengthenReply : Reply {
    static constexpr MsgId msgId = 508002;
    int32_t index = 0;
    int32_t lvl = 0;
    /// The levels gained in each step, counted from 1.
    IntMap ups;
};
BOOST_DESCRIBE_STRUCT(StrengthenReply, (), (index, lvl, ups))

struct RefineRequest {
    static constexpr MsgId msgId = 108003;
    int32_t index = 0;
    /// The piece that is consumed.
    int32_t toIndex = 0;
};
BOOST_DESCRIBE_STRUCT(RefineRequest, (), (index, toIndex))

struct RefineReply : Reply {
    static constexpr MsgId msgId = 508003;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(RefineReply, (), (index))

/// Five cards or pieces of one quality make one of the next.
struct ComposeRequest {
    static constexpr MsgId msgId = 108004;
    std::vector<int32_t> indexs;
};
BOOST_DESCRIBE_STRUCT(ComposeRequest, (), (indexs))

struct ComposeReply : Reply {
    static constexpr MsgId msgId = 508004;
    /// The product's slot.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ComposeReply, (), (index))

struct PieceRebirthRequest {
    static constexpr MsgId msgId = 108005;
    int32_t index = 0;
    /// 0 one step, 1 all the way.
    int32_t opType = 0;
};
BOOST_DESCRIBE_STRUCT(PieceRebirthRequest, (), (index, opType))

struct PieceRebirthReply : Reply {
    static constexpr MsgId msgId = 508005;
    int32_t index = 0;
    /// The gold paid back.
    int32_t moneyJb = 0;
};
BOOST_DESCRIBE_STRUCT(PieceRebirthReply, (), (index, moneyJb))

/// Breaks a card or a piece down into chests of the quality below.
struct StarDownRequest {
    static constexpr MsgId msgId = 108006;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(StarDownRequest, (), (index))

struct StarDownReply : Reply {
    static constexpr MsgId msgId = 508006;
    std::vector<RewardInfo> awards;
};
BOOST_DESCRIBE_STRUCT(StarDownReply, (), (awards))

}  // namespace gb
