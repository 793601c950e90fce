/*
 * Declares the data exchanged to fight a battle or to replay a recorded one, plus the small
 * records those messages share. A request goes out under its `msgId`, and the answer is a struct
 * derived from `Reply` whose number is 400000 higher, as 102001 and 502001 show. Each reply here
 * carries the battle in `fightReport`, mostly with its results in the fields beside it. Nothing
 * runs here: the types are plain data, and their Boost.Describe lists let generic code walk the
 * members. `message/arena.h` includes this header and reuses `ArenaRank`.
 */
#pragma once

#include "message/fight_report.h"
#include "message/records.h"

// The request and the reply of each mode's battle.

namespace gb {

namespace battle_status {
// Unscoped with a fixed `int32_t` base, so a code compares directly with a plain status number,
// and casting a number that has no name here is still well defined. The enclosing namespace keeps
// the names out of `gb`.
enum Code : int32_t {
    noSuchRecord = 21020003,
    guildStageOver = 21200005,
    islandPlundered = 21200007,
    islandGone = 21200010,
    noRaidsLeft = 21200016,
    islandProtected = 21200017,
    campRecordGone = 21210001,
    arenaRankChanged = 21301001,
    noDungeonTries = 21410001,
};
}

/// An entry of the arena's ladder. A rank of 1 is the best.
struct ArenaRank {
    Id64 uId;
    int32_t uRank = 0;
    std::string uName;
    int32_t uPower = 0;
    /// 1 male, anything else female.
    int32_t uSex = 0;
    /// The entry's place in its list, from 1.
    int32_t index = 0;

