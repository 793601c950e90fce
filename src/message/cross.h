#pragma once

#include "message/records.h"

// The cross-server competitions: the ladder and its records, the king's war, the second contest, the draw
// machine and its exchange, and the card of a cross-server player. The two replays (123013, 123017) are
// the battle gateway's, in message/battle.h.

namespace gb {

namespace cross_status {
enum Code : int32_t {
    /// The machine's bag has no room for the draw.
    bagFull = 21420001,
    notEnoughCoins = 21420002,
    /// Ten draws need a higher VIP level.
    vipTooLow = 21420003,
    /// The machine stands at or above the level a summon reaches.
    summonedAlready = 21420004,
    notEnoughFragments = 21420005,
    /// The machine's bag is empty.
    nothingToTake = 21420006,
    /// Between two seasons: the ladder opens with what it has, and no match is found.
    betweenSeasons = 21500101,
    noFightsLeft = 21500102,
    noOpponent = 21500103,
    /// The match has been fought, or the player may not bet or speak on it.
    notBetting = 21500104,
    alreadyBet = 21500105,
    alreadyWorshipped = 21500106,
    /// No champion has been crowned yet, so there is nobody to worship.
    notStarted = 21500107,
};
}

/// A draw of the machine, held in its bag until it is taken or sold.
struct DrawBagEntry {
    /// Unique within the bag.
    int32_t index = 0;
    int32_t mId = 0;
};
BOOST_DESCRIBE_STRUCT(DrawBagEntry, (), (index, mId))

struct DrawMachineRequest {
    static constexpr MsgId msgId = 122001;
};
BOOST_DESCRIBE_STRUCT(DrawMachineRequest, (), ())

struct DrawMachineReply : Reply {
    static constexpr MsgId msgId = 522001;
    /// The machine's level, 1 to 5.
    int32_t lzId = 0;
    /// The cross coins.
    int32_t resNum = 0;
    /// The fragments.
    int32_t spNum = 0;
    std::vector<DrawBagEntry> items;
};
BOOST_DESCRIBE_STRUCT(DrawMachineReply, (), (lzId, resNum, spNum, items))

struct MachineDrawRequest {
    static constexpr MsgId msgId = 122002;
    /// 0 one draw, 1 ten.
    int32_t opType = 0;
};
BOOST_DESCRIBE_STRUCT(MachineDrawRequest, (), (opType))

struct MachineDrawReply : Reply {
    static constexpr MsgId msgId = 522002;
    int32_t lzId = 0;
    int32_t resNum = 0;
    std::vector<DrawBagEntry> gots;
};
BOOST_DESCRIBE_STRUCT(MachineDrawReply, (), (lzId, resNum, gots))

/// Calls the machine up to a higher level for diamonds.
struct SummonRequest {
    static constexpr MsgId msgId = 122003;
};
BOOST_DESCRIBE_STRUCT(SummonRequest, (), ())

struct SummonReply : Reply {
    static constexpr MsgId msgId = 522003;
    int32_t lzId = 0;
    int32_t resNum = 0;
    std::vector<DrawBagEntry> gots;
};
BOOST_DESCRIBE_STRUCT(SummonReply, (), (lzId, resNum, gots))

/// Sells the whole bag.
struct SellDrawsRequest {
    static constexpr MsgId msgId = 122004;
};
BOOST_DESCRIBE_STRUCT(SellDrawsRequest, (), ())

struct SellDrawsReply : Reply {
    static constexpr MsgId msgId = 522004;
    int32_t resNum = 0;
    std::optional<int32_t> spNum;
    std::vector<DrawBagEntry> changeList;
};
BOOST_DESCRIBE_STRUCT(SellDrawsReply, (), (resNum, spNum, changeList))

/// Takes the whole bag into the player's own.
struct TakeDrawsRequest {
    static constexpr MsgId msgId = 122005;
};
BOOST_DESCRIBE_STRUCT(TakeDrawsRequest, (), ())

struct TakeDrawsReply : Reply {
    static constexpr MsgId msgId = 522005;
    std::vector<DrawBagEntry> changeList;
    std::optional<int32_t> resNum;
    std::optional<int32_t> spNum;
};
BOOST_DESCRIBE_STRUCT(TakeDrawsReply, (), (changeList, resNum, spNum))

struct FragmentExchangeRequest {
    static constexpr MsgId msgId = 122006;
    /// The row of the exchange.
    int32_t dhId = 0;
};
BOOST_DESCRIBE_STRUCT(FragmentExchangeRequest, (), (dhId))

struct FragmentExchangeReply : Reply {
    static constexpr MsgId msgId = 522006;
    int32_t spNum = 0;
    std::vector<RewardInfo> gots;
};
BOOST_DESCRIBE_STRUCT(FragmentExchangeReply, (), (spNum, gots))

struct LadderRequest {
    static constexpr MsgId msgId = 123001;
};
BOOST_DESCRIBE_STRUCT(LadderRequest, (), ())

/// The player on the ladder. The one-second tick and the fight results change it in place.
struct LadderReply : Reply {
    static constexpr MsgId msgId = 523001;
    /// The season.
    int32_t currSj = 0;
    /// The player's server prefix.
    std::string selfRoleName;
    /// The tier, 0 unranked.
    int32_t roleDw = 0;
    int32_t pointShu = 0;
    /// In percent.
    int32_t winRate = 0;
    /// A promotion series or the placement games, "1" to "5": 0 to play, 1 won, 2 lost.
    IntMap djs;
    int32_t figthCount = 0;
    /// Seconds until a fight is regained.
    int32_t nextFightCountTime = 0;
    /// Fights that may still be bought today.
    int32_t canBuyCount = 0;
    /// The cross coins.
    int32_t shenhuen = 0;
};
BOOST_DESCRIBE_STRUCT(LadderReply, (),
                      (currSj, selfRoleName, roleDw, pointShu, winRate, djs, figthCount, nextFightCountTime,
                       canBuyCount, shenhuen))

struct LadderRecordRequest {
    static constexpr MsgId msgId = 123002;
};
BOOST_DESCRIBE_STRUCT(LadderRecordRequest, (), ())

/// What `LadderFightLog::selfPoint` holds for a game that moves no points.
namespace ladder_game {
inline constexpr int placement = -1;
inline constexpr int series = -2;
}  // namespace ladder_game

struct LadderFightLog {
    /// Seconds since the epoch.
    int32_t createTime = 0;
    std::string selfName;
    std::string tarName;
    /// 1 the player won.
    int32_t selfWin = 0;
    /// The points won or lost, or one of `ladder_game`.
    int32_t selfPoint = 0;
};
BOOST_DESCRIBE_STRUCT(LadderFightLog, (), (createTime, selfName, tarName, selfWin, selfPoint))

struct LadderRecordReply : Reply {
    static constexpr MsgId msgId = 523002;
    int32_t roleDw = 0;
    /// Last season's tier.
    int32_t preDw = 0;
    std::vector<LadderFightLog> logList;
};
BOOST_DESCRIBE_STRUCT(LadderRecordReply, (), (roleDw, preDw, logList))

struct LadderRanksRequest {
    static constexpr MsgId msgId = 123003;
};
BOOST_DESCRIBE_STRUCT(LadderRanksRequest, (), ())

struct LadderRankEntry {
    /// The place, from 1.
    int32_t index = 0;
    Id64 roleId;
    /// The server prefix, "." and the name.
    std::string roleName;
    /// A packed head code.
    int32_t roleIcon = 0;
    int32_t vipLevel = 0;
    int32_t roleDw = 0;
    int32_t power = 0;
    int32_t pointShu = 0;
};
BOOST_DESCRIBE_STRUCT(LadderRankEntry, (),
                      (index, roleId, roleName, roleIcon, vipLevel, roleDw, power, pointShu))

struct LadderRanksReply : Reply {
    static constexpr MsgId msgId = 523003;
    int32_t selfRank = 0;
    std::vector<LadderRankEntry> rankList;
};
BOOST_DESCRIBE_STRUCT(LadderRanksReply, (), (selfRank, rankList))

/// What the two ids of a comparison or a card request name.
namespace cross_target {
inline constexpr int role = 1;
/// An index of the king's war's bracket.
inline constexpr int kingsWar = 2;
/// An index of the second contest's bracket.
inline constexpr int secondContest = 3;
}  // namespace cross_target

struct CrossCompareRequest {
    static constexpr MsgId msgId = 123005;
    /// One of `cross_target`.
    int32_t tarType = 0;
    Id64 tarAId;
    Id64 tarBId;
};
BOOST_DESCRIBE_STRUCT(CrossCompareRequest, (), (tarType, tarAId, tarBId))

/// Names come as the server prefix, "." and the name.
struct CrossCompareReply : Reply {
    static constexpr MsgId msgId = 523005;
    std::string tarAName;
    int32_t tarALvl = 0;
    int32_t tarAPower = 0;
    std::vector<ItemInfo> tarACards;
    std::vector<ItemInfo> tarAXhbs;
    std::string tarBName;
    int32_t tarBLvl = 0;
    int32_t tarBPower = 0;
    std::vector<ItemInfo> tarBCards;
    std::vector<ItemInfo> tarBXhbs;
};
BOOST_DESCRIBE_STRUCT(CrossCompareReply, (),
                      (tarAName, tarALvl, tarAPower, tarACards, tarAXhbs, tarBName, tarBLvl, tarBPower,
                       tarBCards, tarBXhbs))

struct CrossSeatRequest {
    static constexpr MsgId msgId = 123012;
    /// The battle seat.
    int32_t fIndex = 0;
    /// A role id, or a bracket index in its low word.
    Id64 roleId;
    /// One of `cross_target`.
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(CrossSeatRequest, (), (fIndex, roleId, reqType))

struct CrossSeatReply : Reply {
    static constexpr MsgId msgId = 523012;
    /// `mId` 0 when there is no such card.
    ItemInfo cardInfo;
    std::vector<ItemInfo> equipInfos;
    std::vector<ItemInfo> fwInfos;
};
BOOST_DESCRIBE_STRUCT(CrossSeatReply, (), (cardInfo, equipInfos, fwInfos))

/// A place of a bracket of sixteen.
struct Finalist {
    /// 1 to 16.
    int32_t index = 0;
    /// The last stage reached: 16, 8, 4, 2, or 1 for the champion.
    int32_t win = 0;
    /// The server prefix.
    std::string namePre;
    std::string roleName;
    /// A packed head code.
    int32_t roleIcon = 0;
};
BOOST_DESCRIBE_STRUCT(Finalist, (), (index, win, namePre, roleName, roleIcon))

struct KingsWarRequest {
    static constexpr MsgId msgId = 123006;
};
BOOST_DESCRIBE_STRUCT(KingsWarRequest, (), ())

struct KingsWarReply : Reply {
    static constexpr MsgId msgId = 523006;
    std::vector<Finalist> rankUkings;
    /// The phase, 1 to 3.
    int32_t state = 0;
    /// Seconds to the next phase; the one-second tick lowers it.
    int32_t nextTime = 0;
    int32_t day = 0;
};
BOOST_DESCRIBE_STRUCT(KingsWarReply, (), (rankUkings, state, nextTime, day))

struct KingsWorshipInfoRequest {
    static constexpr MsgId msgId = 123007;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipInfoRequest, (), ())

struct KingsWorshipInfoReply : Reply {
    static constexpr MsgId msgId = 523007;
    /// Empty while there is no champion.
    std::string zqwzName;
    /// 2 female.
    int32_t sex = 0;
    /// Worships so far.
    int32_t mbrs = 0;
    /// 0 while the player has not worshipped today.
    int32_t todayMb = 0;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipInfoReply, (), (zqwzName, sex, mbrs, todayMb))

struct KingsWorshipRequest {
    static constexpr MsgId msgId = 123008;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipRequest, (), ())

struct KingsWorshipReply : Reply {
    static constexpr MsgId msgId = 523008;
    /// The cross coins it paid.
    int32_t mbzs = 0;
    int32_t mbrs = 0;
    int32_t todayMb = 0;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipReply, (), (mbzs, mbrs, todayMb))

/// A match of a bracket, by the indexes of its two sides.
struct MatchBetInfoRequest {
    static constexpr MsgId msgId = 123009;
    int32_t tarA = 0;
    int32_t tarB = 0;
};
BOOST_DESCRIBE_STRUCT(MatchBetInfoRequest, (), (tarA, tarB))

struct MatchBetInfoReply : Reply {
    static constexpr MsgId msgId = 523009;
    /// The finalists' words, empty when none.
    std::string tarAstr;
    std::string tarBstr;
    /// The stakes on each side.
    int32_t tarAsj = 0;
    int32_t tarBsj = 0;
    /// The index the player bet on, 0 none.
    int32_t jcAb = 0;
    int32_t moneyJb = 0;
    /// 1 or 2 when the player is side A or B.
    int32_t selfAb = 0;
};
BOOST_DESCRIBE_STRUCT(MatchBetInfoReply, (), (tarAstr, tarBstr, tarAsj, tarBsj, jcAb, moneyJb, selfAb))

struct KingsBetRequest {
    static constexpr MsgId msgId = 123010;
    /// The index bet on.
    int32_t aorb = 0;
    /// The stake, 1 to 3, of the stage's row.
    int32_t jbIndex = 0;
};
BOOST_DESCRIBE_STRUCT(KingsBetRequest, (), (aorb, jbIndex))

struct KingsBetReply : Reply {
    static constexpr MsgId msgId = 523010;
    int32_t aorb = 0;
    /// The gold staked.
    int32_t moneyJb = 0;
};
BOOST_DESCRIBE_STRUCT(KingsBetReply, (), (aorb, moneyJb))

struct KingsWordsRequest {
    static constexpr MsgId msgId = 123011;
    std::string bbStr;
};
BOOST_DESCRIBE_STRUCT(KingsWordsRequest, (), (bbStr))

struct KingsWordsReply : Reply {
    static constexpr MsgId msgId = 523011;
};
BOOST_DESCRIBE_STRUCT(KingsWordsReply, (), ())

struct MatchVideo {
    Id64 frId;
    /// Its last two digits are the winner's index.
    int32_t win = 0;
};
BOOST_DESCRIBE_STRUCT(MatchVideo, (), (frId, win))

/// The games of a match, by the index of the side that went out in it.
struct KingsMatchVideosRequest {
    static constexpr MsgId msgId = 123014;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(KingsMatchVideosRequest, (), (index))

struct KingsMatchVideosReply : Reply {
    static constexpr MsgId msgId = 523014;
    std::vector<MatchVideo> frList;
};
BOOST_DESCRIBE_STRUCT(KingsMatchVideosReply, (), (frList))

/// The `state` of the second contest's record. Its `day` tells the groups, on days 1 and 2, from the
/// knockout, from day 3.
namespace second_contest {
inline constexpr int notBegun = 1;
inline constexpr int betting = 2;
inline constexpr int fighting = 3;
inline constexpr int over = 5;
/// The group games are fought on this day.
inline constexpr int groupDay = 2;
inline constexpr int lastKnockoutDay = 6;
}  // namespace second_contest

struct SecondContestRequest {
    static constexpr MsgId msgId = 123015;
};
BOOST_DESCRIBE_STRUCT(SecondContestRequest, (), ())

struct SecondContestReply : Reply {
    static constexpr MsgId msgId = 523015;
    std::vector<Finalist> rankUkings;
    int32_t state = 0;
    int32_t day = 0;
    int32_t nextTime = 0;
    /// The player's group, 0 when in none.
    int32_t arrId = 0;
};
BOOST_DESCRIBE_STRUCT(SecondContestReply, (), (rankUkings, state, day, nextTime, arrId))

struct SecondMatchVideosRequest {
    static constexpr MsgId msgId = 123016;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(SecondMatchVideosRequest, (), (index))

struct SecondMatchVideosReply : Reply {
    static constexpr MsgId msgId = 523016;
    std::vector<MatchVideo> frList;
};
BOOST_DESCRIBE_STRUCT(SecondMatchVideosReply, (), (frList))

struct SecondBetInfoRequest {
    static constexpr MsgId msgId = 123018;
    int32_t tarA = 0;
    int32_t tarB = 0;
};
BOOST_DESCRIBE_STRUCT(SecondBetInfoRequest, (), (tarA, tarB))

/// As the king's war's.
struct SecondBetInfoReply : MatchBetInfoReply {
    static constexpr MsgId msgId = 523018;
};
BOOST_DESCRIBE_STRUCT(SecondBetInfoReply, (MatchBetInfoReply), ())

struct SecondWordsRequest {
    static constexpr MsgId msgId = 123019;
    std::string bbStr;
};
BOOST_DESCRIBE_STRUCT(SecondWordsRequest, (), (bbStr))

struct SecondWordsReply : Reply {
    static constexpr MsgId msgId = 523019;
};
BOOST_DESCRIBE_STRUCT(SecondWordsReply, (), ())

struct SecondWorshipInfoRequest {
    static constexpr MsgId msgId = 123020;
};
BOOST_DESCRIBE_STRUCT(SecondWorshipInfoRequest, (), ())

struct SecondWorshipInfoReply : Reply {
    static constexpr MsgId msgId = 523020;
    std::string tzzzName;
    int32_t sex = 0;
    int32_t mbrs = 0;
    int32_t todayMb = 0;
};
BOOST_DESCRIBE_STRUCT(SecondWorshipInfoReply, (), (tzzzName, sex, mbrs, todayMb))

struct SecondWorshipRequest {
    static constexpr MsgId msgId = 123021;
};
BOOST_DESCRIBE_STRUCT(SecondWorshipRequest, (), ())

struct SecondWorshipReply : Reply {
    static constexpr MsgId msgId = 523021;
    int32_t mbAward = 0;
    int32_t mbrs = 0;
    int32_t todayMb = 0;
};
BOOST_DESCRIBE_STRUCT(SecondWorshipReply, (), (mbAward, mbrs, todayMb))

/// A page of the second contest's groups: `isSelf` 1 the player's own, 0 all.
struct SecondGroupsRequest {
    static constexpr MsgId msgId = 123022;
    int32_t isSelf = 0;
    /// From 1.
    int32_t page = 1;
};
BOOST_DESCRIBE_STRUCT(SecondGroupsRequest, (), (isSelf, page))

struct SecondGroupMember {
    /// The group.
    int32_t arrayId = 0;
    Id64 roleId;
    /// The server prefix, "." and the name.
    std::string preRoleName;
    int32_t roleIcon = 0;
    int32_t power = 0;
};
BOOST_DESCRIBE_STRUCT(SecondGroupMember, (), (arrayId, roleId, preRoleName, roleIcon, power))

struct SecondGroupsReply : Reply {
    static constexpr MsgId msgId = 523022;
    std::vector<SecondGroupMember> lwdsArrays;
    int32_t selfRank = 0;
    /// At least 1.
    int32_t maxPage = 0;
    int32_t groupId = 0;
};
BOOST_DESCRIBE_STRUCT(SecondGroupsReply, (), (lwdsArrays, selfRank, maxPage, groupId))

struct SecondVideosRequest {
    static constexpr MsgId msgId = 123023;
    int32_t isSelf = 0;
    int32_t page = 1;
};
BOOST_DESCRIBE_STRUCT(SecondVideosRequest, (), (isSelf, page))

struct SecondVideoEntry {
    int32_t arrayId = 0;
    Id64 frId;
    std::string preRoleNameA;
    std::string preRoleNameB;
    /// Its last digit 1 when side A won.
    int32_t aWin = 0;
};
BOOST_DESCRIBE_STRUCT(SecondVideoEntry, (), (arrayId, frId, preRoleNameA, preRoleNameB, aWin))

struct SecondVideosReply : Reply {
    static constexpr MsgId msgId = 523023;
    std::vector<SecondVideoEntry> videoArrays;
    int32_t maxPage = 0;
};
BOOST_DESCRIBE_STRUCT(SecondVideosReply, (), (videoArrays, maxPage))

struct SecondBetRequest {
    static constexpr MsgId msgId = 123024;
    int32_t aorb = 0;
    /// The stake, 1 to 3, of the stage's row.
    int32_t jbIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SecondBetRequest, (), (aorb, jbIndex))

/// Unlike its request, `jbIndex` here is the gold staked.
struct SecondBetReply : Reply {
    static constexpr MsgId msgId = 523024;
    int32_t aorb = 0;
    int32_t jbIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SecondBetReply, (), (aorb, jbIndex))

}  // namespace gb
