/*
 * Sends a gift code and brings back its rewards, with status codes for a code that fails.
 */
#pragma once

#include "message/records.h"

namespace gb {

namespace gift_code_status {
enum Code : int32_t { unknown = 21070021, used = 21070022, expired = 21070023, alreadyReceived = 21070024 };
}

struct GiftCodeRequest {
    static constexpr MsgId msgId = 116051;
    std::string giftCode;
};
BOOST_DESCRIBE_STRUCT(GiftCodeRequest, (), (giftCode))

struct GiftCodeReply : Reply {
    static constexpr MsgId msgId = 516051;
    // `BOOST_DESCRIBE_STRUCT` below names this member, so both spellings must change together.
    std::vector<RewardInfo> itrems;
};
BOOST_DESCRIBE_STRUCT(GiftCodeReply, (), (itrems))

}  // namespace gb
