// The king's war: sixteen players of several servers in a knockout, a round every few hours, bets on the
// matches still to be fought, the finalists' words, the games of each fought match, and the worship of the
// champion once a day.

#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/cross.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "engine/base/utf8.h"
#include "message/cross.h"

namespace gb::dev {
namespace {

constexpr int64_t roundSeconds = 6 * 3600;
constexpr int entries = 16;
constexpr int rounds = 4;
/// The bracket's places from the top down: the first matches pair neighbours.
constexpr int slotOrder[entries] = {1, 16, 9, 8, 12, 5, 13, 4, 2, 15, 10, 7, 11, 6, 14, 3};
constexpr size_t mostWordLength = 50;
constexpr int gameNumber = 1000;
constexpr int startingWorships = 37;

namespace phase {
constexpr int betting = 1;
constexpr int over = 3;
}  // namespace phase

struct KingsWarState {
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
    int worships = startingWorships;
};
BOOST_DESCRIBE_STRUCT(KingsWarState, (), (round, endsAt, finalist, betOn, stakes, totals, words, worships))

struct KingsWorshipToday {
    bool done = false;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipToday, (), (done))

int slotOf(int index) {
    return int(std::ranges::find(slotOrder, index) - std::begin(slotOrder));
}

/// The furthest stage of each place after `round` rounds: the better seed, the lower place, goes through.
std::map<int, int> stagesAfter(int round) {
    std::map<int, int> stage;
    for (int index = 1; index <= entries; ++index) stage[index] = entries;
    for (int fought = 1; fought <= round; ++fought) {
        const int block = 1 << fought;
        for (int first = 0; first < entries; first += block) {
            int winner = 0;
            for (int slot = first; slot < first + block; ++slot) {
                const int index = slotOrder[slot];
                if (stage[index] == entries >> (fought - 1) && (winner == 0 || index < winner))
                    winner = index;
            }
            if (winner != 0) stage[winner] = entries >> fought;
        }
    }
    return stage;
}

/// The other side of the match that `index` plays at `stage`, or 0.
int opponentAt(const std::map<int, int>& stages, int index, int stage) {
    const int block = entries / stage * 2;
    const int first = slotOf(index) / block * block;
    for (int slot = first; slot < first + block; ++slot) {
        const int other = slotOrder[slot];
        if (other != index && stages.at(other) <= stage) {
            const bool sameHalf = slotOf(other) / (block / 2) == slotOf(index) / (block / 2);
            if (!sameHalf) return other;
        }
    }
    return 0;
}

/// A match by its round and the lower place in it.
int matchKey(int round, int a, int b) {
    return round * 100 + std::min(a, b);
}

void fightRound(Role& role, KingsWarState& state) {
    const std::map<int, int> before = stagesAfter(state.round);
    ++state.round;
    const std::map<int, int> after = stagesAfter(state.round);
    for (const auto& [match, index] : state.betOn) {
        if (match / 100 != state.round - 1) continue;
        if (after.at(index) < before.at(index)) role.grant(Currency::gold, int64_t{state.stakes[match]} * 2);
    }
    state.words.clear();
}

KingsWarState& warOf(Role& role) {
    KingsWarState& state = role.state<KingsWarState>();
    const int64_t now = wallClock().now();
    if (state.endsAt == 0) state.endsAt = now + roundSeconds;
    while (now >= state.endsAt && state.round < rounds) {
        fightRound(role, state);
        state.endsAt += roundSeconds;
    }
    return state;
}

KingsWarReply bracket(Role& role, const KingsWarRequest&) {
    KingsWarState& state = warOf(role);
    const std::map<int, int> stages = stagesAfter(state.round);
    KingsWarReply reply{.state = state.round >= rounds ? phase::over : phase::betting,
                        .nextTime = int(std::max<int64_t>(state.endsAt - wallClock().now(), 0)),
                        .day = state.round + 1};
    if (state.round >= rounds) reply.nextTime = int(roundSeconds);
    for (const auto& [index, stage] : stages) {
        const CrossPlayer player = kingsWarFinalist(role, index);
        reply.rankUkings.push_back({index, stage, player.prefix, player.name, player.icon});
    }
    return reply;
}

/// The two places of a match still to be fought, or a refusal.
std::pair<int, int> openMatch(Role& role, int a, int b) {
    const KingsWarState& state = warOf(role);
    require(state.round < rounds && a >= 1 && a <= entries && b >= 1 && b <= entries,
            cross_status::notBetting);
    const std::map<int, int> stages = stagesAfter(state.round);
    const int stage = entries >> state.round;
    require(stages.at(a) == stage && opponentAt(stages, a, stage) == b, cross_status::notBetting);
    return {a, b};
}

int ownPlace(Role& role) {
    return role.state<KingsWarState>().finalist ? 1 : 0;
}

MatchBetInfoReply betInfo(Role& role, const MatchBetInfoRequest& request) {
    const auto [a, b] = openMatch(role, request.tarA, request.tarB);
    KingsWarState& state = warOf(role);
    const int match = matchKey(state.round, a, b);
    const int own = ownPlace(role);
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

KingsBetReply bet(Role& role, const KingsBetRequest& request) {
    KingsWarState& state = warOf(role);
    const std::map<int, int> stages = stagesAfter(state.round);
    const int stage = entries >> state.round;
    require(state.round < rounds && request.aorb >= 1 && request.aorb <= entries, cross_status::notBetting);
    const int other = opponentAt(stages, request.aorb, stage);
    require(stages.at(request.aorb) == stage && other != 0, cross_status::notBetting);
    const int match = matchKey(state.round, request.aorb, other);
    require(!state.betOn.contains(match), cross_status::alreadyBet);
    const CrossStakeRow& row = required(conf().Cross->getCaiItem(stage));
    const int stake = required(entryAt(row.moneys, request.jbIndex));
    role.spend(Currency::gold, stake, status::notEnoughGold);
    state.betOn[match] = request.aorb;
    state.stakes[match] = stake;
    state.totals[request.aorb] += stake;
    return {.aorb = request.aorb, .moneyJb = stake};
}

KingsWordsReply speak(Role& role, const KingsWordsRequest& request) {
    KingsWarState& state = warOf(role);
    const int own = ownPlace(role);
    require(own != 0 && state.round < rounds && stagesAfter(state.round).at(own) == entries >> state.round,
            cross_status::notBetting);
    require(utf8::length(request.bbStr) <= mostWordLength);
    state.words[own] = request.bbStr;
    return {};
}

KingsMatchVideosReply games(Role& role, const KingsMatchVideosRequest& request) {
    const KingsWarState& state = warOf(role);
    require(request.index >= 1 && request.index <= entries);
    // The round in which the place went out.
    int lost = 0;
    for (int round = 1; round <= state.round && lost == 0; ++round) {
        if (stagesAfter(round).at(request.index) == stagesAfter(round - 1).at(request.index)) lost = round;
    }
    require(lost != 0, cross_status::notBetting);
    const std::map<int, int> before = stagesAfter(lost - 1);
    const int winner = opponentAt(before, request.index, entries >> (lost - 1));
    require(winner != 0);
    Role& winnerLineup = *kingsWarFinalist(role, winner).lineup;
    Role& loserLineup = *kingsWarFinalist(role, request.index).lineup;
    // Matches between neighbouring seeds go to three games, the others end in one.
    const int count = std::abs(winner - request.index) <= 4 ? 3 : 1;
    KingsMatchVideosReply reply;
    for (int game = 1; game <= count; ++game) {
        const bool winnerTakesIt = game != 2;
        const uint64_t seed = uint64_t(lost * 10000 + request.index * 100 + game);
        forceRecord(role, exhibition(winnerLineup, loserLineup, winnerTakesIt, seed));
        fight(role, {});
        reply.frList.push_back(
            {lastRecordId(role), game * gameNumber + (winnerTakesIt ? winner : request.index)});
    }
    return reply;
}

std::optional<CrossPlayer> champion(Role& role) {
    if (warOf(role).round < rounds) return std::nullopt;
    return kingsWarFinalist(role, 1);
}

KingsWorshipInfoReply worshipInfo(Role& role, const KingsWorshipInfoRequest&) {
    const std::optional<CrossPlayer> best = champion(role);
    return {.zqwzName = best ? best->prefix + "." + best->name : "",
            .sex = best ? best->sex : 1,
            .mbrs = warOf(role).worships,
            .todayMb = role.today<KingsWorshipToday>().done ? 1 : 0};
}

KingsWorshipReply worship(Role& role, const KingsWorshipRequest&) {
    require(champion(role).has_value(), cross_status::notStarted);
    bool& done = role.today<KingsWorshipToday>().done;
    require(!done, cross_status::alreadyWorshipped);
    done = true;
    const int award = conf().Sys->getValue("cross_today_mb_sh").whole();
    role.grant(Currency::crossCoins, award);
    const int worships = ++warOf(role).worships;
    return {.mbzs = award, .mbrs = worships, .todayMb = 1};
}

}  // namespace

CrossPlayer kingsWarFinalist(Role& role, int index) {
    require(index >= 1 && index <= entries, cross_status::notBetting);
    if (index == ownPlace(role)) return asCrossPlayer(role);
    return crossRival(index - 1);
}

void installKingsWar(Rules& rules) {
    rules.on(bracket);
    rules.on(betInfo);
    rules.on(bet);
    rules.on(speak);
    rules.on(games);
    rules.on(worshipInfo);
    rules.on(worship);
    rules.command("kings ROUND|finalist", [](const Command& line) {
        KingsWarState& state = line.role().state<KingsWarState>();
        if (line.word(1) == "finalist") {
            state.finalist = true;
            return;
        }
        state.round = std::clamp(line.number(1), 0, rounds);
        state.endsAt = wallClock().now() + roundSeconds;
    });
}

}  // namespace gb::dev
