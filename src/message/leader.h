/*
 * Carries two level-raising features between client and server: a request loads the current
 * levels, a step request raises one, and training adds a reset. Each reply's id is its request's
 * plus 400000, as with 129001 and 529001. Requests hold plain numbers only, because the packet
 * writer refuses maps in a request.
 */
#pragma once

#include "message/types.h"

namespace gb {

namespace leader_status {
// Unscoped, so a code converts by itself to the int32_t status that a frame carries.
enum Code : int32_t { atTopLevel = 21800001, parentTooLow = 21800002 };
}

struct InheritingRequest {
    static constexpr MsgId msgId = 129001;
    int32_t xqjType = 0;
};
BOOST_DESCRIBE_STRUCT(InheritingRequest, (), (xqjType))

struct InheritingReply : Reply {
    static constexpr MsgId msgId = 529001;
    int32_t xqjType = 0;
    /// Levels by attribute.
    IntMap signMap;
};
BOOST_DESCRIBE_STRUCT(InheritingReply, (), (xqjType, signMap))

struct InheritingStepRequest {
    static constexpr MsgId msgId = 129002;
    /// See `xqjLineKey`.
    int32_t upType = 0;
};
BOOST_DESCRIBE_STRUCT(InheritingStepRequest, (), (upType))

struct InheritingStepReply : Reply {
    static constexpr MsgId msgId = 529002;
    // The reply does not repeat `upType`, so the receiver must remember what it asked for.
    IntMap signMap;
};
BOOST_DESCRIBE_STRUCT(InheritingStepReply, (), (signMap))

struct TrainingTreeRequest {
    static constexpr MsgId msgId = 129101;
    int32_t trainType = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingTreeRequest, (), (trainType))

struct TrainingTreeReply : Reply {
    static constexpr MsgId msgId = 529101;
    int32_t trainType = 0;
    /// Levels by node.
    IntMap levMap;
    /// The resets made so far.
    int32_t czCount = 0;
    /// Data sources spent since the last one.
    int32_t costSjySum = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingTreeReply, (), (trainType, levMap, czCount, costSjySum))

struct TrainingStepRequest {
    static constexpr MsgId msgId = 129102;
    int32_t upId = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingStepRequest, (), (upId))

struct TrainingStepReply : Reply {
    static constexpr MsgId msgId = 529102;
    IntMap levMap;
};
BOOST_DESCRIBE_STRUCT(TrainingStepReply, (), (levMap))

struct TrainingResetRequest {
    static constexpr MsgId msgId = 129103;
};
BOOST_DESCRIBE_STRUCT(TrainingResetRequest, (), ())

struct TrainingResetReply : Reply {
    static constexpr MsgId msgId = 529103;
    // The reply brings neither `levMap` nor `costSjySum`, so copies of those stay as they were
    // unless changed separately.
    int32_t czCount = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingResetReply, (), (czCount))

}  // namespace gb
