#pragma once

#include "message/records.h"

namespace gb {

// The dice board: 116211 to 116216.

/// The player's whole board, after any roll.
struct MonopolyState {
    /// 1 to 40, after the landing cell's further move.
    int32_t curStep = 0;
    /// The face of the last roll.
    int32_t point = 0;
    /// The landing cell's further move: forward above 0, back below, none at 0. The die's own move ends on
    /// `curStep - movePoint`.
    int32_t movePoint = 0;
    int32_t tourTimes = 0;
    /// Lap rewards ready to claim.
    int32_t tourAwardTimes = 0;
    int32_t score = 0;
    /// 0 or below while unranked.
    int32_t curRank = 0;
    /// Seconds until the activity ends.
    int32_t actLastTime = 0;
    int32_t freeDiceTimes = 0;
    int32_t luckyDiceTimes = 0;
    /// 1 while the mysterious shop is open to the player.
    int32_t shopExists = 0;
    /// What this roll won.
    std::vector<RewardInfo> awards;
};
BOOST_DESCRIBE_STRUCT(MonopolyState, (),
                      (curStep, point, movePoint, tourTimes, tourAwardTimes, score, curRank, actLastTime,
                       freeDiceTimes, luckyDiceTimes, shopExists, awards))

struct MonopolyRequest {
    static constexpr MsgId msgId = 116211;
};
BOOST_DESCRIBE_STRUCT(MonopolyRequest, (), ())

struct MonopolyReply : Reply, MonopolyState {
    static constexpr MsgId msgId = 516211;
};
BOOST_DESCRIBE_STRUCT(MonopolyReply, (MonopolyState), ())

/// `times` 1 or 10.
struct MonopolyRollRequest {
    static constexpr MsgId msgId = 116212;
    int32_t times = 1;
};
BOOST_DESCRIBE_STRUCT(MonopolyRollRequest, (), (times))

struct MonopolyRollReply : Reply, MonopolyState {
    static constexpr MsgId msgId = 516212;
};
BOOST_DESCRIBE_STRUCT(MonopolyRollReply, (MonopolyState), ())

/// A lucky die rolls the face chosen, 1 to 6.
struct MonopolyLuckyDiceRequest {
    static constexpr MsgId msgId = 116213;
    int32_t point = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyLuckyDiceRequest, (), (point))

struct MonopolyLuckyDiceReply : Reply, MonopolyState {
    static constexpr MsgId msgId = 516213;
};
BOOST_DESCRIBE_STRUCT(MonopolyLuckyDiceReply, (MonopolyState), ())

/// A player of the board's ranking; a name or a guild's may be empty.
struct MonopolyRanked {
    int32_t rankId = 0;
    std::string name;
    std::string guildName;
    int32_t score = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyRanked, (), (rankId, name, guildName, score))

struct MonopolyRankRequest {
    static constexpr MsgId msgId = 116214;
};
BOOST_DESCRIBE_STRUCT(MonopolyRankRequest, (), ())

struct MonopolyRankReply : Reply {
    static constexpr MsgId msgId = 516214;
    std::vector<MonopolyRanked> paradeRank;
    /// `rankId` 0 or below while unranked.
    MonopolyRanked selfRankInfo;
};
BOOST_DESCRIBE_STRUCT(MonopolyRankReply, (), (paradeRank, selfRankInfo))

/// `type` 0 asks for the shop's state (index and amount 0); 1 buys `amount` of the good `index`.
struct MonopolyShopRequest {
    static constexpr MsgId msgId = 116215;
    int32_t type = 0;
    int32_t index = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyShopRequest, (), (type, index, amount))

struct MonopolyShopReply : Reply {
    static constexpr MsgId msgId = 516215;
    /// Purchases left by good; a good that is absent or below 0 is not offered.
    IntMap leftTimesMap;
};
BOOST_DESCRIBE_STRUCT(MonopolyShopReply, (), (leftTimesMap))

/// `type` 0 asks for the state (index 0); 1 claims the lap reward `index`.
struct MonopolyTourRequest {
    static constexpr MsgId msgId = 116216;
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyTourRequest, (), (type, index))

struct MonopolyTourReply : Reply {
    static constexpr MsgId msgId = 516216;
    /// By lap reward: 1 ready to claim, 0 claimed; absent until its laps are run.
    IntMap awards;
    /// What a claim gave.
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(MonopolyTourReply, (), (awards, items))

}  // namespace gb
