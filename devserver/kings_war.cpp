// The king's war: sixteen players of several servers in a knockout, a round every few hours, bets on the
// matches still to be fought, the finalists' words, the games of each fought match, and the worship of the
// champion once a day.

#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bracket.h"
#include "devserver/cross.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/cross.h"

namespace gb::dev {
namespace {

using bracket::rounds;

// Of these 21600 seconds, the first 18000 are open for bets and words.
constexpr int64_t roundSeconds = 6 * 3600;
/// The last hour of a round: its matches are being fought, and bets and words wait for the next round.
constexpr int64_t fightingSeconds = 3600;
// Worships are counted up from here, so the first one made brings the total to 38.
constexpr int startingWorships = 37;

namespace phase {
// These numbers are sent to the client as the state of the war.
constexpr int betting = 1;
constexpr int fighting = 2;
constexpr int over = 3;
}  // namespace phase

// Differs from the shared bracket state only in its starting count of worships.
struct KingsWarState : BracketState {
    KingsWarState() { worships = startingWorships; }
};
BOOST_DESCRIBE_STRUCT(KingsWarState, (BracketState), ())

struct KingsWorshipToday {
    // Held in the role's record for the day, which is how worship is limited to once daily.
    bool done = false;
};
BOOST_DESCRIBE_STRUCT(KingsWorshipToday, (), (done))

KingsWarState& warOf(Role& role) {
    // No timer drives the war. Rounds that have fallen due are fought when someone next looks, so
    // handlers should come through here before they read the round or the phase.
    KingsWarState& state = role.state<KingsWarState>();
    const int64_t now = wallClock().now();
    // Zero means that this role's war has not begun; its first look starts the clock.
    if (state.endsAt == 0) state.endsAt = now + roundSeconds;
    // Catches up on missed rounds one at a time. Looked at 13 hours after a round's end, with
    // enough rounds left, it fights three and sets the next end 5 hours ahead.
    while (now >= state.endsAt && state.round < rounds) {
        fightRound(role, state);
        // Added to the old end and not to the present time, so late looks do not shift the
        // schedule.
        state.endsAt += roundSeconds;
    }
    return state;
}

int phaseOf(const KingsWarState& state) {
    // Tested first, because endsAt stops moving after the last round and says nothing about the
    // phase from then on.
    if (state.round >= rounds) return phase::over;
    // With exactly 3600 seconds left the round already counts as fighting.
    return state.endsAt - wallClock().now() <= fightingSeconds ? phase::fighting : phase::betting;
}

/// Seconds until the phase changes.
int nextPhaseIn(const KingsWarState& state) {
    const int64_t left = state.endsAt - wallClock().now();
    switch (phaseOf(state)) {
        // No further phase follows, so a full round's length is given instead of a countdown.
        case phase::over: return int(roundSeconds);
        case phase::fighting: return int(std::max<int64_t>(left, 0));
        // Bets close an hour before the round ends: with 5000 seconds left, the phase changes in
        // 1400.
        default: return int(std::max<int64_t>(left - fightingSeconds, 0));
    }
}

/// The war of a role whose bets and words are open.
KingsWarState& openWarOf(Role& role) {
    // Overdue rounds are fought first, so a bet cannot slip into a round whose time has passed.
    KingsWarState& state = warOf(role);
    require(phaseOf(state) == phase::betting, cross_status::notBetting);
    return state;
}

FinalistAt finalistsOf(Role& role) {
    // Captures the role by reference, so the function must not be kept longer than the role.
    return [&role](int index) { return kingsWarFinalist(role, index); };
}

KingsWarReply bracketOf(Role& role, const KingsWarRequest&) {
    KingsWarState& state = warOf(role);
    // Rounds are counted from 0 and days from 1.
    return {.rankUkings = bracketEntries(state, finalistsOf(role)),
            .state = phaseOf(state),
            .nextTime = nextPhaseIn(state),
            .day = state.round + 1};
}

MatchBetInfoReply betInfoOf(Role& role, const MatchBetInfoRequest& request) {
    return betInfo(warOf(role), request.tarA, request.tarB);
}

KingsBetReply bet(Role& role, const KingsBetRequest& request) {
    KingsWarState& state = openWarOf(role);
    const int stake =
        placeBet(role, state, conf().Cross->getCaiItem(bracket::openStage(state.round)), request);
    return {.aorb = request.aorb, .moneyJb = stake};
}

KingsWordsReply speakOn(Role& role, const KingsWordsRequest& request) {
    speak(openWarOf(role), request.bbStr);
    return {};
}

KingsMatchVideosReply games(Role& role, const KingsMatchVideosRequest& request) {
    KingsMatchVideosReply reply;
    for (const BracketGame& game : gamesLostBy(warOf(role), request.index)) {
        // Has to precede the fight, which is given an empty army of its own.
        forceRecord(role, playGame(game, finalistsOf(role)));
        fight(role, {});
        const CrossPlayer winner = kingsWarFinalist(role, game.winner);
        const CrossPlayer loser = kingsWarFinalist(role, game.loser);
        // Names the record of the fight just made and, like the id read below, means the latest
        // one, so no other fight may come between.
        nameLastRecord(role, winner.prefix + "." + winner.name, loser.prefix + "." + loser.name);
        reply.frList.push_back({lastRecordId(role), game.mark()});
    }
    return reply;
}

std::optional<CrossPlayer> champion(Role& role) {
    // Goes through warOf, so the last round is fought here if it has fallen due.
    if (warOf(role).round < rounds) return std::nullopt;
    return kingsWarFinalist(role, 1);
}

KingsWorshipInfoReply worshipInfo(Role& role, const KingsWorshipInfoRequest&) {
    const std::optional<CrossPlayer> best = champion(role);
    // Nobody has worshipped a champion who is still to be crowned, and nobody may until he is.
    return {.zqwzName = best ? best->prefix + "." + best->name : "",
            .sex = best ? best->sex : 1,
            .mbrs = best ? warOf(role).worships : 0,
            .todayMb = !best || role.today<KingsWorshipToday>().done ? 1 : 0};
}

KingsWorshipReply worship(Role& role, const KingsWorshipRequest&) {
    require(champion(role).has_value(), cross_status::notStarted);
    bool& done = role.today<KingsWorshipToday>().done;
    require(!done, cross_status::alreadyWorshipped);
    // A reference into the day's record, so this is what refuses a second worship.
    done = true;
    const int award = conf().Sys->getValue("cross_today_mb_sh").whole();
    role.grant(Currency::crossCoins, award);
    const int worships = ++warOf(role).worships;
    return {.mbzs = award, .mbrs = worships, .todayMb = 1};
}

}  // namespace

// Places run from 1 to bracket::entries, while rivals are numbered from 0, so place 1 is rival 0
// unless the role itself holds it. The state is read without warOf, so asking for a finalist
// fights no rounds.
CrossPlayer kingsWarFinalist(Role& role, int index) {
    require(index >= 1 && index <= bracket::entries, cross_status::notBetting);
    if (index == ownPlace(role.state<KingsWarState>())) return asCrossPlayer(role);
    return crossRival(index - 1);
}

void installKingsWar(Rules& rules) {
    rules.on(bracketOf);
    rules.on(betInfoOf);
    rules.on(bet);
    rules.on(speakOn);
    rules.on(games);
    rules.on(worshipInfo);
    rules.on(worship);
    rules.command("kings ROUND|finalist|fighting", [](const Command& line) {
        KingsWarState& state = line.role().state<KingsWarState>();
        if (line.word(1) == "finalist") {
            state.finalist = true;
            return;
        }
        if (line.word(1) == "fighting") {
            // Leaves exactly the fighting time, which phaseOf counts as fighting at once.
            state.endsAt = wallClock().now() + fightingSeconds;
            return;
        }
        // Clamped to the rounds there are; the highest value ends the war.
        state.round = std::clamp(line.number(1), 0, rounds);
        state.endsAt = wallClock().now() + roundSeconds;
    });
}

}  // namespace gb::dev
