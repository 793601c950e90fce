// The tournament's bets on the knockout's matches, paid double when they are right, and its battle records.

#include <algorithm>
#include <iterator>

#include "cache/contest.h"
#include "conf/contest/lwds.h"
#include "conf/registry.h"
#include "devserver/contest.h"
#include "devserver/rules.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

using namespace contest_stage;

/// A right guess pays back twice the stake.
constexpr int payout = 2;
/// Marks the records of the tournament among the ids of battle records.
constexpr uint32_t tournamentRecord = 119;

// One wager on one match. A bet is looked up by round and pair of seats, so a match holds at most
// one, whichever of its players is backed.
struct ContestBet {
    /// The players of the stage: 8, 4 or 2.
    int round = 0;
    /// The seats of the pair, the lower first.
    int low = 0;
    int high = 0;
    /// The seat bet on, and its player.
    int winIndex = 0;
    // Settlement goes by this id and not by the seat, because the seats are numbered afresh for
    // each round.
    Id64 backed;
    // Place of the stake in the round's list of stakes, counted from 1.
    int atype = 0;
    int stake = 0;
    bool settled = false;
};
// A field left out of this list is invisible to code that walks the described members, so a new
// field has to be added here too.
BOOST_DESCRIBE_STRUCT(ContestBet, (), (round, low, high, winIndex, backed, atype, stake, settled))

struct ContestBetState {
    std::vector<ContestBet> bets;
};
BOOST_DESCRIBE_STRUCT(ContestBetState, (), (bets))

/// The stage in which a round's matches take bets; two stages later their winners stand on the seats.
int betStageOf(int round) {
    switch (round) {
        case 8: return quarterBets;
        case 4: return semiBets;
        default: return finalBets;
    }
}

bool isDecided(int round, int stage) {
    // lateGroups is ruled out by name because no knockout match counts as decided then, however
    // its number compares.
    return stage != lateGroups && stage >= betStageOf(round) + 2;
}

bool goesThrough(const ContestDraw& draw, int round, Id64 player) {
    // No match result is looked up: a player won in round 8 if he is among those seated two stages
    // after quarterBets.
    const std::vector<ContestUser> next = contestSeats(draw, betStageOf(round) + 2);
    return std::ranges::find(next, player, &ContestUser::roleId) != next.end();
}

const LwdsJingcaiRow& stakesOf(int round) {
    return required(conf().Contest->getStakes(round));
}

// The seats must come in ascending order, or a stored bet is missed. The pointer leads into the
// role's own list and goes stale once a bet is added or the list is cleared.
ContestBet* findBet(Role& role, int round, int low, int high) {
    for (ContestBet& bet : role.state<ContestBetState>().bets) {
        if (bet.round == round && bet.low == low && bet.high == high) return &bet;
    }
    return nullptr;
}

ContestBetInfoReply betInfo(Role& role, const ContestBetInfoRequest& request) {
    const int stage = contestStage(role);
    // Wider than the check in bet(): a wager can also be looked up between the betting stages,
    // when none can be placed.
    require(stage >= quarterBets && stage <= final);
    const int round = slots(stage);
    ContestBetInfoReply reply;
    const std::vector<int>& stakes = stakesOf(round).money_jbs;
    for (size_t i = 0; i < stakes.size(); ++i) reply.awards[int(i) + 1] = stakes[i];
    // The request may name the pair in either order. Without a bet on it, winIndex and atype keep
    // their defaults.
    const auto [low, high] = std::minmax(request.indexA, request.indexB);
    if (const ContestBet* bet = findBet(role, round, low, high)) {
        reply.winIndex = bet->winIndex;
        reply.atype = bet->atype;
    }
    return reply;
}

ContestBetReply bet(Role& role, const ContestBetRequest& request) {
    const int stage = contestStage(role);
    require(stage == quarterBets || stage == semiBets || stage == finalBets);
    const int round = slots(stage);
    const std::vector<ContestUser> seats = contestSeats(contestDraw(role), stage);
    const auto backed = std::ranges::find(seats, request.tarId, &ContestUser::roleId);
    require(backed != seats.end());
    // The two seats of a match add up to round + 1: in round 8, seat 3 meets 8 + 1 - 3 = 6.
    const int partner = round + 1 - backed->index;
    require(std::ranges::find(seats, partner, &ContestUser::index) != seats.end());
    const auto [low, high] = std::minmax(backed->index, partner);
    // Backing the opponent gives the same low and high, so a second bet on the match is refused as
    // well.
    require(findBet(role, round, low, high) == nullptr);
    const std::vector<int>& stakes = stakesOf(round).money_jbs;
    require(request.atype >= 1 && request.atype <= int(stakes.size()));
    const int stake = stakes[size_t(request.atype - 1)];
    // Gold is taken only after the checks above have passed, so a request that fails them costs
    // nothing.
    role.spend(Currency::gold, stake);
    role.state<ContestBetState>().bets.push_back({.round = round,
                                                  .low = low,
                                                  .high = high,
                                                  .winIndex = backed->index,
                                                  .backed = backed->roleId,
                                                  .atype = request.atype,
                                                  .stake = stake});
    return {};
}

