#pragma once

#include "message/records.h"

// Island expeditions. The guardian and raid battles are in battle.h.

namespace gb {

/// The refusals of the raid battle are in battle.h.
namespace island_status {
enum Code : int32_t {
    noSpeedUpLeft = 21200001,
    cardAlreadyOut = 21200002,
    islandBusy = 21200003,
    rescueNotNeeded = 21200004,
    noSuchPlayer = 21200008,
    noTarget = 21200009,
    alreadyInvited = 21200011,
    guardTaken = 21200012,
    guardRefused = 21200014,
    islandNotAttacked = 21200015,
    notEnoughCrystal = 20010008,
};
}

namespace island_state {
inline constexpr int32_t idle = 0;
inline constexpr int32_t running = 2;
inline constexpr int32_t rescued = 3;
/// 11 to 14: running, and attacked by monster 1 to 4.
inline constexpr int32_t firstAttacked = 11;
inline constexpr int32_t lastAttacked = 14;
/// Set by the map only: the island to unlock next, and the ones after it.
inline constexpr int32_t nextToUnlock = 4;
inline constexpr int32_t locked = 5;

inline constexpr bool isAttacked(int32_t state) {
    return state >= firstAttacked && state <= lastAttacked;
}
}  // namespace island_state

inline constexpr int32_t islandCount = 6;

/// One island. Every reply that carries one carries all of it.
struct IslandRecord {
    int32_t daoId = 0;
    int32_t state = 0;
    /// The expedition crystal; 0 when none.
    int32_t mId = 0;
    /// The item id of the card out on it; 0 while idle.
    int32_t cardId = 0;
    int32_t lastTime = 0;
    int32_t totalLastTime = 0;
    int32_t nextAwardTime = 0;
    /// Above 0: a reward can be collected.
    int32_t awardState = 0;
    int32_t awardJb = 0;
    /// In hundredths of a percent.
    int32_t cardAdd = 0;
    int32_t helpAdd = 0;
    /// The card shown running.
    int32_t styleId = 0;
    /// "id#time#arg#arg#arg"
    std::vector<std::string> genEvents;
    int32_t loseCount = 0;
    /// The guarding friend; an empty name when none.
    std::string cheerName;
    int32_t cheerScore = 0;
    int32_t roleIcon = 0;
    int32_t score = 0;
    /// What a rob would take; 0 when nothing.
    int32_t atkAward = 0;
    int32_t bqdCount = 0;
    /// Above 0: robbed, and revenge is offered.
    int32_t bqc = 0;
    std::string helpName;
};
BOOST_DESCRIBE_STRUCT(IslandRecord, (),
                      (daoId, state, mId, cardId, lastTime, totalLastTime, nextAwardTime, awardState, awardJb,
                       cardAdd, helpAdd, styleId, genEvents, loseCount, cheerName, cheerScore, roleIcon,
                       score, atkAward, bqdCount, bqc, helpName))

/// One player's islands. The three counts are always the asking player's own.
struct IslandsRecord {
    Id64 roleId;
    /// May be "sex#name".
    std::string roleName;
    int32_t score = 0;
    int32_t helpCount = 0;
    int32_t qdCount = 0;
    int32_t cheerCount = 0;
    std::vector<IslandRecord> wkList;
};
BOOST_DESCRIBE_STRUCT(IslandsRecord, (), (roleId, roleName, score, helpCount, qdCount, cheerCount, wkList))

struct IslandFriend {
    Id64 roleId;
    std::string roleName;
    int32_t roleIcon = 0;
    int32_t level = 0;
    /// Seconds since last online; 0 while online.
    int32_t lastTime = 0;
    int32_t helpCount = 0;
    /// 0: not invited; 1: invited to guard; 2 or more: guarding now.
    int32_t hasInvite = 0;
    int32_t score = 0;
    std::string guildName;
    int32_t vipLevel = 0;
};
BOOST_DESCRIBE_STRUCT(IslandFriend, (),
                      (roleId, roleName, roleIcon, level, lastTime, helpCount, hasInvite, score, guildName,
                       vipLevel))

struct IslandEnemy {
    Id64 roleId;
    std::string roleName;
    int32_t roleIcon = 0;
    int32_t level = 0;
    int32_t lastTime = 0;
    int32_t vipLevel = 0;
    int32_t txDaoCount = 0;
    /// The crystal whose currency was robbed.
    int32_t qdDaoType = 0;
    int32_t qdResCount = 0;
    int32_t score = 0;
};
BOOST_DESCRIBE_STRUCT(IslandEnemy, (),
                      (roleId, roleName, roleIcon, level, lastTime, vipLevel, txDaoCount, qdDaoType,
                       qdResCount, score))

struct IslandDetailRequest {
    static constexpr MsgId msgId = 120001;
    Id64 roleId;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(IslandDetailRequest, (), (roleId, daoId))

struct IslandDetailReply : Reply, IslandRecord {
    static constexpr MsgId msgId = 520001;
};
BOOST_DESCRIBE_STRUCT(IslandDetailReply, (IslandRecord), ())

enum class IslandsAsk : int32_t { view = 1, chosenTarget = 2, randomTarget = 3, byMail = 4 };

struct IslandsRequest {
    static constexpr MsgId msgId = 120002;
    /// Both words 0xFFFFFFFF for no particular player; a mail's id for `byMail`.
    Id64 roleId;
    std::string roleName;
    IslandsAsk type = IslandsAsk::view;
};
BOOST_DESCRIBE_STRUCT(IslandsRequest, (), (roleId, roleName, type))

inline constexpr Id64 anyRole{0xFFFFFFFF, 0xFFFFFFFF};

struct IslandsReply : Reply, IslandsRecord {
    static constexpr MsgId msgId = 520002;
};
BOOST_DESCRIBE_STRUCT(IslandsReply, (IslandsRecord), ())

struct ExpeditionStartRequest {
    static constexpr MsgId msgId = 120003;
    int32_t daoId = 0;
    int32_t mId = 0;
    /// The card's index in the bag.
    int32_t cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ExpeditionStartRequest, (), (daoId, mId, cardIndex))

struct ExpeditionStartReply : Reply {
    static constexpr MsgId msgId = 520003;
};
BOOST_DESCRIBE_STRUCT(ExpeditionStartReply, (), ())

struct IslandRescueRequest {
    static constexpr MsgId msgId = 120004;
    Id64 roleId;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(IslandRescueRequest, (), (roleId, daoId))

struct IslandRescueReply : Reply {
    static constexpr MsgId msgId = 520004;
    /// 1: the rescue won.
    int32_t state = 0;
};
BOOST_DESCRIBE_STRUCT(IslandRescueReply, (), (state))

enum class IslandFriendsAsk : int32_t { guardCandidates = 0, visitable = 1 };

struct IslandFriendsRequest {
    static constexpr MsgId msgId = 120005;
    IslandFriendsAsk flag = IslandFriendsAsk::guardCandidates;
    /// -1 for the plain list.
    int32_t daoId = -1;
};
BOOST_DESCRIBE_STRUCT(IslandFriendsRequest, (), (flag, daoId))

struct IslandFriendsReply : Reply {
    static constexpr MsgId msgId = 520005;
    std::vector<IslandFriend> wkFriendList;
};
BOOST_DESCRIBE_STRUCT(IslandFriendsReply, (), (wkFriendList))

struct ExpeditionSpeedUpRequest {
    static constexpr MsgId msgId = 120006;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(ExpeditionSpeedUpRequest, (), (daoId))

struct ExpeditionSpeedUpReply : Reply, IslandRecord {
    static constexpr MsgId msgId = 520006;
};
BOOST_DESCRIBE_STRUCT(ExpeditionSpeedUpReply, (IslandRecord), ())

struct ExpeditionCollectRequest {
    static constexpr MsgId msgId = 120007;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(ExpeditionCollectRequest, (), (daoId))

struct ExpeditionCollectReply : Reply, IslandRecord {
    static constexpr MsgId msgId = 520007;
};
BOOST_DESCRIBE_STRUCT(ExpeditionCollectReply, (IslandRecord), ())

struct SpeedUpPriceRequest {
    static constexpr MsgId msgId = 120008;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(SpeedUpPriceRequest, (), (daoId))

struct SpeedUpPriceReply : Reply {
    static constexpr MsgId msgId = 520008;
    int32_t daoId = 0;
    /// The reward gathered by now.
    int32_t awardMoney = 0;
    /// In diamonds.
    int32_t speedMoney = 0;
    int32_t speedCount = 0;
};
BOOST_DESCRIBE_STRUCT(SpeedUpPriceReply, (), (daoId, awardMoney, speedMoney, speedCount))

struct IslandEnemiesRequest {
    static constexpr MsgId msgId = 120009;
};
BOOST_DESCRIBE_STRUCT(IslandEnemiesRequest, (), ())

struct IslandEnemiesReply : Reply {
    static constexpr MsgId msgId = 520009;
    std::vector<IslandEnemy> enemyList;
};
BOOST_DESCRIBE_STRUCT(IslandEnemiesReply, (), (enemyList))

struct GuardInviteRequest {
    static constexpr MsgId msgId = 120010;
    Id64 roleId;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(GuardInviteRequest, (), (roleId, daoId))

struct GuardInviteReply : Reply {
    static constexpr MsgId msgId = 520010;
};
BOOST_DESCRIBE_STRUCT(GuardInviteReply, (), ())

struct HelpCallRequest {
    static constexpr MsgId msgId = 120011;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(HelpCallRequest, (), (daoId))

struct HelpCallReply : Reply {
    static constexpr MsgId msgId = 520011;
};
BOOST_DESCRIBE_STRUCT(HelpCallReply, (), ())

}  // namespace gb
