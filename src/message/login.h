/*
 * Signs an account in, creates and loads its role, and fetches the bag and the marquee text.
 * `LoginReply` tells by `career` whether a starter is still to be chosen, and both
 * `ChooseStarterRequest` and `RoleDataRequest` lead to a `RoleDataReply`. The describe lists
 * matter as much as the structs: a member left out of its list is invisible to reflection, and so
 * never reaches the wire.
 */
#pragma once

#include "message/records.h"

namespace gb {

struct LoginRequest {
    static constexpr MsgId msgId = 101101;
    std::string accountId;
    std::string accountName;
    int32_t channelId = 0;
    int32_t serverId = 0;
    int32_t md5Time = 0;
    /// The channel's signature of the account.
    std::string md5Flag;
    std::string sId;
};
// The fields travel in sequence without names or tags, so a changed order or type must change on
// both ends together.
BOOST_DESCRIBE_STRUCT(LoginRequest, (), (accountId, accountName, channelId, serverId, md5Time, md5Flag, sId))

struct LoginReply : Reply {
    static constexpr MsgId msgId = 501101;
    int32_t versionId = 0;
    /// The starter, or 0 while none is chosen.
    int32_t career = 0;
    std::string loginSign;
    std::string roleIdStr;
    int32_t auth = 0;
};
BOOST_DESCRIBE_STRUCT(LoginReply, (), (versionId, career, loginSign, roleIdStr, auth))

struct CreateRoleRequest {
    static constexpr MsgId msgId = 101002;
    int32_t career = 0;
    int32_t roleSex = 0;
    std::string roleName;
    /// An invitation code.
    std::string roleKey;
};
BOOST_DESCRIBE_STRUCT(CreateRoleRequest, (), (career, roleSex, roleName, roleKey))

struct CreateRoleReply : Reply {
    static constexpr MsgId msgId = 501002;
    // This and `roleIdStr` also come in `LoginReply`, so code that keeps them has two sources to
    // handle.
    std::string loginSign;
    std::string roleIdStr;
};
BOOST_DESCRIBE_STRUCT(CreateRoleReply, (), (loginSign, roleIdStr))

struct CheckNameRequest {
    static constexpr MsgId msgId = 101008;
    std::string roleName;
};
BOOST_DESCRIBE_STRUCT(CheckNameRequest, (), (roleName))

struct CheckNameReply : Reply {
    // The body is empty, so the verdict on the name can only be the frame's status. Such a frame
    // gives its length as 8 and takes 12 bytes.
    static constexpr MsgId msgId = 501008;
};
BOOST_DESCRIBE_STRUCT(CheckNameReply, (), ())

/// Answered by a `RoleDataReply`.
struct ChooseStarterRequest {
    static constexpr MsgId msgId = 101004;
    int32_t career = 0;
};
BOOST_DESCRIBE_STRUCT(ChooseStarterRequest, (), (career))

struct RoleDataRequest {
    static constexpr MsgId msgId = 101104;
};
BOOST_DESCRIBE_STRUCT(RoleDataRequest, (), ())

struct RoleDataReply : Reply {
    static constexpr MsgId msgId = 501104;
    RoleInfo roleInfo;
    Money money;
    int32_t guideId = 0;
    /// The furthest campaign stage, by difficulty: 2, 3 and 7.
    IntMap fbInfos;
    std::vector<NoticeInfo> notices;
};
BOOST_DESCRIBE_STRUCT(RoleDataReply, (), (roleInfo, money, guideId, fbInfos, notices))

struct BagRequest {
    static constexpr MsgId msgId = 101102;
    // One byte on the wire; a wider type here would change the body's size.
    uint8_t stype = 0;
};
BOOST_DESCRIBE_STRUCT(BagRequest, (), (stype))

struct BagReply : Reply {
    static constexpr MsgId msgId = 501102;
    std::vector<ItemInfo> packInfo;
    /// Worn equipment.
    std::vector<ItemInfo> equipInfo;
    /// Worn runes.
    std::vector<ItemInfo> fwUsedInfo;
    /// The rune bag.
    std::vector<ItemInfo> fwPackInfo;
};
// The four lists have the same element type, and only their order tells them apart: two swapped
// here would still parse, but into the wrong places.
BOOST_DESCRIBE_STRUCT(BagReply, (), (packInfo, equipInfo, fwUsedInfo, fwPackInfo))

struct MarqueeRequest {
    static constexpr MsgId msgId = 101103;
};
BOOST_DESCRIBE_STRUCT(MarqueeRequest, (), ())

struct MarqueeReply : Reply {
    static constexpr MsgId msgId = 501103;
    /// Entries "text#colour#size", joined by "|".
    std::string noticeStr;
};
BOOST_DESCRIBE_STRUCT(MarqueeReply, (), (noticeStr))

struct MarqueePush : Reply {
    static constexpr MsgId msgId = 801003;
    std::string noticeStr;
};
BOOST_DESCRIBE_STRUCT(MarqueePush, (), (noticeStr))

/// The server knows these, but this client never sends them.
struct ShortLoginRequest {
    // The fields of `LoginRequest` in the same order, without `md5Time` and `sId`.
    static constexpr MsgId msgId = 101001;
    std::string accountId;
    std::string accountName;
    int32_t channelId = 0;
    int32_t serverId = 0;
    std::string md5Flag;
};
BOOST_DESCRIBE_STRUCT(ShortLoginRequest, (), (accountId, accountName, channelId, serverId, md5Flag))

struct ChangeSexRequest {
    static constexpr MsgId msgId = 101007;
    uint8_t sex = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeSexRequest, (), (sex))

struct Request101401 {
    static constexpr MsgId msgId = 101401;
};
BOOST_DESCRIBE_STRUCT(Request101401, (), ())

struct Request101903 {
    static constexpr MsgId msgId = 101903;
};
BOOST_DESCRIBE_STRUCT(Request101903, (), ())

struct Request101904 {
    static constexpr MsgId msgId = 101904;
    Id64 ab;
};
BOOST_DESCRIBE_STRUCT(Request101904, (), (ab))

}  // namespace gb