/// Pays the bets whose matches have been fought; a new tournament forgets the last one's.
void settleBets(Role& role) {
    std::vector<ContestBet>& bets = role.state<ContestBetState>().bets;
    if (bets.empty()) return;
    const int stage = contestStage(role);
    // Until the knockout opens, whatever is stored can only belong to an earlier tournament.
    if (stage < quarterBets || stage == lateGroups) return bets.clear();
    std::optional<ContestDraw> draw;
    for (ContestBet& bet : bets) {
        if (bet.settled || !isDecided(bet.round, stage)) continue;
        // Marked whether won or lost, and before the payout, so that a later call passes over it.
        bet.settled = true;
        // Drawing fights the whole tournament, so it waits for a bet that needs it and is then
        // shared by the rest of the loop.
        if (!draw) draw = contestDraw(role);
        if (goesThrough(*draw, bet.round, bet.backed))
            role.grant(Currency::gold, int64_t{bet.stake} * payout);
    }
}

/// One battle of the tournament, side A first.
struct Bout {
    int frIndex = 0;
    ContestUser a;
    ContestUser b;
    /// One of `contest_win`, or 0 when B won.
    int win = 0;
    /// Too old to be replayed.
    bool expired = false;
};

Bout boutOf(const ContestGame& game) {
    return {.frIndex = game.frIndex, .a = game.a, .b = game.b, .win = game.aWins ? contest_win::sideA : 0};
}

/// The group's battles. The player's first record has expired and his second was won without a fight.
std::vector<Bout> groupBouts(Role& role, const ContestDraw& draw) {
    std::vector<Bout> bouts;
    std::ranges::transform(draw.groupGames, std::back_inserter(bouts), boutOf);
    const Id64 own = role.profile().id;
    // These point into bouts, which must not grow or be reordered while they are in use.
    std::vector<Bout*> owns;
    for (Bout& bout : bouts)
        if (bout.a.roleId == own || bout.b.roleId == own) owns.push_back(&bout);
    if (!owns.empty()) owns[0]->expired = true;
    if (owns.size() > 1) {
        Bout& unfought = *owns[1];
        // An unfought win can only be recorded for side A, so a winner on side B changes sides
        // first.
        if (unfought.win != contest_win::sideA) std::swap(unfought.a, unfought.b);
        unfought.win = contest_win::sideAUnfought;
    }
    return bouts;
}

/// The knockout's battles that have been fought: the lowest seat meets the highest.
std::vector<Bout> knockoutBouts(const ContestDraw& draw, int stage) {
    std::vector<Bout> bouts;
    for (const ContestGame& game : draw.knockoutGames) {
        // The number gives the round back: 80003 / 10000 is 8, a match decided two stages after
        // quarterBets.
        if (isDecided(game.frIndex / contest_game::stageFactor, stage)) bouts.push_back(boutOf(game));
    }
    return bouts;
}

bool groupsFought(int stage) {
    return stage >= quarterBets || stage == lateGroups;
}

// The entry carries no sign of expiry, so an expired battle is still listed and only replay()
// turns it down.
ContestVideoEntry entryOf(const Bout& bout) {
    return {.frIndex = bout.frIndex,
            .videoId = {.high = tournamentRecord, .low = uint32_t(bout.frIndex)},
            .win = bout.win,
            .roleAName = bout.a.roleName,
            .roleBName = bout.b.roleName};
}

ContestVideoListReply videos(Role& role, const ContestVideoListRequest& request) {
    const int stage = contestStage(role);
    require(groupsFought(stage) && !isFighting(stage));
    const ContestDraw draw = contestDraw(role);
    std::vector<Bout> bouts = groupBouts(role, draw);
    const std::vector<Bout> knockout = knockoutBouts(draw, stage);
    ContestVideoListReply reply;
    for (const Bout& bout : knockout) reply.videoArrays.push_back(entryOf(bout));
    bouts.insert(bouts.end(), knockout.begin(), knockout.end());
    for (const Bout& bout : bouts) {
        // Filters by the player asked about, while groupBouts() marks the expired and unfought
        // records of the requesting role.
        if (bout.a.roleId == request.roleId || bout.b.roleId == request.roleId)
            reply.selfVideo.push_back(entryOf(bout));
    }
    return reply;
}

ContestVideoReply replay(Role& role, const ContestVideoRequest& request) {
    const int stage = contestStage(role);
    require(request.frId.high == tournamentRecord && groupsFought(stage), battle_status::noSuchRecord);
    const ContestDraw draw = contestDraw(role);
    std::vector<Bout> bouts = groupBouts(role, draw);
    const std::vector<Bout> knockout = knockoutBouts(draw, stage);
    bouts.insert(bouts.end(), knockout.begin(), knockout.end());
    const auto bout = std::ranges::find(bouts, int(request.frId.low), &Bout::frIndex);
    // Bouts whose sides were swapped are refused here too, so the battle below gets its sides as
    // they were drawn.
    require(bout != bouts.end() && !bout->expired && bout->win != contest_win::sideAUnfought,
            battle_status::noSuchRecord);
    return {.fightReport = contestBattle(role, {.frIndex = bout->frIndex, .a = bout->a, .b = bout->b})};
}

}  // namespace

void installContestBets(Rules& rules) {
    rules.on(betInfo);
    rules.on(bet);
    rules.on(videos);
    rules.on(replay);
    // Bets are paid from this hook and not by a request; it may run often, since settled bets are
    // skipped.
    rules.onChange.add(settleBets);
}

}  // namespace gb::dev
