// The second cross-server contest: forty-eight players of several servers drawn into eight groups, the two
// best of each group in a knockout of sixteen over the following days, bets and words on its matches, the
// videos of the group games and of the knockout's, and the worship of its champion once a day.

#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/bracket.h"
#include "devserver/cross.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/battle.h"
#include "message/cross.h"

namespace gb::dev {
namespace {

constexpr int64_t phaseSeconds = 4 * 3600;
constexpr int groups = 8;
constexpr int groupSize = 6;
constexpr int contenders = groups * groupSize;
constexpr int pageSize = 10;
/// The ladder's rivals, whose lineups the contenders fight with.
constexpr int ladderRivals = 24;
constexpr int startingWorships = 12;
/// The ids of the contenders, and of the videos, are in ranges of their own.
constexpr uint32_t contenderIdHigh = 7002;
constexpr uint32_t groupVideoHigh = 7100;
constexpr uint32_t knockoutVideoHigh = 7101;
/// Where the role stands in the groups while he is no finalist: the fourth of the third group.
constexpr int ownGroup = 3;
constexpr int ownRankInGroup = 4;
constexpr int finalistGroup = 1;

namespace contest_state = second_contest;

/// A step of the contest's week: its day, its state, and the knockout's rounds fought by then.
struct Phase {
    int day;
    int state;
    int fought;
};

constexpr Phase schedule[] = {
    {1, contest_state::notBegun, 0}, {2, contest_state::betting, 0},  {2, contest_state::fighting, 0},
    {3, contest_state::betting, 0},  {3, contest_state::fighting, 0}, {4, contest_state::betting, 1},
    {4, contest_state::fighting, 1}, {5, contest_state::betting, 2},  {5, contest_state::fighting, 2},
    {6, contest_state::betting, 3},  {6, contest_state::fighting, 3}, {7, contest_state::over, 4},
};
constexpr int lastPhase = int(std::size(schedule)) - 1;
/// The first phase of day 3, by its place in the schedule: the group games have been fought and the
/// knockout is drawn.
constexpr int knockoutFrom = 3;
/// The sixteen drawn and the bets open on them: where a new role finds the contest.
constexpr int startPhase = knockoutFrom;

struct SecondContestState : BracketState {
    int phase = startPhase;
    /// The role plays in the groups.
    bool grouped = true;

