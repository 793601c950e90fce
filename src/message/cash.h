#pragma once

#include "message/records.h"

// The number guessing game: 116190 to 116193. Each period of the day the player guesses hidden numbers,
// paying with free guesses or coins, and the best of each period are ranked.

namespace gb {

/// The first-placed player of a period.
struct CashLeader {
    /// The hour at which the period starts.
    int32_t hour = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(CashLeader, (), (hour, name))

/// A place of a period's ranking.
struct CashRanked {
    int32_t hour = 0;
    std::string name;
    int32_t score = 0;
};
BOOST_DESCRIBE_STRUCT(CashRanked, (), (hour, name, score))

/// A guess of the current puzzle.
struct CashGuess {
    int32_t guestNum = 0;
    /// See `guess_result`.
    int32_t result = 0;
};
BOOST_DESCRIBE_STRUCT(CashGuess, (), (guestNum, result))

namespace guess_result {
enum Id : int32_t {
    hit = 1,
    tooHigh = 2,
    tooLow = 3,
};
}

/// What every reply of the game says of the player's stock.
struct CashStock {
    /// The puzzle's range is 1 to this.
    int32_t curMaxValue = 0;
    int32_t leftFree = 0;
    int32_t coinNum = 0;
};
BOOST_DESCRIBE_STRUCT(CashStock, (), (curMaxValue, leftFree, coinNum))

struct CashInfoRequest {
    static constexpr MsgId msgId = 116190;
};
BOOST_DESCRIBE_STRUCT(CashInfoRequest, (), ())

struct CashInfoReply : Reply, CashStock {
    static constexpr MsgId msgId = 516190;
    /// The player's score in the current period.
    int32_t curScore = 0;
    /// Until the activity ends.
    int32_t leftTime = 0;
    /// The first-placed player of each period so far.
    std::vector<CashLeader> rankInfo;
};
BOOST_DESCRIBE_STRUCT(CashInfoReply, (CashStock), (curScore, leftTime, rankInfo))

namespace puzzle_request {
enum Id : int32_t {
    /// The puzzle that runs, or a new one.
    current = 0,
    giveUp = 1,
};
}

struct CashPuzzleRequest {
    static constexpr MsgId msgId = 116191;
    int32_t type = puzzle_request::current;
};
BOOST_DESCRIBE_STRUCT(CashPuzzleRequest, (), (type))

struct CashPuzzleReply : Reply, CashStock {
    static constexpr MsgId msgId = 516191;
    std::vector<CashGuess> hisNumList;
};
BOOST_DESCRIBE_STRUCT(CashPuzzleReply, (CashStock), (hisNumList))

struct CashGuessRequest {
    static constexpr MsgId msgId = 116192;
    int32_t guestNum = 0;
};
BOOST_DESCRIBE_STRUCT(CashGuessRequest, (), (guestNum))

struct CashGuessReply : Reply, CashStock {
    static constexpr MsgId msgId = 516192;
    /// `guess_result::hit`, or a miss.
    int32_t guestResult = 0;
    std::vector<CashGuess> hisNumList;
    /// What a hit pays.
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(CashGuessReply, (CashStock), (guestResult, hisNumList, items))

struct CashRankRequest {
    static constexpr MsgId msgId = 116193;
};
BOOST_DESCRIBE_STRUCT(CashRankRequest, (), ())

struct CashRankReply : Reply {
    static constexpr MsgId msgId = 516193;
    /// Each period's best, in their order.
    std::vector<CashRanked> rankInfo;
};
BOOST_DESCRIBE_STRUCT(CashRankReply, (), (rankInfo))

}  // namespace gb
