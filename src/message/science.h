#pragma once

#include "message/records.h"

// The science core: a board of four stars, whose slots are fed with spare cards.

namespace gb {

struct ScienceStateRequest {
    static constexpr MsgId msgId = 127001;
};
BOOST_DESCRIBE_STRUCT(ScienceStateRequest, (), ())

struct ScienceStateReply : Reply {
    static constexpr MsgId msgId = 527001;
    /// By card item: the slots filled, or 5 once its box has been claimed.
    IntMap allStep;
    /// By star: its experience, and above 0 once its box has been claimed.
    IntMap starExp;
    IntMap starSign;
};
BOOST_DESCRIBE_STRUCT(ScienceStateReply, (), (allStep, starExp, starSign))

struct ScienceFeedRequest {
    static constexpr MsgId msgId = 127002;
    int32_t mid = 0;
    int32_t packIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceFeedRequest, (), (mid, packIndex))

struct ScienceFeedReply : Reply {
    static constexpr MsgId msgId = 527002;
    int32_t mid = 0;
    int32_t step = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceFeedReply, (), (mid, step))

struct ScienceCardBoxRequest {
    static constexpr MsgId msgId = 127003;
    int32_t mid = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceCardBoxRequest, (), (mid))

struct ScienceCardBoxReply : Reply {
    static constexpr MsgId msgId = 527003;
    std::vector<ItemInfo> items;
    int32_t mid = 0;
    int32_t step = 0;
    int32_t starIndex = 0;
    int32_t starExp = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceCardBoxReply, (), (items, mid, step, starIndex, starExp))

struct ScienceTakeOutRequest {
    static constexpr MsgId msgId = 127004;
    int32_t mid = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceTakeOutRequest, (), (mid))

struct ScienceTakeOutReply : Reply {
    static constexpr MsgId msgId = 527004;
    int32_t mid = 0;
    int32_t step = 0;
    std::vector<ItemInfo> items;
};
BOOST_DESCRIBE_STRUCT(ScienceTakeOutReply, (), (mid, step, items))

struct ScienceStarBoxRequest {
    static constexpr MsgId msgId = 127005;
    int32_t starIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceStarBoxRequest, (), (starIndex))

struct ScienceStarBoxReply : Reply {
    static constexpr MsgId msgId = 527005;
    std::vector<ItemInfo> items;
    int32_t starIndex = 0;
    int32_t awardSign = 0;
};
BOOST_DESCRIBE_STRUCT(ScienceStarBoxReply, (), (items, starIndex, awardSign))

}  // namespace gb