    SecondContestState() { worships = startingWorships; }
};
BOOST_DESCRIBE_STRUCT(SecondContestState, (BracketState), (phase, grouped))

struct SecondWorshipToday {
    bool done = false;
};
BOOST_DESCRIBE_STRUCT(SecondWorshipToday, (), (done))

/// Brings the bracket to the rounds that the phase has fought, paying the bets of each.
void catchUpRounds(Role& role, SecondContestState& state) {
    while (state.round < schedule[state.phase].fought) fightRound(role, state);
}

SecondContestState& contestOf(Role& role) {
    SecondContestState& state = role.state<SecondContestState>();
    state.phase = std::clamp(state.phase, 0, lastPhase);
    const int64_t now = wallClock().now();
    if (state.endsAt == 0) state.endsAt = now + phaseSeconds;
    while (now >= state.endsAt && state.phase < lastPhase) {
        ++state.phase;
        state.endsAt += phaseSeconds;
    }
    catchUpRounds(role, state);
    return state;
}

const Phase& phaseOf(const SecondContestState& state) {
    return schedule[state.phase];
}

bool knockoutUnderWay(const SecondContestState& state) {
    return state.phase >= knockoutFrom;
}

/// Where a group's member stands: by group and rank within it, both from 1.
struct Seat {
    int group = 0;
    int rank = 0;
};

std::optional<Seat> ownSeat(const SecondContestState& state) {
    if (state.finalist) return Seat{finalistGroup, 1};
    if (state.grouped) return Seat{ownGroup, ownRankInGroup};
    return std::nullopt;
}

/// The contender of a seat, from 0: the groups' members in order.
int contenderAt(Seat seat) {
    return (seat.group - 1) * groupSize + seat.rank - 1;
}

/// Contender `number`: a ladder rival's lineup, from a server of his own, the stronger the better his rank.
/// The strongest rivals after the king's war's champion lead the groups, so that the two contests crown
/// different players; the lower half of a group takes rivals four further on, so that no group has the same
/// rival twice.
CrossPlayer contender(int number) {
    const int group = number / groupSize;
    const int rank = number % groupSize;
    const int shift = rank < groupSize / 2 ? 1 : 5;
    CrossPlayer player = crossRival((rank * groups + group + shift) % ladderRivals);
    player.prefix = serverPrefix(2 + number);
    // The head code leads with the sex: men and women take turns down the groups.
    constexpr int sexDigit = 100'000'000;
    player.sex = (group + rank) % 2 + 1;
    player.icon = player.icon % sexDigit + player.sex * sexDigit;
    player.power = player.power * (groupSize + 4 - rank) / (groupSize + 4);
    return player;
}

Id64 contenderId(int number) {
    return {contenderIdHigh, uint32_t(number + 1)};
}

CrossPlayer seated(Role& role, const SecondContestState& state, Seat seat) {
    const std::optional<Seat> own = ownSeat(state);
    if (own && own->group == seat.group && own->rank == seat.rank) return asCrossPlayer(role);
    return contender(contenderAt(seat));
}

/// The knockout's places: the first of each group at places 1 to 8, the second at 9 to 16.
Seat seatOfPlace(int index) {
    return {(index - 1) % groups + 1, (index - 1) / groups + 1};
}

FinalistAt finalistsOf(Role& role) {
    return [&role](int index) { return secondContestFinalist(role, index); };
}

SecondContestReply describe(Role& role) {
    SecondContestState& state = contestOf(role);
    const Phase& now = phaseOf(state);
    const std::optional<Seat> own = ownSeat(state);
    return {.rankUkings =
                knockoutUnderWay(state) ? bracketEntries(state, finalistsOf(role)) : std::vector<Finalist>{},
            .state = now.state,
            .day = now.day,
            .nextTime = state.phase == lastPhase
                            ? int(phaseSeconds)
                            : int(std::max<int64_t>(state.endsAt - wallClock().now(), 0)),
            .arrId = own ? own->group : 0};
}

SecondContestReply contest(Role& role, const SecondContestRequest&) {
    return describe(role);
}

/// A page of `rows`, and how many pages they fill.
template <class Row>
std::pair<std::vector<Row>, int> pageOf(const std::vector<Row>& rows, int page) {
    const int pages = std::max(1, int((rows.size() + pageSize - 1) / pageSize));
    const size_t first = size_t(std::max(page - 1, 0)) * pageSize;
    if (first >= rows.size()) return {{}, pages};
    const auto from = rows.begin() + std::ptrdiff_t(first);
    return {{from, from + std::ptrdiff_t(std::min<size_t>(pageSize, rows.size() - first))}, pages};
}

/// The groups asked for: the role's own, or all of them.
std::vector<int> groupsShown(const SecondContestState& state, bool own) {
    std::vector<int> shown;
    const std::optional<Seat> seat = ownSeat(state);
    for (int group = 1; group <= groups; ++group) {
        if (!own || (seat && seat->group == group)) shown.push_back(group);
    }
    return shown;
}

SecondGroupsReply groupsOf(Role& role, const SecondGroupsRequest& request) {
    const SecondContestState& state = contestOf(role);
    std::vector<SecondGroupMember> rows;
    for (const int group : groupsShown(state, request.isSelf == 1)) {
        for (int rank = 1; rank <= groupSize; ++rank) {
            const Seat seat{group, rank};
            const CrossPlayer player = seated(role, state, seat);
            const std::optional<Seat> own = ownSeat(state);
            const bool isOwn = own && own->group == group && own->rank == rank;
            rows.push_back({.arrayId = group,
                            .roleId = isOwn ? role.profile().id : contenderId(contenderAt(seat)),
                            .preRoleName = player.prefix + "." + player.name,
                            .roleIcon = player.icon,
                            .power = player.power});
        }
    }
    auto [page, pages] = pageOf(rows, request.page);
    const std::optional<Seat> own = ownSeat(state);
    return {.lwdsArrays = std::move(page),
            .selfRank = own ? own->rank : 0,
            .maxPage = pages,
            .groupId = own ? own->group : 0};
}

/// The group games: the first against the sixth, the second against the fifth, the third against the fourth.
constexpr int groupGames = groupSize / 2;

/// A group game by its id's low word: the group times 100 and the game.
std::pair<Seat, Seat> sidesOfGroupGame(int group, int game) {
    return {{group, game}, {group, groupSize + 1 - game}};
}

/// The better rank wins but for the third game, which goes the other way.
bool firstWinsGroupGame(int game) {
    return game != groupGames;
}

SecondVideosReply videosOf(Role& role, const SecondVideosRequest& request) {
    const SecondContestState& state = contestOf(role);
    std::vector<SecondVideoEntry> rows;
    if (state.phase >= knockoutFrom) {
        for (const int group : groupsShown(state, request.isSelf == 1)) {
            for (int game = 1; game <= groupGames; ++game) {
                const auto [a, b] = sidesOfGroupGame(group, game);
                const CrossPlayer first = seated(role, state, a);
                const CrossPlayer second = seated(role, state, b);
                rows.push_back({.arrayId = group,
                                .frId = {groupVideoHigh, uint32_t(group * 100 + game)},
                                .preRoleNameA = first.prefix + "." + first.name,
                                .preRoleNameB = second.prefix + "." + second.name,
                                .aWin = game * 10 + (firstWinsGroupGame(game) ? 1 : 0)});
            }
        }
    }
    auto [page, pages] = pageOf(rows, request.page);
    return {.videoArrays = std::move(page), .maxPage = pages};
}

SecondMatchVideosReply matchVideos(Role& role, const SecondMatchVideosRequest& request) {
    SecondMatchVideosReply reply;
    for (const BracketGame& game : gamesLostBy(contestOf(role), request.index)) {
        const uint32_t code = uint32_t(game.round * 10000 + game.loser * 100 + game.game);
        reply.frList.push_back({{knockoutVideoHigh, code}, game.mark()});
    }
    return reply;
}

/// A video of the list or of a knockout match, played again from its id, or a battle that the role keeps.
CrossFinalVideoReply replay(Role& role, const CrossFinalVideoRequest& request) {
    if (const FightReport* kept = pastRecord(role, request.frId)) {
        auto [attacker, defender] = recordSides(role, request.frId);
        return {.fightReport = *kept, .atkRoleName = std::move(attacker), .defRoleName = std::move(defender)};
    }
    const SecondContestState& state = contestOf(role);
    const int code = int(request.frId.low);
    if (request.frId.high == groupVideoHigh && state.phase >= knockoutFrom) {
        const int group = code / 100;
        const int game = code % 100;
        require(group >= 1 && group <= groups && game >= 1 && game <= groupGames, status::illegal);
        const auto [a, b] = sidesOfGroupGame(group, game);
        const CrossPlayer first = seated(role, state, a);
        const CrossPlayer second = seated(role, state, b);
        return {.fightReport =
                    exhibition(*first.lineup, *second.lineup, firstWinsGroupGame(game), uint64_t(code)),
                .atkRoleName = first.prefix + "." + first.name,
                .defRoleName = second.prefix + "." + second.name};
    }
    require(request.frId.high == knockoutVideoHigh, status::illegal);
    const std::optional<BracketGame> game = gameOf(state, code / 10000, code / 100 % 100, code % 100);
    require(game.has_value(), status::illegal);
    const CrossPlayer winner = secondContestFinalist(role, game->winner);
    const CrossPlayer loser = secondContestFinalist(role, game->loser);
    return {.fightReport = playGame(*game, finalistsOf(role)),
            .atkRoleName = winner.prefix + "." + winner.name,
            .defRoleName = loser.prefix + "." + loser.name};
}

/// The knockout's matches take bets and words only once it is drawn.
SecondContestState& knockoutOf(Role& role) {
    SecondContestState& state = contestOf(role);
    require(knockoutUnderWay(state), cross_status::notBetting);
    return state;
}

SecondBetInfoReply betInfoOf(Role& role, const SecondBetInfoRequest& request) {
    SecondBetInfoReply reply;
    static_cast<MatchBetInfoReply&>(reply) = betInfo(knockoutOf(role), request.tarA, request.tarB);
    return reply;
}

SecondBetReply bet(Role& role, const SecondBetRequest& request) {
    SecondContestState& state = knockoutOf(role);
    require(phaseOf(state).state == contest_state::betting, cross_status::notBetting);
    const int stake = placeBet(role, state, conf().Cross2->getCaiItem(bracket::openStage(state.round)),
                               {request.aorb, request.jbIndex});
    // The gold staked goes in the field that the request gives the stake's choice in.
    return {.aorb = request.aorb, .jbIndex = stake};
}

SecondWordsReply speakOn(Role& role, const SecondWordsRequest& request) {
    speak(knockoutOf(role), request.bbStr);
    return {};
}

std::optional<CrossPlayer> champion(Role& role) {
    if (contestOf(role).round < bracket::rounds) return std::nullopt;
    return secondContestFinalist(role, 1);
}

SecondWorshipInfoReply worshipInfo(Role& role, const SecondWorshipInfoRequest&) {
    const std::optional<CrossPlayer> best = champion(role);
    // Nobody has worshipped a champion who is still to be crowned.
    return {.tzzzName = best ? best->prefix + "." + best->name : "",
            .sex = best ? best->sex : 1,
            .mbrs = best ? contestOf(role).worships : 0,
            .todayMb = role.today<SecondWorshipToday>().done ? 1 : 0};
}

SecondWorshipReply worship(Role& role, const SecondWorshipRequest&) {
    require(champion(role).has_value(), cross_status::notStarted);
    bool& done = role.today<SecondWorshipToday>().done;
    require(!done, cross_status::alreadyWorshipped);
    done = true;
    const int award = conf().Sys->getValue("cross_tzzz_today_mb_award").whole();
    role.grant(Currency::crossCoins, award);
    const int worships = ++contestOf(role).worships;
    return {.mbAward = award, .mbrs = worships, .todayMb = 1};
}

/// Moves the contest to the phase of that day and state; going back undoes the rounds and their bets.
void setPhase(Role& role, int day, int state) {
    SecondContestState& contest = role.state<SecondContestState>();
    const auto found = std::ranges::find_if(
        schedule, [&](const Phase& step) { return step.day == day && step.state == state; });
    require(found != std::end(schedule));
    if (contest.round > found->fought)
        static_cast<BracketState&>(contest) = {.finalist = contest.finalist, .worships = contest.worships};
    contest.phase = int(found - std::begin(schedule));
    contest.endsAt = wallClock().now() + phaseSeconds;
    catchUpRounds(role, contest);
}

}  // namespace

CrossPlayer secondContestFinalist(Role& role, int index) {
    require(index >= 1 && index <= bracket::entries, cross_status::notBetting);
    return seated(role, role.state<SecondContestState>(), seatOfPlace(index));
}

std::optional<CrossPlayer> secondContestContender(Id64 id) {
    if (id.high != contenderIdHigh || id.low < 1 || id.low > uint32_t(contenders)) return std::nullopt;
    return contender(int(id.low) - 1);
}

void installSecondContest(Rules& rules) {
    rules.on(contest);
    rules.on(groupsOf);
    rules.on(videosOf);
    rules.on(matchVideos);
    rules.on(replay);
    rules.on(betInfoOf);
    rules.on(bet);
    rules.on(speakOn);
    rules.on(worshipInfo);
    rules.on(worship);
    rules.command("second DAY STATE|finalist|alone", [](const Command& line) {
        SecondContestState& state = line.role().state<SecondContestState>();
        if (line.word(1) == "finalist") {
            state.finalist = true;
            state.grouped = true;
            return;
        }
        if (line.word(1) == "alone") {
            state.finalist = false;
            state.grouped = false;
            return;
        }
        setPhase(line.role(), line.number(1), line.number(2));
    });
}

}  // namespace gb::dev
