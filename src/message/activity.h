#pragma once

#include "message/types.h"

namespace gb {

struct ActivitySwitchRequest {
    static constexpr MsgId msgId = 116071;
    /// 1 the main hub, 2 login, 3 the limited hub, 6 that hub at the daily single recharge.
    int32_t actType = 0;
};
BOOST_DESCRIBE_STRUCT(ActivitySwitchRequest, (), (actType))

struct ActivitySwitchReply : Reply {
    static constexpr MsgId msgId = 516071;
    /// By activity id: 1 open, 2 closed, 0 as the table says.
    IntMap acts;
};
BOOST_DESCRIBE_STRUCT(ActivitySwitchReply, (), (acts))

}  // namespace gb
