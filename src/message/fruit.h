#pragma once

#include "message/types.h"

// The fruit tree of each battle slot. In a `fruitMap` a hole is 0 when open, above 0 when composed, and
// absent when locked.

namespace gb {

struct FruitPageRequest {
    static constexpr MsgId msgId = 125001;
    /// The battle slot.
    int32_t fIndex = 0;
    int32_t pageType = 0;
};
BOOST_DESCRIBE_STRUCT(FruitPageRequest, (), (fIndex, pageType))

struct FruitPageReply : Reply {
    static constexpr MsgId msgId = 525001;
    int32_t pageType = 0;
    /// The page's bonus, and its progress in percent.
    int32_t atk = 0;
    int32_t schedule = 0;
    IntMap fruitMap;
    /// By page: the holes that can be composed now.
    IntMap redMap;
};
BOOST_DESCRIBE_STRUCT(FruitPageReply, (), (pageType, atk, schedule, fruitMap, redMap))

struct FruitComposeRequest {
    static constexpr MsgId msgId = 125002;
    int32_t fruitHoleId = 0;
    /// The battle slot.
    int32_t fightSeq = 0;
};
BOOST_DESCRIBE_STRUCT(FruitComposeRequest, (), (fruitHoleId, fightSeq))

struct FruitComposeReply : Reply {
    static constexpr MsgId msgId = 525002;
    int32_t atk = 0;
    int32_t schedule = 0;
    IntMap fruitMap;
    int32_t pageRed = 0;
};
BOOST_DESCRIBE_STRUCT(FruitComposeReply, (), (atk, schedule, fruitMap, pageRed))

struct SellMaterialRequest {
    static constexpr MsgId msgId = 125003;
    int32_t index = 0;
    int32_t num = 0;
};
BOOST_DESCRIBE_STRUCT(SellMaterialRequest, (), (index, num))

struct SellMaterialReply : Reply {
    static constexpr MsgId msgId = 525003;
};
BOOST_DESCRIBE_STRUCT(SellMaterialReply, (), ())

}  // namespace gb
