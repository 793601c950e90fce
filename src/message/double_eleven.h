#pragma once

#include "message/records.h"

namespace gb {

// The double-eleven event: recharge tiers, a seven-prize sign-in and a six-slot wheel. Every reply's
// `leftTime` counts the seconds to the event's end.

struct DoubleRechargeRequest {
    static constexpr MsgId msgId = 116067;
};
BOOST_DESCRIBE_STRUCT(DoubleRechargeRequest, (), ())

struct DoubleRechargeReply : Reply {
    static constexpr MsgId msgId = 516067;
    /// Recharged during the event, in tenths of a yuan.
    int32_t sumMoney = 0;
    /// By tier: 1 claimable, 0 claimed; a tier without an entry is locked.
    IntMap awardSigns;
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleRechargeReply, (), (sumMoney, awardSigns, leftTime))

struct DoubleRechargeClaimRequest {
    static constexpr MsgId msgId = 116068;
    /// The tier's id.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleRechargeClaimRequest, (), (index))

struct DoubleRechargeClaimReply : Reply {
    static constexpr MsgId msgId = 516068;
    std::vector<RewardInfo> items;
    /// The claimed tier alone, with its new state.
    IntMap awardSigns;
};
BOOST_DESCRIBE_STRUCT(DoubleRechargeClaimReply, (), (items, awardSigns))

struct DoubleSignRequest {
    static constexpr MsgId msgId = 116069;
};
BOOST_DESCRIBE_STRUCT(DoubleSignRequest, (), ())

struct DoubleSignReply : Reply {
    static constexpr MsgId msgId = 516069;
    /// The slots won so far, from 0.
    std::vector<int32_t> gotGoods;
    /// 1 once today's sign-in is done.
    int32_t awardSign = 0;
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleSignReply, (), (gotGoods, awardSign, leftTime))

struct DoubleSignInRequest {
    static constexpr MsgId msgId = 116070;
};
BOOST_DESCRIBE_STRUCT(DoubleSignInRequest, (), ())

struct DoubleSignInReply : Reply {
    static constexpr MsgId msgId = 516070;
    /// With the slot just won last.
    std::vector<int32_t> gotGoods;
    int32_t awardSign = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(DoubleSignInReply, (), (gotGoods, awardSign, items))

struct DoubleWheelRequest {
    static constexpr MsgId msgId = 116072;
};
BOOST_DESCRIBE_STRUCT(DoubleWheelRequest, (), ())

struct DoubleWheelReply : Reply {
    static constexpr MsgId msgId = 516072;
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleWheelReply, (), (leftTime))

struct DoubleDrawRequest {
    static constexpr MsgId msgId = 116073;
    /// 1 ten draws, 0 one.
    int32_t playType = 0;
};
BOOST_DESCRIBE_STRUCT(DoubleDrawRequest, (), (playType))

struct DoubleDrawReply : Reply {
    static constexpr MsgId msgId = 516073;
    /// The slot that the wheel stops on, from 0.
    int32_t gotIndex = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(DoubleDrawReply, (), (gotIndex, items))

}  // namespace gb
