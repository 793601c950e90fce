// The tournament's bets on the knockout's matches, paid double when they are right, and its battle records.

#include <algorithm>

#include "cache/contest.h"
#include "conf/contest/lwds.h"
#include "conf/registry.h"
#include "devserver/battle/battle.h"
#include "devserver/contest.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

using namespace contest_stage;

/// A right guess pays back twice the stake.
constexpr int payout = 2;
constexpr int stageFactor = 10000;
constexpr int groupPlayers = 16;
/// Marks the records of the tournament among the ids of battle records.
constexpr uint32_t tournamentRecord = 119;

struct ContestBet {
    /// The players of the stage: 8, 4 or 2.
    int round = 0;
    /// The seats of the pair, the lower first.
    int low = 0;
    int high = 0;
    /// The seat bet on, and its player.
    int winIndex = 0;
    Id64 backed;
    int atype = 0;
    int stake = 0;
    bool settled = false;
};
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
    return stage != lateGroups && stage >= betStageOf(round) + 2;
}

bool goesThrough(int round, Id64 player) {
    const std::vector<ContestUser> next = contestSeats(betStageOf(round) + 2);
    return std::ranges::find(next, player, &ContestUser::roleId) != next.end();
}

const LwdsJingcaiRow& stakesOf(int round) {
    return required(conf().Contest->getStakes(round));
}

ContestBet* findBet(Role& role, int round, int low, int high) {
    for (ContestBet& bet : role.state<ContestBetState>().bets) {
        if (bet.round == round && bet.low == low && bet.high == high) return &bet;
    }
    return nullptr;
}

ContestBetInfoReply betInfo(Role& role, const ContestBetInfoRequest& request) {
    const int stage = contestStage(role);
    require(stage >= quarterBets && stage <= final);
    const int round = slots(stage);
    ContestBetInfoReply reply;
    const std::vector<int>& stakes = stakesOf(round).money_jbs;
    for (size_t i = 0; i < stakes.size(); ++i) reply.awards[int(i) + 1] = stakes[i];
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
    const std::vector<ContestUser> seats = contestSeats(stage);
    const auto backed = std::ranges::find(seats, request.tarId, &ContestUser::roleId);
    require(backed != seats.end());
    const int partner = round + 1 - backed->index;
    require(std::ranges::find(seats, partner, &ContestUser::index) != seats.end());
    const auto [low, high] = std::minmax(backed->index, partner);
    require(findBet(role, round, low, high) == nullptr);
    const std::vector<int>& stakes = stakesOf(round).money_jbs;
    require(request.atype >= 1 && request.atype <= int(stakes.size()));
    const int stake = stakes[size_t(request.atype - 1)];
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
    if (stage < quarterBets || stage == lateGroups) return bets.clear();
    for (ContestBet& bet : bets) {
        if (bet.settled || !isDecided(bet.round, stage)) continue;
        bet.settled = true;
        if (goesThrough(bet.round, bet.backed)) role.grant(Currency::gold, int64_t{bet.stake} * payout);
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

ContestUser userOf(const ContestGroupMember& member) {
    return {.roleName = member.roleName, .roleId = member.roleId};
}

/// The group's battles: each member meets the next and the third after him. Those who came through to the
/// knockout win, and otherwise the stronger. The player's first record has expired and his second was
/// won without a fight.
std::vector<Bout> groupBouts(Role& role) {
    const std::vector<ContestGroupMember> members = contestGroup(role);
    const std::vector<ContestUser> through = contestSeats(quarterBets);
    const auto qualified = [&](const ContestUser& user) {
        return std::ranges::find(through, user.roleId, &ContestUser::roleId) != through.end();
    };
    std::vector<Bout> bouts;
    const size_t count = members.size();
    if (count < 2) return bouts;
    for (size_t k = 0; k < count; ++k) {
        for (const size_t step : {size_t{1}, size_t{3}}) {
            const size_t other = (k + step) % count;
            if (other == k) continue;
            Bout bout{.a = userOf(members[k]), .b = userOf(members[other])};
            const bool aWins = qualified(bout.a) != qualified(bout.b) ? qualified(bout.a) : k < other;
            bout.win = aWins ? contest_win::sideA : 0;
            bout.frIndex = groupPlayers * stageFactor + int(bouts.size()) + 1;
            bouts.push_back(std::move(bout));
        }
    }
    const Id64 own = role.profile().id;
    std::vector<Bout*> owns;
    for (Bout& bout : bouts)
        if (bout.a.roleId == own || bout.b.roleId == own) owns.push_back(&bout);
    if (!owns.empty()) owns[0]->expired = true;
    if (owns.size() > 1) {
        Bout& unfought = *owns[1];
        if (unfought.win != contest_win::sideA) std::swap(unfought.a, unfought.b);
        unfought.win = contest_win::sideAUnfought;
    }
    return bouts;
}

/// The knockout's battles that have been fought: the lowest seat meets the highest.
std::vector<Bout> knockoutBouts(int stage) {
    std::vector<Bout> bouts;
    for (const int round : {8, 4, 2}) {
        if (!isDecided(round, stage)) continue;
        std::vector<ContestUser> seats = contestSeats(betStageOf(round));
        std::ranges::sort(seats, {}, &ContestUser::index);
        for (int number = 1; number <= int(seats.size()) / 2; ++number) {
            Bout bout{.frIndex = round * stageFactor + number,
                      .a = seats[size_t(number - 1)],
                      .b = seats[seats.size() - size_t(number)]};
            bout.win = goesThrough(round, bout.a.roleId) ? contest_win::sideA : 0;
            bouts.push_back(std::move(bout));
        }
    }
    return bouts;
}

bool groupsFought(int stage) {
    return stage >= quarterBets || stage == lateGroups;
}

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
    std::vector<Bout> bouts = groupBouts(role);
    const std::vector<Bout> knockout = knockoutBouts(stage);
    ContestVideoListReply reply;
    for (const Bout& bout : knockout) reply.videoArrays.push_back(entryOf(bout));
    bouts.insert(bouts.end(), knockout.begin(), knockout.end());
    for (const Bout& bout : bouts) {
        if (bout.a.roleId == request.roleId || bout.b.roleId == request.roleId)
            reply.selfVideo.push_back(entryOf(bout));
    }
    return reply;
}

Role& playerOf(Role& role, Id64 id) {
    return id == role.profile().id ? role : required(findPlayer(id), battle_status::noSuchRecord);
}

ContestVideoReply replay(Role& role, const ContestVideoRequest& request) {
    const int stage = contestStage(role);
    require(request.frId.high == tournamentRecord && groupsFought(stage), battle_status::noSuchRecord);
    std::vector<Bout> bouts = groupBouts(role);
    const std::vector<Bout> knockout = knockoutBouts(stage);
    bouts.insert(bouts.end(), knockout.begin(), knockout.end());
    const auto bout = std::ranges::find(bouts, int(request.frId.low), &Bout::frIndex);
    require(bout != bouts.end() && !bout->expired && bout->win != contest_win::sideAUnfought,
            battle_status::noSuchRecord);
    return {.fightReport = exhibition(playerOf(role, bout->a.roleId), playerOf(role, bout->b.roleId),
                                      bout->win == contest_win::sideA, uint64_t(bout->frIndex))};
}

}  // namespace

void installContestBets(Rules& rules) {
    rules.on(betInfo);
    rules.on(bet);
    rules.on(videos);
    rules.on(replay);
    rules.onChange.add(settleBets);
}

}  // namespace gb::dev
