#pragma once

#include "message/records.h"

// The recharge rewards of the main activity hub: the daily recharge gift, the single-recharge and the
// cumulative-recharge tiers, and the recharge rebate.

namespace gb {

/// What a tier claim names in `atype`.
namespace tier_kind {
inline constexpr int32_t daily = 1;
inline constexpr int32_t single = 2;
inline constexpr int32_t cumulative = 3;
}  // namespace tier_kind

struct ChargePerDayInfoRequest {
    static constexpr MsgId msgId = 116061;
};
BOOST_DESCRIBE_STRUCT(ChargePerDayInfoRequest, (), ())

struct ChargePerDayInfoReply : Reply {
    static constexpr MsgId msgId = 516061;
    /// Today's gift.
    std::vector<RewardInfo> items;
    /// 0 claimable, 1 claimed, any other value not yet earned.
    int32_t isGet = 0;
    int32_t lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(ChargePerDayInfoReply, (), (items, isGet, lastTime))

struct CrazyFeedBackInfoRequest {
    static constexpr MsgId msgId = 116062;
};
BOOST_DESCRIBE_STRUCT(CrazyFeedBackInfoRequest, (), ())

struct CrazyFeedBackInfoReply : Reply {
    static constexpr MsgId msgId = 516062;
    /// By tier: the claims left.
    IntMap awards;
    /// By tier: the claims that can be taken now.
    IntMap canAwards;
    int32_t lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(CrazyFeedBackInfoReply, (), (awards, canAwards, lastTime))

struct ChargeCountInfoRequest {
    static constexpr MsgId msgId = 116063;
};
BOOST_DESCRIBE_STRUCT(ChargeCountInfoRequest, (), ())

struct ChargeCountInfoReply : Reply {
    static constexpr MsgId msgId = 516063;
    /// By tier: the claims left; a tier is absent until it is reached.
    IntMap awards;
    int32_t lastTime = 0;
    /// In tenths, like a tier's `quota`.
    int32_t sumMoney = 0;
};
BOOST_DESCRIBE_STRUCT(ChargeCountInfoReply, (), (awards, lastTime, sumMoney))

struct RechargeAwardRequest {
    static constexpr MsgId msgId = 116064;
    /// See `tier_kind`.
    int32_t atype = 0;
    /// The tier's id; 1 for the daily gift.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(RechargeAwardRequest, (), (atype, index))

struct RechargeAwardReply : Reply {
    static constexpr MsgId msgId = 516064;
    int32_t atype = 0;
    int32_t index = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(RechargeAwardReply, (), (atype, index, items))

/// What the rebate's `gotSign` says was claimed.
namespace rebate_sign {
inline constexpr int32_t nothing = 0;
inline constexpr int32_t diamonds = 1;
inline constexpr int32_t gifts = 2;
inline constexpr int32_t both = 3;
}  // namespace rebate_sign

struct ComeBackInfoRequest {
    static constexpr MsgId msgId = 116065;
};
BOOST_DESCRIBE_STRUCT(ComeBackInfoRequest, (), ())

struct ComeBackInfoReply : Reply {
    static constexpr MsgId msgId = 516065;
    /// The diamonds recharged that the rebate counts.
    int32_t czZs = 0;
    int32_t vipLevel = 0;
    int32_t vipExp = 0;
    /// See `rebate_sign`.
    int32_t gotSign = 0;
    /// The gifts on offer: amount by item id.
    IntMap awards;
};
BOOST_DESCRIBE_STRUCT(ComeBackInfoReply, (), (czZs, vipLevel, vipExp, gotSign, awards))

struct ComeBackClaimRequest {
    static constexpr MsgId msgId = 116066;
    /// 0 the diamonds, 1 the gifts.
    int32_t gotType = 0;
};
BOOST_DESCRIBE_STRUCT(ComeBackClaimRequest, (), (gotType))

struct ComeBackClaimReply : Reply {
    static constexpr MsgId msgId = 516066;
    int32_t gotType = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(ComeBackClaimReply, (), (gotType, items))

}  // namespace gb
