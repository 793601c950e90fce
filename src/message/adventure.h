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

struct AdventureAttackRequest {
    static constexpr MsgId msgId = 112002;
    /// The tickets to spend.
    int32_t atkCount = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureAttackRequest, (), (atkCount))

struct AdventureAttackReply : Reply {
    static constexpr MsgId msgId = 512002;
    int32_t bossId = 0;
    int32_t txCount = 0;
    int32_t lastCount = 0;
    /// The damage of each hit, by its number; above 1 it is critical.
    IntMap isCrits;
    /// What a defeat drops.
    std::vector<RewardInfo> items;
    int32_t exp = 0;
    int32_t money_jb = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureAttackReply, (), (bossId, txCount, lastCount, isCrits, items, exp, money_jb))

}  // namespace gb
