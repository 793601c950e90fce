#pragma once

#include "message/records.h"

namespace gb {

// The VIP shop: once a day one offer of the player's VIP level, on the day of the shop's cycle.

struct VipShopRequest {
    static constexpr MsgId msgId = 116140;
};
BOOST_DESCRIBE_STRUCT(VipShopRequest, (), ())

struct VipShopReply : Reply {
    static constexpr MsgId msgId = 516140;
    /// Today's day of the cycle: the second part of the offer's key.
    int32_t vipDay = 0;
    /// Until today's offers end.
    int32_t todayLeftTime = 0;
    /// Above 0 once today's offer is bought.
    int32_t buySign = 0;
};
BOOST_DESCRIBE_STRUCT(VipShopReply, (), (vipDay, todayLeftTime, buySign))

/// Buys today's offer of the player's own VIP level.
struct VipShopBuyRequest {
    static constexpr MsgId msgId = 116141;
};
BOOST_DESCRIBE_STRUCT(VipShopBuyRequest, (), ())

struct VipShopBuyReply : Reply {
    static constexpr MsgId msgId = 516141;
    int32_t buySign = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(VipShopBuyReply, (), (buySign, items))

}  // namespace gb
