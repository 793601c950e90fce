#pragma once

#include "message/records.h"

namespace gb {

struct DrawRequest {
    static constexpr MsgId msgId = 106001;
    /// The kind of draw. 0 only asks for the state.
    int32_t ctype = 0;
};
BOOST_DESCRIBE_STRUCT(DrawRequest, (), (ctype))

struct DrawReply : Reply {
    static constexpr MsgId msgId = 506001;
    /// Seconds until the single diamond draw is free again.
    int32_t lastTime = 0;
    /// The count on the single diamond draw's button.
    int32_t bdCount = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(DrawReply, (), (lastTime, bdCount, items))

}  // namespace gb
