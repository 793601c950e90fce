/*
 * Works out a sixteen-place knockout from one number, the rounds fought: the better seed goes
 * through each time, so stages, opponents and past games are computed on demand and no results are
 * stored. Bets, stakes, totals and words are the stored part. Betting, speaking and the view of a
 * match share one check that the match is still open. Fighting a round raises the counter, pays
 * that round's bets and clears the words.
 */
#include "devserver/bracket.h"

#include <algorithm>

#include "devserver/battle/battle.h"
#include "devserver/rules.h"
#include "engine/base/utf8.h"

namespace gb::dev {
namespace {

using bracket::entries;
using bracket::rounds;

/// The bracket's places from the top down: the first matches pair neighbours.
constexpr int slotOrder[entries] = {1, 16, 9, 8, 12, 5, 13, 4, 2, 15, 10, 7, 11, 6, 14, 3};
constexpr size_t mostWordLength = 50;
constexpr int gameNumber = 1000;

// Needs a place from 1 to 16; for another index the search ends one past the last slot.
int slotOf(int index) {
    return int(std::ranges::find(slotOrder, index) - std::begin(slotOrder));
}

bool isPlace(int index) {
    return index >= 1 && index <= entries;
}

/// The other side of the match that `index` plays at `stage`, or 0.
int opponentAt(const std::map<int, int>& stages, int index, int stage) {
    // The number of slots that feed one match of this stage: 2 at stage 16, 4 at stage 8, 16 at
    // stage 2.
    const int block = entries / stage * 2;
    const int first = slotOf(index) / block * block;
    for (int slot = first; slot < first + block; ++slot) {
        const int other = slotOrder[slot];
        if (other != index && stages.at(other) <= stage) {
            // Matters when `index` itself is already out. After one round, place 16 at stage 8
            // shares its half with 1, which is passed over, and gets 8 from the other half;
            // openOpponent then refuses it by its own stage.
            const bool sameHalf = slotOf(other) / (block / 2) == slotOf(index) / (block / 2);
            if (!sameHalf) return other;
        }
    }
    return 0;
}

/// A match by its round and the lower place in it.
int matchKey(int round, int a, int b) {
    // The round is the count fought before the match, from 0: places 1 and 8 meeting after one
    // round give 101. fightRound divides by 100 to get the round back, so places must stay below
    // 100.
    return round * 100 + std::min(a, b);
}

/// The other side of a match still to be fought, or a refusal.
int openOpponent(const BracketState& state, int index) {
    require(state.round < rounds && isPlace(index), cross_status::notBetting);
    const std::map<int, int> stages = stagesAfter(state.round);
    const int stage = bracket::openStage(state.round);
    const int other = opponentAt(stages, index, stage);
    require(stages.at(index) == stage && other != 0, cross_status::notBetting);
    return other;
}

/// Matches between neighbouring seeds go to three games, the others end in one.
int gamesBetween(int winner, int loser) {
    // Places 4 and 5 play three games, places 1 and 8 a single one.
    return std::abs(winner - loser) <= 4 ? 3 : 1;
}

}  // namespace

// Place 1 ends at stage 1 after four rounds, 2 at 2, 3 and 4 at 4. `fought` must not exceed
// `rounds`, as a larger block would run past slotOrder.
std::map<int, int> stagesAfter(int fought) {
    std::map<int, int> stage;
    for (int index = 1; index <= entries; ++index) stage[index] = entries;
    for (int round = 1; round <= fought; ++round) {
        const int block = 1 << round;
        for (int first = 0; first < entries; first += block) {
            int winner = 0;
            for (int slot = first; slot < first + block; ++slot) {
                const int index = slotOrder[slot];
                // Only places that won through the round before are candidates, and the lowest of
                // them wins the block.
                if (stage[index] == entries >> (round - 1) && (winner == 0 || index < winner)) winner = index;
            }
            if (winner != 0) stage[winner] = entries >> round;
        }
    }
    return stage;
}

std::vector<Finalist> bracketEntries(const BracketState& state, const FinalistAt& finalist) {
    std::vector<Finalist> shown;
    for (const auto& [index, stage] : stagesAfter(state.round)) {
        const CrossPlayer player = finalist(index);
        shown.push_back({index, stage, player.prefix, player.name, player.icon});
    }
    return shown;
}

MatchBetInfoReply betInfo(BracketState& state, int a, int b) {
    require(isPlace(b) && openOpponent(state, a) == b, cross_status::notBetting);
    const int match = matchKey(state.round, a, b);
    const int own = ownPlace(state);
    // Subscripting adds missing entries as empty words or zeros, hence the mutable state. betOn is
    // asked with contains first, because placeBet takes an entry there for a bet already made.
    return {.tarAstr = state.words[a],
            .tarBstr = state.words[b],
            .tarAsj = state.totals[a],
            .tarBsj = state.totals[b],
            .jcAb = state.betOn.contains(match) ? state.betOn[match] : 0,
            .moneyJb = state.stakes[match],
            .selfAb = own == a   ? 1
                      : own == b ? 2
                                 : 0};
}

int placeBet(Role& role, BracketState& state, const CrossStakeRow* stakes, const KingsBetRequest& bet) {
    const int other = openOpponent(state, bet.aorb);
    const int match = matchKey(state.round, bet.aorb, other);
    require(!state.betOn.contains(match), cross_status::alreadyBet);
    const int stake = required(entryAt(required(stakes).moneys, bet.jbIndex));
    // Paid before anything is written down, so that a refusal for want of gold leaves no bet and
    // no total behind.
    role.spend(Currency::gold, stake, status::notEnoughGold);
    state.betOn[match] = bet.aorb;
    state.stakes[match] = stake;
    state.totals[bet.aorb] += stake;
    return stake;
}

void speak(BracketState& state, const std::string& words) {
    const int own = ownPlace(state);
    require(own != 0, cross_status::notBetting);
    // Called for its refusal alone: a finalist who is out, or a finished bracket, gets no words
    // in.
    openOpponent(state, own);
    require(utf8::length(words) <= mostWordLength);
    state.words[own] = words;
}

void fightRound(Role& role, BracketState& state) {
    const std::map<int, int> before = stagesAfter(state.round);
    ++state.round;
    const std::map<int, int> after = stagesAfter(state.round);
    for (const auto& [match, index] : state.betOn) {
        // Bets of earlier rounds stay in the map; this keeps them from being paid again.
        if (match / 100 != state.round - 1) continue;
        // A stage that fell means the place went through: a bet of 100 on place 1 in the first
        // round, 16 to 8, pays 200. The stake is widened before doubling, so that it can't
        // overflow an int.
        if (after.at(index) < before.at(index)) role.grant(Currency::gold, int64_t{state.stakes[match]} * 2);
    }
    state.words.clear();
}

int32_t BracketGame::mark() const {
    // Between 4 and 5 the three games give 1004, 2005 and 3004.
    return game * gameNumber + (winnerWon() ? winner : loser);
}

uint64_t BracketGame::seed() const {
    // Round 2, loser 5, game 2 gives 20502. Places and games stay below 100, so no two games share
    // a seed.
    return uint64_t(round) * 10000 + uint64_t(loser) * 100 + uint64_t(game);
}

std::optional<BracketGame> gameOf(const BracketState& state, int round, int loser, int game) {
    if (round < 1 || round > state.round || !isPlace(loser)) return std::nullopt;
    // For round 2 and loser 5: it stood at 8 before and stays at 8 after, its opponent is 4, and
    // games 1 to 3 exist.
    const std::map<int, int> before = stagesAfter(round - 1);
    const int stage = entries >> (round - 1);
    // The place played in that round and did not go on.
    if (before.at(loser) != stage || stagesAfter(round).at(loser) != stage) return std::nullopt;
    const int winner = opponentAt(before, loser, stage);
    if (winner == 0 || game < 1 || game > gamesBetween(winner, loser)) return std::nullopt;
    return BracketGame{round, winner, loser, game};
}

std::vector<BracketGame> gamesLostBy(const BracketState& state, int loser) {
    require(isPlace(loser));
    for (int round = 1; round <= state.round; ++round) {
        // Every match has a first game, so asking for it finds the round in which the place went
        // out.
        if (const std::optional<BracketGame> first = gameOf(state, round, loser, 1)) {
            std::vector<BracketGame> games;
            for (int game = 1; game <= gamesBetween(first->winner, loser); ++game)
                games.push_back({round, first->winner, loser, game});
            return games;
        }
    }
    refuse(cross_status::notBetting);
}

FightReport playGame(const BracketGame& game, const FinalistAt& finalist) {
    Role& winner = *finalist(game.winner).lineup;
    Role& loser = *finalist(game.loser).lineup;
    return exhibition(winner, loser, game.winnerWon(), game.seed());
}

}  // namespace gb::dev
