#pragma once

#include "message/types.h"

namespace gb {

/// Tells the server the furthest step of the guide. It has no reply.
struct GuideStepRequest {
    static constexpr MsgId msgId = 101010;
    int32_t guideId = 0;
};
BOOST_DESCRIBE_STRUCT(GuideStepRequest, (), (guideId))

}  // namespace gb
