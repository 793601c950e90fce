#pragma once

#include "message/records.h"

namespace gb {

/// The values of the property FIRST_LEVEL, and of FIRST.
namespace first_recharge {
enum Stage : int32_t { none = 0, claimable = 1, claimed = 2 };
}

struct RechargeTier {
    /// The price, in yuan.
    int32_t moneyRmb = 0;
    int32_t moneyZs = 0;
    /// 0 until it has been bought once; that first time it pays double.
    int32_t isFirst = 0;
};
BOOST_DESCRIBE_STRUCT(RechargeTier, (), (moneyRmb, moneyZs, isFirst))

struct RechargeListRequest {
    static constexpr MsgId msgId = 111201;
};
BOOST_DESCRIBE_STRUCT(RechargeListRequest, (), ())

struct RechargeListReply : Reply {
    static constexpr MsgId msgId = 511201;
    std::vector<RechargeTier> czList;
};
BOOST_DESCRIBE_STRUCT(RechargeListReply, (), (czList))

struct FirstRewardRequest {
    static constexpr MsgId msgId = 111002;
};
BOOST_DESCRIBE_STRUCT(FirstRewardRequest, (), ())

struct FirstRewardReply : Reply {
    static constexpr MsgId msgId = 511002;
};
BOOST_DESCRIBE_STRUCT(FirstRewardReply, (), ())

struct FirstChargeClaimRequest {
    static constexpr MsgId msgId = 111007;
    /// The reward that the shop's recharge page offers.
    static constexpr int32_t shopReward = 1;
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(FirstChargeClaimRequest, (), (reqType))

struct FirstChargeClaimReply : Reply {
    static constexpr MsgId msgId = 511007;
};
BOOST_DESCRIBE_STRUCT(FirstChargeClaimReply, (), ())

}  // namespace gb
