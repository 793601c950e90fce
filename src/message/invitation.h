#pragma once

#include "message/records.h"

namespace gb {

// Invitation codes: every role has one, and may enter the code of the player who invited it.

struct InvitationInfoRequest {
    static constexpr MsgId msgId = 116052;
};
BOOST_DESCRIBE_STRUCT(InvitationInfoRequest, (), ())

struct InvitationInfoReply : Reply {
    static constexpr MsgId msgId = 516052;
    /// The player's own code.
    std::string roleKey;
    /// The code the player entered; empty when none.
    std::string tarRoleKey;
    /// Players who entered the player's code.
    int32_t renCount = 0;
    /// The invitees that the reward tiers count.
    int32_t levCount = 0;
    /// Bit n is set once the tier of n invitees has been paid.
    int32_t levSign = 0;
};
BOOST_DESCRIBE_STRUCT(InvitationInfoReply, (), (roleKey, tarRoleKey, renCount, levCount, levSign))

struct InvitationEnterRequest {
    static constexpr MsgId msgId = 116053;
    std::string tarRoleKey;
};
BOOST_DESCRIBE_STRUCT(InvitationEnterRequest, (), (tarRoleKey))

namespace invitation_status {
inline constexpr int32_t refused = -1;
}

struct InvitationEnterReply : Reply {
    static constexpr MsgId msgId = 516053;
    std::string tarRoleKey;
};
BOOST_DESCRIBE_STRUCT(InvitationEnterReply, (), (tarRoleKey))

struct InviteesRequest {
    static constexpr MsgId msgId = 116054;
};
BOOST_DESCRIBE_STRUCT(InviteesRequest, (), ())

struct Invitee {
    std::string roleName;
    /// The diamonds of the invitee's first recharge.
    int64_t firstGlod = 0;
    /// The diamonds that the invitee brought the inviter.
    int64_t awardZs = 0;
};
BOOST_DESCRIBE_STRUCT(Invitee, (), (roleName, firstGlod, awardZs))

struct InviteesReply : Reply {
    static constexpr MsgId msgId = 516054;
    std::vector<Invitee> roleKeyFriends;
};
BOOST_DESCRIBE_STRUCT(InviteesReply, (), (roleKeyFriends))

/// Reports that a daily task was done outside the game, such as sharing it.
struct TaskReportRequest {
    static constexpr MsgId msgId = 113003;
    int32_t taskId = 0;
};
BOOST_DESCRIBE_STRUCT(TaskReportRequest, (), (taskId))

struct TaskReportReply : Reply {
    static constexpr MsgId msgId = 513003;
};
BOOST_DESCRIBE_STRUCT(TaskReportReply, (), ())

}  // namespace gb
