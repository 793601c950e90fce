#pragma once

#include "message/records.h"

namespace gb {

namespace formation_status {
enum Code : int32_t { lastCard = 21040020, kindTaken = 21040021, seatLocked = 21040022 };
}

enum class LineupOp : int32_t {
    /// `toIndex` is a place on the grid.
    putAtPlace = 1,
    move = 2,
    takeOff = 12,
    /// `toIndex` is a seat.
    putInSeat = 11,
    replace = 13,
};

struct LineupRequest {
    static constexpr MsgId msgId = 104007;
    int32_t toIndex = 0;
    int32_t index = 0;
    int32_t mid = 0;
    LineupOp opType{};
};
BOOST_DESCRIBE_STRUCT(LineupRequest, (), (toIndex, index, mid, opType))

/// The changed cards come in the bag push, before or after it.
struct LineupReply : Reply {
    static constexpr MsgId msgId = 504007;
};
BOOST_DESCRIBE_STRUCT(LineupReply, (), ())

enum class PartnerOp : int32_t { put = 1, replace = 2, takeOff = 3 };

struct PartnerRequest {
    static constexpr MsgId msgId = 104008;
    int32_t xhbIndex = 0;
    int32_t packIndex = 0;
    PartnerOp opType{};
};
BOOST_DESCRIBE_STRUCT(PartnerRequest, (), (xhbIndex, packIndex, opType))

/// Follows the bag push.
struct PartnerReply : Reply {
    static constexpr MsgId msgId = 504008;
};
BOOST_DESCRIBE_STRUCT(PartnerReply, (), ())

/// Asks for one seat of another player's lineup.
struct OtherSeatRequest {
    static constexpr MsgId msgId = 101202;
    int32_t fIndex = 0;
    Id64 roleId;
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(OtherSeatRequest, (), (fIndex, roleId, reqType))

struct OtherSeatReply : Reply {
    static constexpr MsgId msgId = 501202;
    ItemInfo cardInfo;
    std::vector<ItemInfo> equipInfos;
    std::vector<ItemInfo> fwInfos;
};
BOOST_DESCRIBE_STRUCT(OtherSeatReply, (), (cardInfo, equipInfos, fwInfos))

}  // namespace gb
