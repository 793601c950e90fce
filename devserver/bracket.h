#pragma once

#include <functional>
#include <map>

#include "conf/cross/cross.h"
#include "devserver/cross.h"
#include "message/battle.h"
#include "message/cross.h"

// A knockout of sixteen players of several servers, drawn in the bracket's order: each round fought halves
// the field, bets are taken on the matches still to come, and the finalists leave words for the bettors.
// The king's war and the second contest both run one.

namespace gb::dev {

namespace bracket {
inline constexpr int entries = 16;
inline constexpr int rounds = 4;

/// The stage of the matches still to be fought after `fought` rounds: 16, 8, 4 or 2.
inline int openStage(int fought) {
    return entries >> fought;
}
}  // namespace bracket

/// What a bracket keeps besides who stands where: the bets, the totals staked, the words and the worships.
struct BracketState {
    /// Rounds fought, 0 to 4.
    int round = 0;
    int64_t endsAt = 0;
    /// The role stands at place 1.
    bool finalist = false;
    /// By match, the place bet on and the gold staked.
    std::map<int, int> betOn;
    std::map<int, int> stakes;
    /// By place: the gold staked on it, and its words.
    std::map<int, int> totals;
    std::map<int, std::string> words;
    int worships = 0;
};
BOOST_DESCRIBE_STRUCT(BracketState, (), (round, endsAt, finalist, betOn, stakes, totals, words, worships))

/// Who stands at a place, 1 to 16.
using FinalistAt = std::function<CrossPlayer(int index)>;

/// The furthest stage of each place after `fought` rounds: the better seed, the lower place, goes through.
std::map<int, int> stagesAfter(int fought);
/// The entries of the bracket after the rounds fought so far.
std::vector<Finalist> bracketEntries(const BracketState& state, const FinalistAt& finalist);

/// The place of the role, or 0.
inline int ownPlace(const BracketState& state) {
    return state.finalist ? 1 : 0;
}

/// What is staked and said on a match still to be fought; refuses any other pair.
MatchBetInfoReply betInfo(BracketState& state, int a, int b);
/// Takes a bet on one side of a match still to be fought, once a match; returns the gold staked.
int placeBet(Role& role, BracketState& state, const CrossStakeRow* stakes, const KingsBetRequest& bet);
/// A finalist whose match is still to come speaks to the bettors.
void speak(BracketState& state, const std::string& words);
/// Fights the next round: a bet on its winner pays twice its stake, and the words are spent.
void fightRound(Role& role, BracketState& state);

/// A game of a fought match.
struct BracketGame {
    /// The round the match was fought in, from 1.
    int round = 0;
    int winner = 0;
    int loser = 0;
    /// From 1.
    int game = 0;

    /// All but the second game go to the match's winner.
    bool winnerWon() const { return game != 2; }
    /// Ends in the place of the game's winner, as the lists read it.
    int32_t mark() const;
    /// The same battle each time it is played.
    uint64_t seed() const;
};

/// The games of the match that the place went out in; refuses a place still in.
std::vector<BracketGame> gamesLostBy(const BracketState& state, int loser);
/// One game of a match, or nothing when the bracket has no such game.
std::optional<BracketGame> gameOf(const BracketState& state, int round, int loser, int game);
/// The game played out between the lineups of its two sides.
FightReport playGame(const BracketGame& game, const FinalistAt& finalist);

}  // namespace gb::dev
