#pragma once

#include "message/records.h"

namespace gb {

struct AdventureStateRequest {
    static constexpr MsgId msgId = 112001;
};
BOOST_DESCRIBE_STRUCT(AdventureStateRequest, (), ())

struct AdventureStateReply : Reply {
    static constexpr MsgId msgId = 512001;
    int32_t bossId = 0;
    /// The boss's hit points.
    int32_t txCount = 0;
    /// Tickets.
    int32_t lastCount = 0;
    /// Seconds to the next ticket.
    int32_t lastTime = 0;
    /// Seconds per ticket.
    int32_t countTime = 0;
    int32_t canBuyCount = 0;
    /// The most tickets that come by themselves.
    int32_t maxTxCount = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureStateReply, (),
                      (bossId, txCount, lastCount, lastTime, countTime, canBuyCount, maxTxCount))

}  // namespace gb
