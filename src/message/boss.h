/*
 * Declares the world boss messages as plain structs for state, auto battle, ranking and inspiring.
 * A reply's id is its request's id plus 400000: 126005 is answered by 526005. The describe line
 * after each struct lists its members for code that walks fields by name, so a new field must be
 * added there too or such code misses it. The replies leave the base list empty, so `Reply` is not
 * reached through their descriptions.
 */
#pragma once

#include "message/records.h"

// The world boss. Its battle is in battle.h.

namespace gb {

namespace boss_status {
// Unscoped, so a code converts to an integer without a cast; the namespace keeps `reviving` apart
// from the one in `camp_status`.
enum Code : int32_t {
    autoNotAllowed = 21600101,
    noBoss = 21600102,
    reviving = 21600103,
    alreadyInspired = 21600104,
};
}

/// `curHpPercent` of a boss that has not been hurt.
inline constexpr int32_t fullBossHp = 1'000'000;

struct BossAttack {
    std::string playerName;
    int32_t damage = 0;
};
BOOST_DESCRIBE_STRUCT(BossAttack, (), (playerName, damage))

struct BossRanking {
    int32_t rank = 0;
    std::string playerName;
    int32_t damage = 0;
};
BOOST_DESCRIBE_STRUCT(BossRanking, (), (rank, playerName, damage))

struct OwnBossRanking {
    std::string playerName;
    int32_t damage = 0;
    /// 0 for none.
    int32_t rank = 0;
};
BOOST_DESCRIBE_STRUCT(OwnBossRanking, (), (playerName, damage, rank))

struct BossStateRequest {
    static constexpr MsgId msgId = 126005;
};
BOOST_DESCRIBE_STRUCT(BossStateRequest, (), ())

struct BossStateReply : Reply {
    static constexpr MsgId msgId = 526005;
    /// Which boss stands there, from 1.
    int32_t bossGroupIndex = 0;
    // Counted against `fullBossHp`, not 100: one percent is 10000, so 250000 is a quarter left.
    int32_t curHpPercent = 0;
    /// Seconds until the window opens, until it closes, and until the player may attack again.
    int32_t remainTime = 0;
    int32_t startToEndTime = 0;
    int32_t rebornTime = 0;
    int32_t isAutoBattle = 0;
    int32_t inspirePercent = 0;
    std::vector<BossAttack> recentFightList;
};
BOOST_DESCRIBE_STRUCT(BossStateReply, (),
                      (bossGroupIndex, curHpPercent, remainTime, startToEndTime, rebornTime, isAutoBattle,
                       inspirePercent, recentFightList))

struct BossAutoRequest {
    static constexpr MsgId msgId = 126002;
    int32_t autoBattle = 0;
};
BOOST_DESCRIBE_STRUCT(BossAutoRequest, (), (autoBattle))

struct BossAutoReply : Reply {
    static constexpr MsgId msgId = 526002;
    int32_t autoBattle = 0;
};
BOOST_DESCRIBE_STRUCT(BossAutoReply, (), (autoBattle))

struct BossRankRequest {
    static constexpr MsgId msgId = 126003;
};
BOOST_DESCRIBE_STRUCT(BossRankRequest, (), ())

struct BossRankReply : Reply {
    static constexpr MsgId msgId = 526003;
    std::vector<BossRanking> rankingList;
    // A single entry without a rank, apart from `rankingList`.
    BossAttack lastHitRankInfo;
    OwnBossRanking myRankInfo;
};
BOOST_DESCRIBE_STRUCT(BossRankReply, (), (rankingList, lastHitRankInfo, myRankInfo))

enum class Inspiration : int32_t { normal = 1, special = 2 };

struct BossInspireRequest {
    static constexpr MsgId msgId = 126004;
    // No enumerator is 0, so without this initializer a value-initialized request would hold an
    // unnamed type.
    Inspiration type = Inspiration::normal;
};
BOOST_DESCRIBE_STRUCT(BossInspireRequest, (), (type))

struct BossInspireReply : Reply {
    static constexpr MsgId msgId = 526004;
    int32_t inspirePercent = 0;
    std::vector<RewardInfo> inspireAwards;
};
BOOST_DESCRIBE_STRUCT(BossInspireReply, (), (inspirePercent, inspireAwards))

}  // namespace gb
