#pragma once

#include "message/shop.h"

// The guild. `gonggao` is the notice, `shenqing` an application, `shenhe` the review of applicants,
// `qifu` prayer, `gx` contribution and `fb` the guild dungeon. The dungeon's battle is in message/battle.h.

namespace gb {

/// The property that carries the guild's level.
inline constexpr int32_t guildLevelProperty = 314;

/// A member's office.
namespace guild_job {
enum Value : int32_t { leader = 1, vice = 2, member = 3 };
}

/// What 117005 makes of a member.
namespace guild_career {
enum Value : int32_t { leader = 1, vice = 2, member = 3, impeach = 9 };
}

/// The decisions of 117007.
namespace guild_review {
enum Value : int32_t { refuse = 0, accept = 1, refuseAll = 2 };
}

/// What 117501 asks.
namespace guild_tech_op {
enum Value : int32_t { state = 0, reset = 1, open = 2 };
}

namespace guild_status {
enum Code : int32_t {
    noGuild = 20010203,
    alreadyPrayed = 20010204,
    guildFull = 20010207,
    noSuchMember = 20010208,
    joinedToday = 20010209,
    applicantTaken = 20010210,
    searchClosed = 20010223,
    leftToday = 20010107,
    tooWeak = 20010225,
    tooManyApplications = 20010226,
    nothingToClaim = 20010227,
    notClaimable = 20010228,
    noFightsLeft = 20010229,
    prayerClosed = 21200006,
};
}

/// A guild's six running figures, which several replies carry.
struct GuildBaseFields {
    int32_t guildExp = 0;
    int32_t guildPoint = 0;
    int32_t guildLevel = 0;
    int32_t guildPower = 0;
    int32_t guildCount = 0;
    std::string guildGonggao;
};
BOOST_DESCRIBE_STRUCT(GuildBaseFields, (),
                      (guildExp, guildPoint, guildLevel, guildPower, guildCount, guildGonggao))

/// The player's guild, as the hall shows it.
struct GuildBaseInfo {
    std::string guildName;
    int32_t guildLevel = 0;
    int32_t guildExp = 0;
    /// The player's own contribution balance.
    int32_t guildPoint = 0;
    int32_t guildPower = 0;
    int32_t guildCount = 0;
    std::string guildGonggao;
    /// Above 0 while the leader may still rename the guild.
    int32_t changeNameSign = 0;
    /// The player's office: see `guild_job`.
    int32_t job = 0;
    int32_t areaRank = 0;
    int32_t worldRank = 0;
};
BOOST_DESCRIBE_STRUCT(GuildBaseInfo, (),
                      (guildName, guildLevel, guildExp, guildPoint, guildPower, guildCount, guildGonggao,
                       changeNameSign, job, areaRank, worldRank))

struct GuildCreateRequest {
    static constexpr MsgId msgId = 117001;
    /// 1 to 3.
    int32_t icon = 0;
    std::string guildName;
};
BOOST_DESCRIBE_STRUCT(GuildCreateRequest, (), (icon, guildName))

struct GuildCreateReply : Reply {
    static constexpr MsgId msgId = 517001;
};
BOOST_DESCRIBE_STRUCT(GuildCreateReply, (), ())

struct GuildSearchRequest {
    static constexpr MsgId msgId = 117002;
    int32_t pageIndex = 1;
    /// Empty for every guild.
    std::string guildName;
};
BOOST_DESCRIBE_STRUCT(GuildSearchRequest, (), (pageIndex, guildName))

struct GuildSearchEntry {
    Id64 guildId;
    /// 1 to 3.
    int32_t guildIcon = 1;
    int32_t guildLevel = 0;
    std::string guildName;
    /// The leader's name.
    std::string adminName;
    /// The stage that the guild fights now.
    int32_t fbId = 0;
    int32_t guildPower = 0;
    /// Members.
    int32_t count = 0;
    /// 1 while the player's application waits.
    int32_t isShenqing = 0;
    /// The least battle power of an applicant; 0 for none.
    int32_t minPower = 0;
};
BOOST_DESCRIBE_STRUCT(GuildSearchEntry, (),
                      (guildId, guildIcon, guildLevel, guildName, adminName, fbId, guildPower, count,
                       isShenqing, minPower))

struct GuildSearchReply : Reply {
    static constexpr MsgId msgId = 517002;
    std::vector<GuildSearchEntry> guildList;
    int32_t maxPage = 0;
};
BOOST_DESCRIBE_STRUCT(GuildSearchReply, (), (guildList, maxPage))

struct GuildApplyRequest {
    static constexpr MsgId msgId = 117003;
    Id64 guildId;
    /// 1 applies, 0 withdraws.
    int32_t isOk = 0;
};
BOOST_DESCRIBE_STRUCT(GuildApplyRequest, (), (guildId, isOk))

struct GuildApplyReply : Reply {
    static constexpr MsgId msgId = 517003;
    Id64 guildId;
    /// 1 while the application waits.
    int32_t isOk = 0;
};
BOOST_DESCRIBE_STRUCT(GuildApplyReply, (), (guildId, isOk))

struct GuildMembersRequest {
    static constexpr MsgId msgId = 117004;
};
BOOST_DESCRIBE_STRUCT(GuildMembersRequest, (), ())

struct GuildMember {
    Id64 roleId;
    /// The head code.
    int32_t roleIcon = 0;
    std::string roleName;
    int32_t roleLevel = 0;
    /// See `guild_job`.
    int32_t job = 0;
    int32_t power = 0;
    /// Contribution today and in all.
    int32_t todayPoint = 0;
    int32_t totalPoint = 0;
    /// Seconds since the member was last online; 0 while online.
    int32_t lastTime = 0;
    int32_t vipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(GuildMember, (),
                      (roleId, roleIcon, roleName, roleLevel, job, power, todayPoint, totalPoint, lastTime,
                       vipLevel))

struct GuildMembersReply : Reply {
    static constexpr MsgId msgId = 517004;
    std::vector<GuildMember> userList;
};
BOOST_DESCRIBE_STRUCT(GuildMembersReply, (), (userList))

struct GuildAppointRequest {
    static constexpr MsgId msgId = 117005;
    /// See `guild_career`.
    int32_t career = 0;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(GuildAppointRequest, (), (career, roleId))

struct GuildAppointReply : Reply {
    static constexpr MsgId msgId = 517005;
};
BOOST_DESCRIBE_STRUCT(GuildAppointReply, (), ())

struct GuildApplicantsRequest {
    static constexpr MsgId msgId = 117006;
};
BOOST_DESCRIBE_STRUCT(GuildApplicantsRequest, (), ())

struct GuildApplicant {
    Id64 roleId;
    int32_t roleIcon = 0;
    std::string roleName;
    int32_t roleLevel = 0;
    int32_t power = 0;
    int32_t vipLevel = 0;
    /// Seconds since the applicant was last online.
    int32_t lastTime = 0;
    /// Always 0.
    int32_t job = 0;
};
BOOST_DESCRIBE_STRUCT(GuildApplicant, (),
                      (roleId, roleIcon, roleName, roleLevel, power, vipLevel, lastTime, job))

struct GuildApplicantsReply : Reply {
    static constexpr MsgId msgId = 517006;
    std::vector<GuildApplicant> userList;
};
BOOST_DESCRIBE_STRUCT(GuildApplicantsReply, (), (userList))

struct GuildReviewRequest {
    static constexpr MsgId msgId = 117007;
    /// See `guild_review`. Refusing everybody names no role.
    int32_t isOk = 0;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(GuildReviewRequest, (), (isOk, roleId))

struct GuildReviewReply : Reply {
    static constexpr MsgId msgId = 517007;
    Id64 roleId;
    GuildBaseFields base;
};
BOOST_DESCRIBE_STRUCT(GuildReviewReply, (), (roleId, base))

/// The player's own id leaves the guild; a member's expels him.
struct GuildQuitRequest {
    static constexpr MsgId msgId = 117008;
    Id64 roleId;
};
BOOST_DESCRIBE_STRUCT(GuildQuitRequest, (), (roleId))

struct GuildQuitReply : Reply {
    static constexpr MsgId msgId = 517008;
    GuildBaseFields base;
};
BOOST_DESCRIBE_STRUCT(GuildQuitReply, (), (base))

struct GuildInfoRequest {
    static constexpr MsgId msgId = 117009;
};
BOOST_DESCRIBE_STRUCT(GuildInfoRequest, (), ())

/// Refused with `guild_status::noGuild` for a player outside any guild.
struct GuildInfoReply : Reply {
    static constexpr MsgId msgId = 517009;
    GuildBaseInfo info;
};
BOOST_DESCRIBE_STRUCT(GuildInfoReply, (), (info))

struct GuildNoticeRequest {
    static constexpr MsgId msgId = 117010;
    std::string gonggaoStr;
};
BOOST_DESCRIBE_STRUCT(GuildNoticeRequest, (), (gonggaoStr))

struct GuildNoticeReply : Reply {
    static constexpr MsgId msgId = 517010;
};
BOOST_DESCRIBE_STRUCT(GuildNoticeReply, (), ())

struct GuildNewsRequest {
    static constexpr MsgId msgId = 117011;
};
BOOST_DESCRIBE_STRUCT(GuildNewsRequest, (), ())

struct GuildNewsReply : Reply {
    static constexpr MsgId msgId = 517011;
    /// Newest first, each a heading and a body joined by "#".
    std::vector<std::string> dtList;
};
BOOST_DESCRIBE_STRUCT(GuildNewsReply, (), (dtList))

struct GuildStageBoxRequest {
    static constexpr MsgId msgId = 117012;
    int32_t fbId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildStageBoxRequest, (), (fbId))

struct GuildStageBoxReply : Reply {
    static constexpr MsgId msgId = 517012;
    int32_t fbId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildStageBoxReply, (), (fbId))

struct GuildBuyFightRequest {
    static constexpr MsgId msgId = 117013;
    int32_t buyCount = 1;
};
BOOST_DESCRIBE_STRUCT(GuildBuyFightRequest, (), (buyCount))

struct GuildBuyFightReply : Reply {
    static constexpr MsgId msgId = 517013;
    int32_t canBuyCount = 0;
    int32_t fbCount = 0;
};
BOOST_DESCRIBE_STRUCT(GuildBuyFightReply, (), (canBuyCount, fbCount))

struct GuildJoinSettingsRequest {
    static constexpr MsgId msgId = 117014;
};
BOOST_DESCRIBE_STRUCT(GuildJoinSettingsRequest, (), ())

struct GuildJoinSettingsReply : Reply {
    static constexpr MsgId msgId = 517014;
    /// The least battle power of an applicant; 0 for none.
    int32_t lastPower = 0;
};
BOOST_DESCRIBE_STRUCT(GuildJoinSettingsReply, (), (lastPower))

struct GuildSetJoinRequest {
    static constexpr MsgId msgId = 117015;
    int32_t lastLevel = 0;
    int32_t lastPower = 0;
};
BOOST_DESCRIBE_STRUCT(GuildSetJoinRequest, (), (lastLevel, lastPower))

struct GuildSetJoinReply : Reply {
    static constexpr MsgId msgId = 517015;
};
BOOST_DESCRIBE_STRUCT(GuildSetJoinReply, (), ())

struct GuildPrayerRecord {
    std::string guildName;
    int32_t guildLevel = 0;
    int32_t guildExp = 0;
    int32_t guildPoint = 0;
    /// The guild's progress in this period.
    int32_t qfJindu = 0;
    /// The guild level whose bar and chests apply.
    int32_t qfAwardId = 0;
    /// Members who have prayed.
    int32_t qfRenshu = 0;
    /// The kind the player prayed, 0 for none yet.
    int32_t isQf = 0;
    /// The thresholds whose chests the player may claim.
    std::vector<int32_t> qfAwards;
    /// The speech bubble's lines.
    std::vector<std::string> qfInfos;
};
BOOST_DESCRIBE_STRUCT(GuildPrayerRecord, (),
                      (guildName, guildLevel, guildExp, guildPoint, qfJindu, qfAwardId, qfRenshu, isQf,
                       qfAwards, qfInfos))

struct GuildPrayerRequest {
    static constexpr MsgId msgId = 117101;
};
BOOST_DESCRIBE_STRUCT(GuildPrayerRequest, (), ())

struct GuildPrayerReply : Reply {
    static constexpr MsgId msgId = 517101;
    GuildPrayerRecord record;
};
BOOST_DESCRIBE_STRUCT(GuildPrayerReply, (), (record))

struct GuildPrayRequest {
    static constexpr MsgId msgId = 117102;
    /// The kind, 1 to 3.
    int32_t qf = 0;
};
BOOST_DESCRIBE_STRUCT(GuildPrayRequest, (), (qf))

struct GuildPrayReply : Reply {
    static constexpr MsgId msgId = 517102;
    GuildPrayerRecord record;
    /// What the gains were multiplied by, 1 to 3.
    int32_t isCrit = 1;
    GuildBaseFields base;
};
BOOST_DESCRIBE_STRUCT(GuildPrayReply, (), (record, isCrit, base))

struct GuildPrayerChestRequest {
    static constexpr MsgId msgId = 117103;
    /// The chest's threshold.
    int32_t qfKey = 0;
};
BOOST_DESCRIBE_STRUCT(GuildPrayerChestRequest, (), (qfKey))

struct GuildPrayerChestReply : Reply {
    static constexpr MsgId msgId = 517103;
};
BOOST_DESCRIBE_STRUCT(GuildPrayerChestReply, (), ())

struct GuildShopRequest {
    static constexpr MsgId msgId = 117201;
};
BOOST_DESCRIBE_STRUCT(GuildShopRequest, (), ())

/// Its properties are those of `goods_property`.
struct GuildGoods {
    /// The row of the guild shop's table.
    int32_t index = 0;
    int32_t mId = 0;
    PropertyList propertys;
};
BOOST_DESCRIBE_STRUCT(GuildGoods, (), (index, mId, propertys))

struct GuildShopReply : Reply {
    static constexpr MsgId msgId = 517201;
    std::vector<GuildGoods> itemInfos;
    /// The contribution balance.
    int32_t money_gx = 0;
};
BOOST_DESCRIBE_STRUCT(GuildShopReply, (), (itemInfos, money_gx))

struct GuildBuyRequest {
    static constexpr MsgId msgId = 117202;
    int32_t index = 0;
    int32_t amount = 1;
};
BOOST_DESCRIBE_STRUCT(GuildBuyRequest, (), (index, amount))

struct GuildBuyReply : Reply {
    static constexpr MsgId msgId = 517202;
    int32_t index = 0;
    /// Purchases left.
    int32_t buyCount = 0;
    GuildBaseFields base;
};
BOOST_DESCRIBE_STRUCT(GuildBuyReply, (), (index, buyCount, base))

/// The player's share of the guild dungeon.
struct GuildDungeonRecord {
    /// The stage that every member attacks now: chapter id × 100 + stage.
    int32_t fbId = 0;
    /// Fights left today.
    int32_t fbCount = 0;
    /// Purchases of fights left today, and allowed a day.
    int32_t canBuyCount = 0;
    int32_t maxBuyCount = 0;
    /// The current stage's hit points.
    int32_t currHp = 0;
    int32_t maxHp = 0;
    /// Stage id → 1 for each beaten stage whose box the player may claim.
    IntMap gkAwards;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonRecord, (),
                      (fbId, fbCount, canBuyCount, maxBuyCount, currHp, maxHp, gkAwards))

struct GuildDungeonRequest {
    static constexpr MsgId msgId = 117301;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonRequest, (), ())

struct GuildDungeonReply : Reply {
    static constexpr MsgId msgId = 517301;
    GuildDungeonRecord record;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonReply, (), (record))

/// A chapter reward's state.
namespace chapter_reward {
enum Value : int32_t { unreached = 0, claimable = 1, claimed = 2 };
}

struct GuildChapterRewardsRequest {
    static constexpr MsgId msgId = 117302;
};
BOOST_DESCRIBE_STRUCT(GuildChapterRewardsRequest, (), ())

struct GuildChapterRewardsReply : Reply {
    static constexpr MsgId msgId = 517302;
    /// Chapter id → `chapter_reward`.
    IntMap fbAwards;
};
BOOST_DESCRIBE_STRUCT(GuildChapterRewardsReply, (), (fbAwards))

struct GuildBattleLogRequest {
    static constexpr MsgId msgId = 117303;
};
BOOST_DESCRIBE_STRUCT(GuildBattleLogRequest, (), ())

struct GuildHitRow {
    int32_t rank = 0;
    Id64 roleId;
    int32_t roleIcon = 0;
    std::string roleName;
    /// Fights today.
    int32_t todayCount = 0;
    /// The damage done.
    std::string hitStr;
    int32_t vipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(GuildHitRow, (), (rank, roleId, roleIcon, roleName, todayCount, hitStr, vipLevel))

struct GuildBattleLogReply : Reply {
    static constexpr MsgId msgId = 517303;
    std::vector<GuildHitRow> hitRankList;
};
BOOST_DESCRIBE_STRUCT(GuildBattleLogReply, (), (hitRankList))

struct GuildRankingRequest {
    static constexpr MsgId msgId = 117304;
    int32_t pageIndex = 1;
};
BOOST_DESCRIBE_STRUCT(GuildRankingRequest, (), (pageIndex))

struct GuildRankRow {
    int32_t rank = 0;
    Id64 guildId;
    int32_t guildIcon = 1;
    int32_t guildLevel = 0;
    std::string adminName;
    std::string guildName;
    int32_t guildCount = 0;
    int32_t guildFbId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildRankRow, (),
                      (rank, guildId, guildIcon, guildLevel, adminName, guildName, guildCount, guildFbId))

struct GuildRankingReply : Reply {
    static constexpr MsgId msgId = 517304;
    /// Ten a page.
    std::vector<GuildRankRow> rankInfos;
    int32_t selfRank = 0;
    int32_t pageMax = 0;
};
BOOST_DESCRIBE_STRUCT(GuildRankingReply, (), (rankInfos, selfRank, pageMax))

struct GuildChapterClaimRequest {
    static constexpr MsgId msgId = 117305;
    int32_t cId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildChapterClaimRequest, (), (cId))

struct GuildChapterClaimReply : Reply {
    static constexpr MsgId msgId = 517305;
    std::vector<RewardInfo> items;
    int32_t cId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildChapterClaimReply, (), (items, cId))

struct GuildDungeonRankingRequest {
    static constexpr MsgId msgId = 117306;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonRankingRequest, (), ())

struct GuildDungeonRankRow {
    int32_t rank = 0;
    int32_t guildIcon = 1;
    int32_t guildLevel = 0;
    std::string adminName;
    std::string guildName;
    /// The diamonds that the rank earns.
    int32_t awardZs = 0;
    int32_t guildFbId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonRankRow, (),
                      (rank, guildIcon, guildLevel, adminName, guildName, awardZs, guildFbId))

struct GuildDungeonRankingReply : Reply {
    static constexpr MsgId msgId = 517306;
    /// At most twenty.
    std::vector<GuildDungeonRankRow> rankInfos;
    int32_t selfRank = 0;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonRankingReply, (), (rankInfos, selfRank))

struct GuildRenameRequest {
    static constexpr MsgId msgId = 117401;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(GuildRenameRequest, (), (name))

struct GuildRenameReply : Reply {
    static constexpr MsgId msgId = 517401;
    std::string name;
    /// What is left of the allowance.
    int32_t changeNameSign = 0;
};
BOOST_DESCRIBE_STRUCT(GuildRenameReply, (), (name, changeNameSign))

struct GuildTechRequest {
    static constexpr MsgId msgId = 117501;
    /// See `guild_tech_op`.
    int32_t type = 0;
    /// The slot, 1 to 9, for an opening; 0 for the state and -1 for a reset.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(GuildTechRequest, (), (type, index))

struct GuildTechReply : Reply {
    static constexpr MsgId msgId = 517501;
    /// Resets used.
    int32_t freeResetCount = 0;
    /// Nine slots, each "PRIZE_STATE": state 0 a closed cup, 1 an opened one.
    std::vector<std::string> itemList;
};
BOOST_DESCRIBE_STRUCT(GuildTechReply, (), (freeResetCount, itemList))

struct GuildTechRecordRequest {
    static constexpr MsgId msgId = 117502;
    int32_t type = 1;
    int32_t index = -1;
};
BOOST_DESCRIBE_STRUCT(GuildTechRecordRequest, (), (type, index))

struct GuildTechRound {
    int32_t round = 0;
    /// Each "ITEM_AMOUNT".
    std::vector<std::string> itemList;
};
BOOST_DESCRIBE_STRUCT(GuildTechRound, (), (round, itemList))

struct GuildTechRecordReply : Reply {
    static constexpr MsgId msgId = 517502;
    std::vector<GuildTechRound> guildRecords;
};
BOOST_DESCRIBE_STRUCT(GuildTechRecordReply, (), (guildRecords))

/// The player's guild has changed; the empty id is none.
struct GuildChangedPush : Reply {
    static constexpr MsgId msgId = 817001;
    Id64 guildId;
};
BOOST_DESCRIBE_STRUCT(GuildChangedPush, (), (guildId))

}  // namespace gb
