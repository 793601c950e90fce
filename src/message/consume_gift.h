#pragma once

#include "message/records.h"

// The daily spend gifts: a tier for each threshold of diamonds spent in one day.

namespace gb {

/// A tier's state in `awardSigns`.
namespace spend_tier {
enum State : int32_t { notReached = 0, claimable = 1, claimed = 2 };
}

struct ConsumeGiftRequest {
    static constexpr MsgId msgId = 116144;
};
BOOST_DESCRIBE_STRUCT(ConsumeGiftRequest, (), ())

struct ConsumeGiftReply : Reply {
    static constexpr MsgId msgId = 516144;
    /// Diamonds spent today.
    int32_t dayCostZs = 0;
    /// By the tier's `quota`.
    IntMap awardSigns;
    /// Until the day's period ends.
    int32_t leftTime = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeGiftReply, (), (dayCostZs, awardSigns, leftTime))

struct ConsumeGiftClaimRequest {
    static constexpr MsgId msgId = 116145;
    /// The tier's id less one.
    int32_t gotType = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumeGiftClaimRequest, (), (gotType))

struct ConsumeGiftClaimReply : Reply {
    static constexpr MsgId msgId = 516145;
    IntMap awardSigns;
    int32_t gotType = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(ConsumeGiftClaimReply, (), (awardSigns, gotType, items))

}  // namespace gb
