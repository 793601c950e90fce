#pragma once

#include "message/records.h"

namespace gb {

// Egg hatching: one of four eggs hatches at a time, and is then collected for its rewards.

/// What the info and the start replies say of the egg.
namespace hatch_state {
enum State : int32_t {
    idle = 0,
    hatching = 1,
    /// Hatched, waiting to be collected.
    hatched = 2,
};
}

/// The egg's state, in the info and the start replies.
struct HatchRecord {
    /// The egg concerned, 1 to 4.
    int32_t eggId = 0;
    int32_t state = hatch_state::idle;
    /// Seconds until it hatches, while hatching.
    int32_t finishTime = 0;
    /// Not 0 once the double reward is earned.
    int32_t doubleReward = 0;
};
BOOST_DESCRIBE_STRUCT(HatchRecord, (), (eggId, state, finishTime, doubleReward))

struct HatchInfoRequest {
    static constexpr MsgId msgId = 116164;
};
BOOST_DESCRIBE_STRUCT(HatchInfoRequest, (), ())

struct HatchInfoReply : Reply, HatchRecord {
    static constexpr MsgId msgId = 516164;
};
BOOST_DESCRIBE_STRUCT(HatchInfoReply, (HatchRecord), ())

struct HatchStartRequest {
    static constexpr MsgId msgId = 116165;
    int32_t eggId = 0;
};
BOOST_DESCRIBE_STRUCT(HatchStartRequest, (), (eggId))

struct HatchStartReply : Reply, HatchRecord {
    static constexpr MsgId msgId = 516165;
};
BOOST_DESCRIBE_STRUCT(HatchStartReply, (HatchRecord), ())

struct HatchCollectRequest {
    static constexpr MsgId msgId = 116166;
    int32_t eggId = 0;
};
BOOST_DESCRIBE_STRUCT(HatchCollectRequest, (), (eggId))

struct HatchCollectReply : Reply {
    static constexpr MsgId msgId = 516166;
    /// Each "itemId_amount".
    std::vector<std::string> itemList;
    int32_t doubleReward = 0;
};
BOOST_DESCRIBE_STRUCT(HatchCollectReply, (), (itemList, doubleReward))

}  // namespace gb