    // Compares all six members, so the same player with an unchanged rank but `index` 3 instead of
    // 2 counts as a different entry.
    bool operator==(const ArenaRank&) const = default;
};
// Must stay in the same namespace as the struct, because Boost.Describe finds the description by
// argument-dependent lookup. The first list is for bases, the second for members.
BOOST_DESCRIBE_STRUCT(ArenaRank, (), (uId, uRank, uName, uPower, uSex, index))

/// One of the three cards to pick from after an arena victory.
struct ArenaCard {
    /// 1 marks the card that the player wins.
    int32_t index = 0;
    int32_t mId = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaCard, (), (index, mId, amount))

struct CrossOpponent {
    int32_t sex = 0;
    /// The server's prefix.
    std::string sPre;
    std::string roleName;
    int32_t power = 0;
    // A plain number, so an unset tier reads as 0; `CrossFightReply::roleDw` is optional and can
    // tell the two apart.
    int32_t roleDw = 0;
};
BOOST_DESCRIBE_STRUCT(CrossOpponent, (), (sex, sPre, roleName, power, roleDw))

/// A campaign stage.
struct StageFightRequest {
    // Static and absent from the list below, so a walk over the described data members does not
    // meet it; code reads it from the type.
    static constexpr MsgId msgId = 102001;
    int32_t sId = 0;
};
BOOST_DESCRIBE_STRUCT(StageFightRequest, (), (sId))

struct StageFightReply : Reply {
    static constexpr MsgId msgId = 502001;
    FightReport fightReport;
    int32_t sId = 0;
    /// The tries that the stage has left today.
    int32_t maxCount = 0;
    // The description exposes the member's exact spelling as its name, so a rename also changes
    // what name-based code sees. Other replies write `money_hz` with an underscore.
    int32_t moneyJb = 0;
    int32_t moneyZs = 0;
    int32_t exp = 0;
    std::vector<RewardInfo> items;
};
// A member added to the struct but not to this list still compiles, yet reflection skips it.
// `CollectTask` in `message/big_world.h` relies on that to keep its worked-out fields off the
// wire. `Reply` is not listed as a base, so a walk over the described bases does not reach it
// either.
BOOST_DESCRIBE_STRUCT(StageFightReply, (), (fightReport, sId, maxCount, moneyJb, moneyZs, exp, items))

struct ArenaFightRequest {
    static constexpr MsgId msgId = 102002;
    /// `low` is the opponent's rank.
    Id64 uId;
};
BOOST_DESCRIBE_STRUCT(ArenaFightRequest, (), (uId))

struct ArenaFightReply : Reply {
    static constexpr MsgId msgId = 502002;
    FightReport fightReport;
    /// The tries left.
    int32_t jjcCount = 0;
    int32_t money_hz = 0;
    int32_t exp = 0;
    std::vector<ArenaRank> arenaList;
    // The won card is found by testing each `index` for 1, not by using it as a position: with 0,
    // 1, 0 the second card is won. In `arenaList` the same name does mean a position.
    std::vector<ArenaCard> items;
};
BOOST_DESCRIBE_STRUCT(ArenaFightReply, (), (fightReport, jjcCount, money_hz, exp, arenaList, items))

struct TowerFightRequest {
    static constexpr MsgId msgId = 102003;
    /// The current pass plus the opponent, 1 (easy) to 3.
    int32_t fId = 0;
};
BOOST_DESCRIBE_STRUCT(TowerFightRequest, (), (fId))

struct TowerFightReply : Reply {
    static constexpr MsgId msgId = 502003;
    FightReport fightReport;
    int32_t fId = 0;
    int32_t totalGuts = 0;
    int32_t lastCount = 0;
    /// Stars, like `thisStart`.
    int32_t totalStart = 0;
    int32_t guts = 0;
    int32_t thisStart = 0;
    std::vector<RewardInfo> items;
    /// The index of a star award to be offered now, or -1.
    int32_t startAward = -1;
};
// `startAward` starts at -1 rather than 0, since 0 would read as an award's index and a
// default-built reply would offer one.
BOOST_DESCRIBE_STRUCT(TowerFightReply, (),
                      (fightReport, fId, totalGuts, lastCount, totalStart, guts, thisStart, items,
                       startAward))

struct GuildFightRequest {
    static constexpr MsgId msgId = 102004;
    // Do not treat the reply's `fId` as an echo of this one; it names the stage current after the
    // fight.
    int32_t fId = 0;
};
BOOST_DESCRIBE_STRUCT(GuildFightRequest, (), (fId))

struct GuildFightReply : Reply {
    static constexpr MsgId msgId = 502004;
    FightReport fightReport;
    /// The stage that is now current.
    int32_t fId = 0;
    // Hit points are numbers while the damage in `hitStr` is text, which must be parsed before the
    // two are combined.
    int32_t maxHp = 0;
    int32_t currHp = 0;
    /// The damage done.
    std::string hitStr;
    int32_t guildPoint = 0;
};
BOOST_DESCRIBE_STRUCT(GuildFightReply, (), (fightReport, fId, maxHp, currHp, hitStr, guildPoint))

struct ContestVideoRequest {
    static constexpr MsgId msgId = 102005;
    Id64 frId;
};
BOOST_DESCRIBE_STRUCT(ContestVideoRequest, (), (frId))

struct ContestVideoReply : Reply {
    static constexpr MsgId msgId = 502005;
    FightReport fightReport;
};
BOOST_DESCRIBE_STRUCT(ContestVideoReply, (), (fightReport))

struct IslandGuardFightRequest {
    static constexpr MsgId msgId = 102006;
    int32_t fId = 0;
};
BOOST_DESCRIBE_STRUCT(IslandGuardFightRequest, (), (fId))

struct IslandGuardFightReply : Reply {
    static constexpr MsgId msgId = 502006;
    FightReport fightReport;
};
BOOST_DESCRIBE_STRUCT(IslandGuardFightReply, (), (fightReport))

struct IslandRaidRequest {
    static constexpr MsgId msgId = 102007;
    Id64 tarId;
    int32_t daoId = 0;
};
BOOST_DESCRIBE_STRUCT(IslandRaidRequest, (), (tarId, daoId))

struct IslandRaidReply : Reply {
    static constexpr MsgId msgId = 502007;
    FightReport fightReport;
    int32_t gotCount = 0;
    int32_t resType = 0;
};
BOOST_DESCRIBE_STRUCT(IslandRaidReply, (), (fightReport, gotCount, resType))

struct CampVideoRequest {
    // The numbers do not follow the order of declaration: this one lies between 102007 and 102008,
    // so do not derive one from its neighbour.
    static constexpr MsgId msgId = 120106;
    Id64 rId;
};
BOOST_DESCRIBE_STRUCT(CampVideoRequest, (), (rId))

struct CampVideoReply : Reply {
    static constexpr MsgId msgId = 520106;
    FightReport fightReport;
};
BOOST_DESCRIBE_STRUCT(CampVideoReply, (), (fightReport))

/// A daily dungeon.
struct DungeonFightRequest {
    static constexpr MsgId msgId = 102008;
    int32_t sId = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonFightRequest, (), (sId))

struct DungeonFightReply : Reply {
    static constexpr MsgId msgId = 502008;
    FightReport fightReport;
    int32_t sId = 0;
    int32_t playCount = 0;
    int32_t moneyZs = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(DungeonFightReply, (), (fightReport, sId, playCount, moneyZs, items))

/// A match of the cross-server ladder.
struct CrossFightRequest {
    static constexpr MsgId msgId = 102009;
};
// Both lists are empty, so the request cannot name an opponent; the reply describes the one met in
// `tarInfo`.
BOOST_DESCRIBE_STRUCT(CrossFightRequest, (), ())

struct CrossFightReply : Reply {
    static constexpr MsgId msgId = 502009;
    FightReport fightReport;
    /// The tier; none when it did not change.
    std::optional<int32_t> roleDw;
    /// The coins won.
    int32_t shVal = 0;
    int32_t pwCount = 0;
    int32_t pointShu = 0;
    int32_t winRate = 0;
    // Held by value, so `CrossOpponent` has to be defined above this struct.
    CrossOpponent tarInfo;
    /// The wins in a row.
    int32_t lsWin = 0;
    /// The points won or lost.
    int32_t dshu = 0;
};
BOOST_DESCRIBE_STRUCT(CrossFightReply, (),
                      (fightReport, roleDw, shVal, pwCount, pointShu, winRate, tarInfo, lsWin, dshu))

struct CrossVideoRequest {
    static constexpr MsgId msgId = 123013;
    Id64 frId;
};
BOOST_DESCRIBE_STRUCT(CrossVideoRequest, (), (frId))

struct CrossVideoReply : Reply {
    static constexpr MsgId msgId = 523013;
    FightReport fightReport;
    std::string atkRoleName;
    std::string defRoleName;
};
BOOST_DESCRIBE_STRUCT(CrossVideoReply, (), (fightReport, atkRoleName, defRoleName))

struct BossFightRequest {
    static constexpr MsgId msgId = 126001;
};
BOOST_DESCRIBE_STRUCT(BossFightRequest, (), ())

struct BossFightReply : Reply {
    static constexpr MsgId msgId = 526001;
    FightReport fightReport;
    int32_t curHpPercent = 0;
    int32_t rebornTime = 0;
    int32_t autoBattle = 0;
    int32_t hurt = 0;
    int32_t gold = 0;
    std::vector<RewardInfo> itemList;
};
BOOST_DESCRIBE_STRUCT(BossFightReply, (),
                      (fightReport, curHpPercent, rebornTime, autoBattle, hurt, gold, itemList))

struct CrossFinalVideoRequest {
    static constexpr MsgId msgId = 123017;
    Id64 frId;
};
BOOST_DESCRIBE_STRUCT(CrossFinalVideoRequest, (), (frId))

struct CrossFinalVideoReply : Reply {
    static constexpr MsgId msgId = 523017;
    FightReport fightReport;
    std::string atkRoleName;
    std::string defRoleName;
};
// The members match those of `CrossVideoReply` and `WorldVideoReply`; only the type and its
// `msgId` tell the three apart.
BOOST_DESCRIBE_STRUCT(CrossFinalVideoReply, (), (fightReport, atkRoleName, defRoleName))

struct WorldVideoRequest {
    static constexpr MsgId msgId = 128012;
    Id64 frId;
};
BOOST_DESCRIBE_STRUCT(WorldVideoRequest, (), (frId))

struct WorldVideoReply : Reply {
    static constexpr MsgId msgId = 528012;
    FightReport fightReport;
    std::string atkRoleName;
    std::string defRoleName;
};
BOOST_DESCRIBE_STRUCT(WorldVideoReply, (), (fightReport, atkRoleName, defRoleName))

struct ArenaCompareRequest {
    // Answered by `ArenaCompareReply`, 514002, in `message/arena.h`. That header includes this
    // one, so including it here would make a cycle.
    static constexpr MsgId msgId = 114002;
    Id64 tarId;
};
BOOST_DESCRIBE_STRUCT(ArenaCompareRequest, (), (tarId))

}  // namespace gb
