#pragma once

#include "message/types.h"

namespace gb {

/// Binds a new connection to the role that logged in before. A good one gets no reply.
struct ResumeRequest {
    static constexpr MsgId msgId = 101003;
    std::string loginSign;
};
BOOST_DESCRIBE_STRUCT(ResumeRequest, (), (loginSign))

/// A line of the debug console.
struct CommandRequest {
    static constexpr MsgId msgId = 101901;
    std::string cmdStr;
};
BOOST_DESCRIBE_STRUCT(CommandRequest, (), (cmdStr))

struct CommandReply : Reply {
    static constexpr MsgId msgId = 501901;
};
BOOST_DESCRIBE_STRUCT(CommandReply, (), ())

struct HeartbeatRequest {
    static constexpr MsgId msgId = 101902;
};
BOOST_DESCRIBE_STRUCT(HeartbeatRequest, (), ())

struct HeartbeatReply : Reply {
    static constexpr MsgId msgId = 501902;
    int32_t serverTime = 0;
};
BOOST_DESCRIBE_STRUCT(HeartbeatReply, (), (serverTime))

/// With a status it ends the connection; without one, `errorId` names a tip.
struct ErrorPush : Reply {
    static constexpr MsgId msgId = 800001;
    int32_t errorId = 0;
};
BOOST_DESCRIBE_STRUCT(ErrorPush, (), (errorId))

}  // namespace gb
