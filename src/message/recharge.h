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

/// A payment made without a channel's SDK.
struct DirectRechargeRequest {
    static constexpr MsgId msgId = 111001;
    int32_t money_zs = 0;
};
BOOST_DESCRIBE_STRUCT(DirectRechargeRequest, (), (money_zs))

struct DirectRechargeReply : Reply {
    static constexpr MsgId msgId = 511001;
};
BOOST_DESCRIBE_STRUCT(DirectRechargeReply, (), ())

struct VipGiftRequest {
    static constexpr MsgId msgId = 111003;
    int32_t vipLvl = 0;
};
BOOST_DESCRIBE_STRUCT(VipGiftRequest, (), (vipLvl))

struct VipGiftReply : Reply {
    static constexpr MsgId msgId = 511003;
};
BOOST_DESCRIBE_STRUCT(VipGiftReply, (), ())

struct VipGiftListRequest {
    static constexpr MsgId msgId = 111004;
};
BOOST_DESCRIBE_STRUCT(VipGiftListRequest, (), ())

struct VipGiftListReply : Reply {
    static constexpr MsgId msgId = 511004;
    /// The VIP levels whose gift can be claimed.
    std::vector<int32_t> gifts;
};
BOOST_DESCRIBE_STRUCT(VipGiftListReply, (), (gifts))

struct FirstChargeClaimRequest {
    static constexpr MsgId msgId = 111007;
    /// The reward that the shop's recharge page offers.
    static constexpr int32_t shopReward = 1;
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(FirstChargeClaimRequest, (), (reqType))

struct FirstChargeClaimReply : Reply {
    static constexpr MsgId msgId = 511007;
    /// An entry for each claimed tier, this one included.
    IntMap signMap;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(FirstChargeClaimReply, (), (signMap, items))

}  // namespace gb
