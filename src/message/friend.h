#pragma once

#include "message/records.h"

// Friends, and the stamina ("tl") that they give each other.

namespace gb {

namespace friend_status {
enum Code : int32_t {
    staminaFull = 20010201,
    friendListFull = 20010202,
    dailyClaimsUsed = 20010211,
    givenToday = 20010215,
    notAFriend = 20010217,
    alreadyFriends = 20010218,
    alreadyAsked = 20010219,
    theirListFull = 20010221,
};
}

/// A friend, a player found, or a gift of stamina.
struct FriendRecord {
    Id64 roleId;
    std::string roleName;
    int32_t roleLevel = 0;
    int32_t power = 0;
    int32_t vipLevel = 0;
    /// The head code.
    int32_t roleIcon = 0;
    std::string guildName;
    /// Seconds since the player was last online; 0 online now.
    int32_t listTime = 0;
    /// Among friends: stamina given today. Among gifts: claimed.
    int32_t isTl = 0;
};
BOOST_DESCRIBE_STRUCT(FriendRecord, (),
                      (roleId, roleName, roleLevel, power, vipLevel, roleIcon, guildName, listTime, isTl))

struct FriendListRequest {
    static constexpr MsgId msgId = 118001;
};
BOOST_DESCRIBE_STRUCT(FriendListRequest, (), ())

struct FriendListReply : Reply {
    static constexpr MsgId msgId = 518001;
    /// Gifts waiting to be claimed.
    int32_t tlCount = 0;
    std::vector<FriendRecord> friendList;
};
BOOST_DESCRIBE_STRUCT(FriendListReply, (), (tlCount, friendList))

struct FindPlayersRequest {
    static constexpr MsgId msgId = 118002;
    /// Empty asks for recommendations.
    std::string roleName;
};
BOOST_DESCRIBE_STRUCT(FindPlayersRequest, (), (roleName))

struct FindPlayersReply : Reply {
    static constexpr MsgId msgId = 518002;
    std::vector<FriendRecord> friendList;
};
BOOST_DESCRIBE_STRUCT(FindPlayersReply, (), (friendList))

struct GiftListRequest {
    static constexpr MsgId msgId = 118003;
};
BOOST_DESCRIBE_STRUCT(GiftListRequest, (), ())

struct GiftListReply : Reply {
    static constexpr MsgId msgId = 518003;
    std::vector<FriendRecord> friendList;
    /// Claims left today.
    int32_t canLingTl = 0;
};
BOOST_DESCRIBE_STRUCT(GiftListReply, (), (friendList, canLingTl))

struct GiveStaminaRequest {
    static constexpr MsgId msgId = 118004;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(GiveStaminaRequest, (), (roleId))

struct GiveStaminaReply : Reply {
    static constexpr MsgId msgId = 518004;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(GiveStaminaReply, (), (roleId))

struct InviteFriendRequest {
    static constexpr MsgId msgId = 118005;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(InviteFriendRequest, (), (roleId))

struct InviteFriendReply : Reply {
    static constexpr MsgId msgId = 518005;
};
BOOST_DESCRIBE_STRUCT(InviteFriendReply, (), ())

struct ClaimStaminaRequest {
    static constexpr MsgId msgId = 118006;
    /// The giver; no id claims every gift.
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(ClaimStaminaRequest, (), (roleId))

struct ClaimStaminaReply : Reply {
    static constexpr MsgId msgId = 518006;
    /// No id after a claim of all.
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(ClaimStaminaReply, (), (roleId))

struct DeleteFriendRequest {
    static constexpr MsgId msgId = 118007;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(DeleteFriendRequest, (), (roleId))

struct DeleteFriendReply : Reply {
    static constexpr MsgId msgId = 518007;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(DeleteFriendReply, (), (roleId))

}  // namespace gb
