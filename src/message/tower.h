#pragma once

#include "message/records.h"

// Here `start` means stars and `guts` courage. The tower's battle is in message/battle.h.

namespace gb {

namespace tower_status {
enum Code : int32_t { notEnoughCourage = 20010105, awardUnclaimed = 20010106 };
}

inline constexpr int32_t noStarAward = -1;

struct TowerRequest {
    static constexpr MsgId msgId = 115001;
    /// 1 starts a new climb.
    int32_t isRest = 0;
};
BOOST_DESCRIBE_STRUCT(TowerRequest, (), (isRest))

struct TowerReply : Reply {
    static constexpr MsgId msgId = 515001;
    /// The position: see `tower::position`.
    int32_t currPass = 0;
    int32_t maxStart = 0;
    int32_t start = 0;
    int32_t guts = 0;
    /// Bonuses in percent.
    int32_t atk = 0;
    int32_t hp = 0;
    /// Lives.
    int32_t lastCount = 0;
    /// Today's resets: those left and those made.
    int32_t restCount = 0;
    int32_t buyCount = 0;
    /// The furthest stage that can be swept.
    int32_t maxSaodanId = 0;
    /// The index of a star award to be offered now.
    int32_t startAward = noStarAward;
};
BOOST_DESCRIBE_STRUCT(TowerReply, (),
                      (currPass, maxStart, start, guts, atk, hp, lastCount, restCount, buyCount, maxSaodanId,
                       startAward))

struct TowerRankingRequest {
    static constexpr MsgId msgId = 115002;
    /// The difficulty.
    int32_t startType = 0;
};
BOOST_DESCRIBE_STRUCT(TowerRankingRequest, (), (startType))

struct TowerRankInfo {
    /// The rank.
    int32_t index = 0;
    std::string uName;
    int32_t totalStart = 0;
    int32_t moneyZs = 0;
    int32_t isSelf = 0;
    /// The difficulty.
    int32_t start = 0;
};
BOOST_DESCRIBE_STRUCT(TowerRankInfo, (), (index, uName, totalStart, moneyZs, isSelf, start))

struct TowerRankingReply : Reply {
    static constexpr MsgId msgId = 515002;
    std::vector<TowerRankInfo> rankInfos;
    /// The star awards of this climb that have not been claimed.
    std::vector<int32_t> startInfos;
};
BOOST_DESCRIBE_STRUCT(TowerRankingReply, (), (rankInfos, startInfos))

struct CourageRequest {
    static constexpr MsgId msgId = 115003;
    /// 1 to 3 raise the attack, 4 to 6 the hit points.
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(CourageRequest, (), (index))

struct CourageReply : Reply {
    static constexpr MsgId msgId = 515003;
    int32_t atk = 0;
    int32_t hp = 0;
    /// The courage left.
    int32_t gust = 0;
};
BOOST_DESCRIBE_STRUCT(CourageReply, (), (atk, hp, gust))

/// Sweeps one floor. No screen sends it.
struct FloorSweepRequest {
    static constexpr MsgId msgId = 115004;
    int32_t fId = 0;
};
BOOST_DESCRIBE_STRUCT(FloorSweepRequest, (), (fId))

struct FloorSweepReply : Reply {
    static constexpr MsgId msgId = 515004;
    int32_t fId = 0;
    int32_t guts = 0;
    int32_t thisStart = 0;
    std::vector<RewardInfo> items;
    int32_t totalStart = 0;
    int32_t totalGuts = 0;
};
BOOST_DESCRIBE_STRUCT(FloorSweepReply, (), (fId, guts, thisStart, items, totalStart, totalGuts))

struct StarAwardRequest {
    static constexpr MsgId msgId = 115005;
    int32_t startIndex = noStarAward;
};
BOOST_DESCRIBE_STRUCT(StarAwardRequest, (), (startIndex))

struct StarAwardReply : Reply {
    static constexpr MsgId msgId = 515005;
};
BOOST_DESCRIBE_STRUCT(StarAwardReply, (), ())

struct TowerBoxRequest {
    static constexpr MsgId msgId = 115006;
    int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(TowerBoxRequest, (), (count))

struct TowerBoxReply : Reply {
    static constexpr MsgId msgId = 515006;
    std::vector<RewardInfo> items;
    /// The prices of one more box and of ten more.
    int32_t buyMoney = 0;
    int32_t buyMoney10 = 0;
    int32_t canBuyCount = 0;
};
BOOST_DESCRIBE_STRUCT(TowerBoxReply, (), (items, buyMoney, buyMoney10, canBuyCount))

/// Asks what the boxes at the star award just claimed cost.
struct TowerBoxOfferRequest {
    static constexpr MsgId msgId = 115007;
};
BOOST_DESCRIBE_STRUCT(TowerBoxOfferRequest, (), ())

struct TowerBoxOfferReply : Reply {
    static constexpr MsgId msgId = 515007;
    int32_t buyMoney = 0;
    int32_t canBuyCount = 0;
};
BOOST_DESCRIBE_STRUCT(TowerBoxOfferReply, (), (buyMoney, canBuyCount))

struct TowerSweepRequest {
    static constexpr MsgId msgId = 115008;
    /// The boxes to buy at every star award on the way.
    int32_t boxNum = 0;
};
BOOST_DESCRIBE_STRUCT(TowerSweepRequest, (), (boxNum))

struct TowerSweepReply : Reply {
    static constexpr MsgId msgId = 515008;
    int32_t currPass = 0;
    int32_t totalGuts = 0;
    int32_t thisStart = 0;
    int32_t guts = 0;
    /// One entry a drop.
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(TowerSweepReply, (), (currPass, totalGuts, thisStart, guts, items))

}  // namespace gb
