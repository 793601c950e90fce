#pragma once

#include "message/records.h"

namespace gb {

// The returning player's seven days of rewards.

struct ComebackRequest {
    static constexpr MsgId msgId = 116167;
};
BOOST_DESCRIBE_STRUCT(ComebackRequest, (), ())

struct ComebackReply : Reply {
    static constexpr MsgId msgId = 516167;
    /// The day of the comeback whose reward can be claimed today, 1 to 7.
    int32_t comeBackDay = 0;
    /// Element k is day k + 1: 0 not claimed, 1 claimed.
    std::vector<int32_t> itemStateList;
};
BOOST_DESCRIBE_STRUCT(ComebackReply, (), (comeBackDay, itemStateList))

struct ComebackClaimRequest {
    static constexpr MsgId msgId = 116168;
    /// Always the comeback day.
    int32_t itemIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ComebackClaimRequest, (), (itemIndex))

/// The state after the claim.
struct ComebackClaimReply : Reply {
    static constexpr MsgId msgId = 516168;
    int32_t comeBackDay = 0;
    std::vector<int32_t> itemStateList;
};
BOOST_DESCRIBE_STRUCT(ComebackClaimReply, (), (comeBackDay, itemStateList))

}  // namespace gb
