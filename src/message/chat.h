#pragma once

#include "message/records.h"

// Chat, the loudspeaker and red packets. A red packet ("hb") is money that a player hands out in
// shares to a channel; `moneyZs` is an amount of any money.

namespace gb {

namespace chat_status {
enum Code : int32_t {
    noAddressee = 20010108,
    addresseeOffline = 20010109,
    tooOften = 20010110,
    lineTooLong = 20010111,
    silenced = 20010112,
    redPacketGone = 20010114,
    notEnoughToBroadcast = 20010115,
    broadcastTooOften = 20010116,
    bannedWord = 20010117,
    letterTooSoon = 20010118,
    chatClosed = 20010119,
    /// Too many lines today.
    silencedToday = 20010120,
    noGuild = 20010203,
};
}

/// What a line is, as the server sends it.
namespace chat_type {
enum Type : int32_t {
    world = 1,
    guild = 2,
    privately = 3,
    playerHorn = 6,
    systemHorn = 7,
    worldRedPacket = 8,
    guildRedPacket = 9,
};
}

struct ChatSendRequest {
    static constexpr MsgId msgId = 118101;
    std::string contentStr;
    /// The player's guild on the guild tab, else no id.
    Id64 guildId;
    /// The addressee of a private line; empty elsewhere.
    std::string roleName;
};
BOOST_DESCRIBE_STRUCT(ChatSendRequest, (), (contentStr, guildId, roleName))

struct ChatSendReply : Reply {
    static constexpr MsgId msgId = 518101;
};
BOOST_DESCRIBE_STRUCT(ChatSendReply, (), ())

struct PlayerCardRequest {
    static constexpr MsgId msgId = 118102;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(PlayerCardRequest, (), (roleId))

/// Another player's public profile.
struct PlayerCardReply : Reply {
    static constexpr MsgId msgId = 518102;
    Id64 roleId;
    std::string roleName;
    /// 1 online.
    int32_t isOnline = 0;
    /// Not 0 when the player is the viewer's friend.
    int32_t isFriend = 0;
    int32_t roleLevel = 0;
    int32_t power = 0;
    int32_t vipLevel = 0;
    /// The head code.
    int32_t vipIcon = 0;
    std::string guildName;
};
BOOST_DESCRIBE_STRUCT(PlayerCardReply, (),
                      (roleId, roleName, isOnline, isFriend, roleLevel, power, vipLevel, vipIcon, guildName))

/// A line of chat, a broadcast or a red packet's announcement.
struct ChatLinePush : Reply {
    static constexpr MsgId msgId = 818001;
    /// See `chat_type`.
    int32_t chatType = 0;
    std::string contentStr;
    Id64 roleId;
    std::string roleName;
    int32_t vipLevel = 0;
    int32_t power = 0;
    /// The sender's head code.
    int32_t vipIcon = 0;
    /// The addressee of a private line.
    std::string toName;
    int32_t titleId = 0;
    /// A red packet's id.
    Id64 ext01;
};
BOOST_DESCRIBE_STRUCT(ChatLinePush, (),
                      (chatType, contentStr, roleId, roleName, vipLevel, power, vipIcon, toName, titleId,
                       ext01))

struct HornRequest {
    static constexpr MsgId msgId = 118201;
    std::string contentStr;
};
BOOST_DESCRIBE_STRUCT(HornRequest, (), (contentStr))

struct HornReply : Reply {
    static constexpr MsgId msgId = 518201;
};
BOOST_DESCRIBE_STRUCT(HornReply, (), ())

/// A broadcast for the ticker alone.
struct HornPush : Reply {
    static constexpr MsgId msgId = 818002;
    std::string roleName;
    std::string contentStr;
    /// 6 a player's line, 7 the system's.
    int32_t cType = 0;
};
BOOST_DESCRIBE_STRUCT(HornPush, (), (roleName, contentStr, cType))

struct SendRedPacketRequest {
    static constexpr MsgId msgId = 118301;
    /// The red-packet item, and its slot in the bag.
    int32_t mId = 0;
    int32_t index = 0;
    /// The blessing.
    std::string contentStr;
};
BOOST_DESCRIBE_STRUCT(SendRedPacketRequest, (), (mId, index, contentStr))

struct SendRedPacketReply : Reply {
    static constexpr MsgId msgId = 518301;
};
BOOST_DESCRIBE_STRUCT(SendRedPacketReply, (), ())

struct GrabRedPacketRequest {
    static constexpr MsgId msgId = 118302;
    Id64 hbId;
};
BOOST_DESCRIBE_STRUCT(GrabRedPacketRequest, (), (hbId))

/// What one grab took.
struct RedPacketGrab {
    Id64 roleId;
    std::string roleName;
    /// The grabber's head code.
    int32_t roleIcon = 0;
    int32_t moneyZs = 0;
    /// 2 marks the largest share.
    int32_t flag = 0;
};
BOOST_DESCRIBE_STRUCT(RedPacketGrab, (), (roleId, roleName, roleIcon, moneyZs, flag))

namespace grab_result {
enum Flag : int32_t { alreadyGrabbed = 1, noneLeft = 2, expired = 3, won = 4 };
inline constexpr int32_t largestShare = 2;
}  // namespace grab_result

struct GrabRedPacketReply : Reply {
    static constexpr MsgId msgId = 518302;
    Id64 hbId;
    /// See `grab_result`.
    int32_t flag = 0;
    /// The red-packet item.
    int32_t mId = 0;
    /// What this player took.
    int32_t moneyZs = 0;
    std::vector<RedPacketGrab> awards;
};
BOOST_DESCRIBE_STRUCT(GrabRedPacketReply, (), (hbId, flag, mId, moneyZs, awards))

}  // namespace gb
