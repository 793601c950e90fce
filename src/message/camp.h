#pragma once

#include "message/records.h"

// The camp battle: two camps, camp 1 (`jus`) and camp 2 (`evi`); 0 is no camp. The replay of a duel is in
// message/battle.h. A feed record is a text of fields joined by "#": the event, a lead field, then the
// slots of the event's template.

namespace gb {

namespace camp_status {
enum Code : int32_t {
    notRunning = 21210002,
    /// A push: no opponent this round.
    bye = 21210003,
    inspiresSpent = 21210004,
    /// Still reviving from a lost duel, or short of something the inspire needs.
    reviving = 21210005,
    matchRefused = 21210006,
    alreadyMatching = 21210007,
    alreadyJoined = 21210008,
};
}

struct CampPlayer {
    int32_t camp = 0;
    Id64 roleId;
    std::string roleName;
    /// The packed head code.
    int32_t roleIcon = 0;
    int32_t power = 0;
    int32_t vipLevel = 0;
    /// Above 0 while auto-match is on.
    int32_t autoMatchStatu = 0;
    /// Above 0 while the server seeks an opponent.
    int32_t matchStatu = 0;
    int32_t inspireCount = 0;
    /// The best streak, and the current one.
    int32_t maxConWinCount = 0;
    int32_t curConWinCount = 0;
    int32_t winCount = 0;
    int32_t loseCount = 0;
};
BOOST_DESCRIBE_STRUCT(CampPlayer, (),
                      (camp, roleId, roleName, roleIcon, power, vipLevel, autoMatchStatu, matchStatu,
                       inspireCount, maxConWinCount, curConWinCount, winCount, loseCount))

/// One of the longest streaks.
struct CampStreak {
    std::string roleName;
    int32_t rankConCout = 0;
};
BOOST_DESCRIBE_STRUCT(CampStreak, (), (roleName, rankConCout))

struct CampInfoRequest {
    static constexpr MsgId msgId = 120101;
};
BOOST_DESCRIBE_STRUCT(CampInfoRequest, (), ())

/// The battle as the player sees it: the own camp's figures first.
struct CampInfoReply : Reply {
    static constexpr MsgId msgId = 520101;
    CampPlayer selfUserInfo;
    /// 0 before the start, 1 while it runs.
    int32_t timeStatu = 0;
    /// Seconds until the start, or until the end once it runs.
    int32_t leftTime = 0;
    int32_t campScore = 0;
    int32_t campPlayerCount = 0;
    int32_t dfCampScore = 0;
    int32_t dfCampPlayerCount = 0;
    /// At most three, the longest first.
    std::vector<CampStreak> topWinner;
    /// Seconds until the player may fight again; 0 when free.
    int32_t dieTime = 0;
    /// Gold and badges won in this battle.
    int32_t jb_count = 0;
    int32_t hz_count = 0;
};
BOOST_DESCRIBE_STRUCT(CampInfoReply, (),
                      (selfUserInfo, timeStatu, leftTime, campScore, campPlayerCount, dfCampScore,
                       dfCampPlayerCount, topWinner, dieTime, jb_count, hz_count))

/// The server picks the camp.
struct CampJoinRequest {
    static constexpr MsgId msgId = 120102;
};
BOOST_DESCRIBE_STRUCT(CampJoinRequest, (), ())

struct CampJoinReply : Reply {
    static constexpr MsgId msgId = 520102;
    int32_t camp = 0;
    int32_t campScore = 0;
    int32_t campPlayerCount = 0;
    int32_t dfCampScore = 0;
    int32_t dfCampPlayerCount = 0;
};
BOOST_DESCRIBE_STRUCT(CampJoinReply, (), (camp, campScore, campPlayerCount, dfCampScore, dfCampPlayerCount))

/// The kinds of member pages.
namespace camp_list {
inline constexpr int bothFirst = 0;
inline constexpr int camp1 = 1;
inline constexpr int camp2 = 2;
}  // namespace camp_list

struct CampMembersRequest {
    static constexpr MsgId msgId = 120103;
    /// One of `camp_list`.
    int32_t type = camp_list::bothFirst;
    /// From 1.
    int32_t page = 1;
};
BOOST_DESCRIBE_STRUCT(CampMembersRequest, (), (type, page))

struct CampMember {
    Id64 roleId;
    std::string roleName;
    int32_t power = 0;
    int32_t camp = 0;
    int32_t roleIcon = 0;
    int32_t vipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(CampMember, (), (roleId, roleName, power, camp, roleIcon, vipLevel))

struct CampMembersReply : Reply {
    static constexpr MsgId msgId = 520103;
    int32_t jusMaxPage = 0;
    int32_t eviMaxPage = 0;
    std::vector<CampMember> jusList;
    std::vector<CampMember> eviList;
};
BOOST_DESCRIBE_STRUCT(CampMembersReply, (), (jusMaxPage, eviMaxPage, jusList, eviList))

struct CampMatchRequest {
    static constexpr MsgId msgId = 120104;
    /// 1 seeks an opponent, 0 stops auto-matching.
    int32_t isMatch = 0;
    /// 1 auto-match, 0 one match.
    int32_t matchType = 0;
};
BOOST_DESCRIBE_STRUCT(CampMatchRequest, (), (isMatch, matchType))

struct CampMatchReply : Reply {
    static constexpr MsgId msgId = 520104;
    /// With `camp_status::reviving`: the seconds left.
    int32_t dieTime = 0;
};
BOOST_DESCRIBE_STRUCT(CampMatchReply, (), (dieTime))

/// Buys one inspire.
struct CampInspireRequest {
    static constexpr MsgId msgId = 120105;
};
BOOST_DESCRIBE_STRUCT(CampInspireRequest, (), ())

struct CampInspireReply : Reply {
    static constexpr MsgId msgId = 520105;
    /// Inspires bought.
    int32_t inspire = 0;
    /// The buff now in force, in percent.
    int32_t atk = 0;
    int32_t hp = 0;
};
BOOST_DESCRIBE_STRUCT(CampInspireReply, (), (inspire, atk, hp))

/// The player leaves the main screen.
struct CampLeaveRequest {
    static constexpr MsgId msgId = 120107;
};
BOOST_DESCRIBE_STRUCT(CampLeaveRequest, (), ())

struct CampLeaveReply : Reply {
    static constexpr MsgId msgId = 520107;
};
BOOST_DESCRIBE_STRUCT(CampLeaveReply, (), ())

/// The player's own feed records.
struct CampRecordsRequest {
    static constexpr MsgId msgId = 120108;
};
BOOST_DESCRIBE_STRUCT(CampRecordsRequest, (), ())

struct CampRecordsReply : Reply {
    static constexpr MsgId msgId = 520108;
    std::vector<std::string> events;
};
BOOST_DESCRIBE_STRUCT(CampRecordsReply, (), (events))

/// The battle's figures, as pushed to everybody: camp 1's first, whichever camp the receiver is in.
struct CampBroadcast : Reply {
    static constexpr MsgId msgId = 818004;
    /// The receiver's winnings so far.
    int32_t jb_count = 0;
    int32_t hz_count = 0;
    int32_t campScore = 0;
    int32_t campPlayerCount = 0;
    int32_t dfCampScore = 0;
    int32_t dfCampPlayerCount = 0;
    std::vector<CampStreak> topWinner;
    /// The feed of all players.
    std::vector<std::string> spcInfo;
};
BOOST_DESCRIBE_STRUCT(CampBroadcast, (),
                      (jb_count, hz_count, campScore, campPlayerCount, dfCampScore, dfCampPlayerCount,
                       topWinner, spcInfo))

struct CampFighter {
    int32_t camp = 0;
    std::string roleName;
    int32_t roleIcon = 0;
    int32_t power = 0;
    int32_t curConWinCount = 0;
    int32_t maxConWinCount = 0;
    int32_t winCount = 0;
    int32_t loseCount = 0;
    /// The hit points left, in percent.
    int32_t hpRate = 0;
    /// The replay of the duel.
    Id64 rId;
    /// The duel as told to this fighter's camp.
    std::string events;
};
BOOST_DESCRIBE_STRUCT(CampFighter, (),
                      (camp, roleName, roleIcon, power, curConWinCount, maxConWinCount, winCount, loseCount,
                       hpRate, rId, events))

struct CampDuelPush : Reply {
    static constexpr MsgId msgId = 818005;
    /// Above 0 when camp 1's fighter won.
    int32_t isWin = 0;
    /// One a camp.
    std::vector<CampFighter> vsUserInfo;
};
BOOST_DESCRIBE_STRUCT(CampDuelPush, (), (isWin, vsUserInfo))

/// No opponent was found this round.
struct CampByePush : Reply {
    static constexpr MsgId msgId = 818006;
    std::string events;
};
BOOST_DESCRIBE_STRUCT(CampByePush, (), (events))

}  // namespace gb
