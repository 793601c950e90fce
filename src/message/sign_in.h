/*
 * Messages for signing in by day: one pair fetches the current day and its award state, the other
 * names a day and brings back reward items.
 */
#pragma once

#include "message/records.h"

namespace gb {

enum class SignInState : int32_t { claimable = 1, claimed = 2 };

struct SignInStateRequest {
    static constexpr MsgId msgId = 116021;
};
BOOST_DESCRIBE_STRUCT(SignInStateRequest, (), ())

struct SignInStateReply : Reply {
    // Must stay at the request's id plus 400000, the reply that `sendAndWait` waits for.
    static constexpr MsgId msgId = 516021;
    int32_t currDay = 1;
    SignInState awardState = SignInState::claimable;
};
BOOST_DESCRIBE_STRUCT(SignInStateReply, (), (currDay, awardState))

struct SignInRequest {
    static constexpr MsgId msgId = 116022;
    int32_t day = 0;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (), (day))

struct SignInReply : Reply {
    static constexpr MsgId msgId = 516022;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(SignInReply, (), (items))

}  // namespace gb
