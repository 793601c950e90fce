#pragma once

#include "message/records.h"

// The tournament: sign-up, groups, bets, videos, the champion and his likes, the shop; and the lineup
// comparison that several modes share. A stage (`dsState`) is one of `contest_stage`.

namespace gb {

namespace contest_status {
enum Code : int32_t {
    /// No champion yet, or a sold-out item of the shop.
    noChampion = 21080001,
};
}

struct ContestRequest {
    static constexpr MsgId msgId = 119001;
};
BOOST_DESCRIBE_STRUCT(ContestRequest, (), ())

struct ContestUser {
    /// The seat, 1 to 8.
    int32_t index = 0;
    std::string roleName;
    /// 1 male.
    int32_t sex = 0;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(ContestUser, (), (index, roleName, sex, roleId))

struct ContestReply : Reply {
    static constexpr MsgId msgId = 519001;
    int32_t dsState = 0;
    /// Seconds until the stage changes.
    int32_t lastTime = 0;
    /// The players of the current stage.
    std::vector<ContestUser> users;
    std::vector<std::string> rankStrs;
    /// 1 when the group lists can be shown.
    int32_t isReady = 0;
};
BOOST_DESCRIBE_STRUCT(ContestReply, (), (dsState, lastTime, users, rankStrs, isReady))

struct ContestGroupRequest {
    static constexpr MsgId msgId = 119002;
    /// From 1.
    int32_t pageIndex = 1;
};
BOOST_DESCRIBE_STRUCT(ContestGroupRequest, (), (pageIndex))

struct ContestGroupMember {
    Id64 roleId;
    std::string roleName;
    int32_t power = 0;
};
BOOST_DESCRIBE_STRUCT(ContestGroupMember, (), (roleId, roleName, power))

struct ContestGroupReply : Reply {
    static constexpr MsgId msgId = 519002;
    std::vector<ContestGroupMember> lwdsArrays;
    /// The player's place in his group.
    int32_t selfRank = 0;
    int32_t maxPage = 0;
    int32_t groupId = 0;
};
BOOST_DESCRIBE_STRUCT(ContestGroupReply, (), (lwdsArrays, selfRank, maxPage, groupId))

struct ContestVideoListRequest {
    static constexpr MsgId msgId = 119003;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(ContestVideoListRequest, (), (roleId))

/// The outcomes of `ContestVideoEntry::win`; any other value is a win of side B.
namespace contest_win {
inline constexpr int sideA = 1;
/// Side A won without a battle, so there is nothing to replay.
inline constexpr int sideAUnfought = 2;
}  // namespace contest_win

struct ContestVideoEntry {
    /// The stage times 10000, plus a count: 16 the groups, 8 the quarter-finals, 4 the semi-finals, 2 the
    /// final.
    int32_t frIndex = 0;
    Id64 videoId;
    int32_t win = 0;
    std::string roleAName;
    std::string roleBName;
};
BOOST_DESCRIBE_STRUCT(ContestVideoEntry, (), (frIndex, videoId, win, roleAName, roleBName))

struct ContestVideoListReply : Reply {
    static constexpr MsgId msgId = 519003;
    std::vector<ContestVideoEntry> selfVideo;
    std::vector<ContestVideoEntry> videoArrays;
};
BOOST_DESCRIBE_STRUCT(ContestVideoListReply, (), (selfVideo, videoArrays))

struct ContestSignUpRequest {
    static constexpr MsgId msgId = 119004;
};
BOOST_DESCRIBE_STRUCT(ContestSignUpRequest, (), ())

struct ContestSignUpReply : Reply {
    static constexpr MsgId msgId = 519004;
};
BOOST_DESCRIBE_STRUCT(ContestSignUpReply, (), ())

struct ContestBetRequest {
    static constexpr MsgId msgId = 119005;
    /// The stake, 1 to 3.
    int32_t atype = 0;
    /// The player bet on.
    Id64 tarId;
};
BOOST_DESCRIBE_STRUCT(ContestBetRequest, (), (atype, tarId))

struct ContestBetReply : Reply {
    static constexpr MsgId msgId = 519005;
};
BOOST_DESCRIBE_STRUCT(ContestBetReply, (), ())

struct ContestBetInfoRequest {
    static constexpr MsgId msgId = 119006;
    /// The seats of the match's two players.
    int32_t indexA = 0;
    int32_t indexB = 0;
};
BOOST_DESCRIBE_STRUCT(ContestBetInfoRequest, (), (indexA, indexB))

struct ContestBetInfoReply : Reply {
    static constexpr MsgId msgId = 519006;
    /// The seat of the player bet on; 0 before the bet.
    int32_t winIndex = 0;
    /// Stake 1 to 3 to its gold.
    IntMap awards;
    /// The stake made.
    int32_t atype = 0;
};
BOOST_DESCRIBE_STRUCT(ContestBetInfoReply, (), (winIndex, awards, atype))

struct ContestRankRequest {
    static constexpr MsgId msgId = 119007;
};
BOOST_DESCRIBE_STRUCT(ContestRankRequest, (), ())

struct ContestRankEntry {
    int32_t rank = 0;
    std::string roleName;
    Id64 roleId;
    /// Empty without a guild.
    std::string guildName;
    /// The packed head code: portrait, frame and division.
    int32_t sex = 0;
};
BOOST_DESCRIBE_STRUCT(ContestRankEntry, (), (rank, roleName, roleId, guildName, sex))

struct ContestRankReply : Reply {
    static constexpr MsgId msgId = 519007;
    std::vector<ContestRankEntry> ranks;
};
BOOST_DESCRIBE_STRUCT(ContestRankReply, (), (ranks))

struct ChampionRequest {
    static constexpr MsgId msgId = 119101;
};
BOOST_DESCRIBE_STRUCT(ChampionRequest, (), ())

struct ChampionReply : Reply {
    static constexpr MsgId msgId = 519101;
    Id64 roleId;
    /// The packed head code; only its sex is shown.
    int32_t roleIcon = 0;
    std::string roleName;
    /// Likes.
    int32_t zanCount = 0;
    /// What a like pays, 1 to 3; 0 counts as 1.
    int32_t zanType = 0;
    /// 1 once the player has liked.
    int32_t isZan = 0;
    /// 1 when the player is the champion.
    int32_t flag = 0;
};
BOOST_DESCRIBE_STRUCT(ChampionReply, (), (roleId, roleIcon, roleName, zanCount, zanType, isZan, flag))

struct LikeSettingsRequest {
    static constexpr MsgId msgId = 119102;
};
BOOST_DESCRIBE_STRUCT(LikeSettingsRequest, (), ())

struct LikeSettingsReply : Reply {
    static constexpr MsgId msgId = 519102;
    /// 1 to 5.
    int32_t currDay = 0;
    /// Day to the payout chosen for it; 0 while none is.
    IntMap awards;
};
BOOST_DESCRIBE_STRUCT(LikeSettingsReply, (), (currDay, awards))

struct SaveLikeRequest {
    static constexpr MsgId msgId = 119103;
    /// 1 to 3.
    int32_t zanType = 0;
    /// 1 to 5.
    int32_t day = 0;
};
BOOST_DESCRIBE_STRUCT(SaveLikeRequest, (), (zanType, day))

struct SaveLikeReply : Reply {
    static constexpr MsgId msgId = 519103;
    int32_t today = 0;
    int32_t zanType = 0;
};
BOOST_DESCRIBE_STRUCT(SaveLikeReply, (), (today, zanType))

struct LikeRequest {
    static constexpr MsgId msgId = 119104;
};
BOOST_DESCRIBE_STRUCT(LikeRequest, (), ())

struct LikeReply : Reply {
    static constexpr MsgId msgId = 519104;
    int32_t isZan = 0;
    int32_t zanCount = 0;
    int32_t zanType = 0;
};
BOOST_DESCRIBE_STRUCT(LikeReply, (), (isZan, zanCount, zanType))

struct ContestShopRequest {
    static constexpr MsgId msgId = 119201;
    /// 1 to 5.
    int32_t shopId = 0;
};
BOOST_DESCRIBE_STRUCT(ContestShopRequest, (), (shopId))

struct ContestShopReply : Reply {
    static constexpr MsgId msgId = 519201;
    /// Item of the shop to 0 while it is not bought.
    IntMap shopList;
    /// The final place: 1, 2, 3 or 4, 5 to 8, or 0 for taking part.
    int32_t lwdsRank = 0;
    /// Seconds until the shop is refreshed.
    int32_t refreshTime = 0;
};
BOOST_DESCRIBE_STRUCT(ContestShopReply, (), (shopList, lwdsRank, refreshTime))

struct ContestBuyRequest {
    static constexpr MsgId msgId = 119202;
    /// An item of the shop.
    int32_t shop_index = 0;
};
BOOST_DESCRIBE_STRUCT(ContestBuyRequest, (), (shop_index))

struct ContestBuyReply : Reply {
    static constexpr MsgId msgId = 519202;
    int32_t shop_index = 0;
};
BOOST_DESCRIBE_STRUCT(ContestBuyReply, (), (shop_index))

/// Asks for two lineups side by side.
struct CompareRequest {
    static constexpr MsgId msgId = 101201;
    Id64 tarAId;
    Id64 tarBId;
};
BOOST_DESCRIBE_STRUCT(CompareRequest, (), (tarAId, tarBId))

struct CompareReply : Reply {
    static constexpr MsgId msgId = 501201;
    std::string tarAName;
    int32_t tarALvl = 0;
    int32_t tarAPower = 0;
    std::vector<ItemInfo> tarACards;
    /// The partner cards.
    std::vector<ItemInfo> tarAXhbs;
    std::string tarBName;
    int32_t tarBLvl = 0;
    int32_t tarBPower = 0;
    std::vector<ItemInfo> tarBCards;
    std::vector<ItemInfo> tarBXhbs;
};
BOOST_DESCRIBE_STRUCT(CompareReply, (),
                      (tarAName, tarALvl, tarAPower, tarACards, tarAXhbs, tarBName, tarBLvl, tarBPower,
                       tarBCards, tarBXhbs))

}  // namespace gb
