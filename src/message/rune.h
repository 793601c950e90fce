#pragma once

#include "message/records.h"

namespace gb {

enum class RuneMove : int32_t { wear = 1, takeOff = 2, replace = 3 };

namespace rune_status {
enum Code : int32_t { atTopLevel = 21400004, attributeWorn = 21400005, slotLocked = 21400006 };
}

inline constexpr size_t mostRunesFed = 5;

struct RuneWearRequest {
    static constexpr MsgId msgId = 120201;
    RuneMove opType = RuneMove::wear;
    /// The wear index.
    int32_t index = 0;
    /// The rune of the bag that goes there; -1 for none.
    int32_t toIndex = -1;
};
BOOST_DESCRIBE_STRUCT(RuneWearRequest, (), (opType, index, toIndex))

/// An amount of 0 says that the rune has left its index.
struct RuneChanges {
    std::vector<ItemInfo> itemBaseInfo;
};
BOOST_DESCRIBE_STRUCT(RuneChanges, (), (itemBaseInfo))

struct RuneWearReply : Reply {
    static constexpr MsgId msgId = 520201;
    std::vector<RuneChanges> changeInfos;
};
BOOST_DESCRIBE_STRUCT(RuneWearReply, (), (changeInfos))

struct RuneFeedRequest {
    static constexpr MsgId msgId = 120203;
    /// The index of the rune that grows, and then those of the runes that it is fed.
    std::vector<int32_t> items;
};
BOOST_DESCRIBE_STRUCT(RuneFeedRequest, (), (items))

struct RuneFeedReply : Reply {
    static constexpr MsgId msgId = 520203;
    int32_t lev = 0;
    /// Towards the next level.
    int32_t extExp = 0;
};
BOOST_DESCRIBE_STRUCT(RuneFeedReply, (), (lev, extExp))

}  // namespace gb
