#pragma once

#include "message/records.h"

namespace gb {

// The meal-time stamina: one portion in each of the day's meal windows.

struct MealStateRequest {
    static constexpr MsgId msgId = 116031;
};
BOOST_DESCRIBE_STRUCT(MealStateRequest, (), ())

struct MealStateReply : Reply {
    static constexpr MsgId msgId = 516031;
    /// 1 while the portion can be collected.
    int32_t isGet = 0;
    /// Seconds until the screen asks again.
    int32_t lastTime = 0;
    /// The window to show, written out.
    std::string timeTips;
};
BOOST_DESCRIBE_STRUCT(MealStateReply, (), (isGet, lastTime, timeTips))

struct MealCollectRequest {
    static constexpr MsgId msgId = 116032;
};
BOOST_DESCRIBE_STRUCT(MealCollectRequest, (), ())

struct MealCollectReply : Reply {
    static constexpr MsgId msgId = 516032;
    /// The stamina gained.
    int32_t pointValue = 0;
    std::string timeTips;
};
BOOST_DESCRIBE_STRUCT(MealCollectReply, (), (pointValue, timeTips))

}  // namespace gb
