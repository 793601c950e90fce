// The tournament: its stages one after another on the clock, the sign-up, and the seats of each stage.

#include "devserver/contest.h"

#include "cache/contest.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "engine/base/clock.h"
#include "message/battle.h"
#include "message/contest.h"

namespace gb::dev {
namespace {

using namespace property_index;

/// How long each stage lasts.
constexpr int64_t stageSeconds = 30 * 60;
// Being a power of two, it halves evenly down to a single winner: 8, 4, 2, 1.
constexpr int fullSeats = 8;
/// Members on a page of the group list: the player's group fills three.
constexpr size_t groupPage = 3;
// Just one group is ever built for a role, so its number is a fixed label.
constexpr int ownGroup = 7;

// Kept per role, so each player's tournament runs on a timetable of its own.
struct ContestState {
    int stage = contest_stage::signUp;
    /// When the stage ends, on the server's clock; 0 until the first look.
    int64_t endsAt = 0;
    bool signedUp = false;
};
BOOST_DESCRIBE_STRUCT(ContestState, (), (stage, endsAt, signedUp))

/// Sign-up waits in its stage.
void lightRedPoints(Role& role, int stage) {
    role.setProperty(REAND_XUNSHOUBAOMING, stage == contest_stage::signUp ? 1 : 0);
}

// Gives the stage its full length from now, unlike stateOf, which keeps to the timetable.
void enter(Role& role, ContestState& state, int stage) {
    state.stage = stage;
    state.endsAt = wallClock().now() + stageSeconds;
    lightRedPoints(role, stage);
}

/// Moves on through the stages whose time is up; the last one stays.
ContestState& stateOf(Role& role) {
    // No timer moves the stages: they advance when somebody looks, so code that depends on the
    // current stage has to come through here.
    ContestState& state = role.state<ContestState>();
    const int64_t now = wallClock().now();
    if (state.endsAt == 0) state.endsAt = now + stageSeconds;
    // One look may pass several stages. 70 minutes after the sign-up ended, the loop runs three
    // times and leaves 20 minutes of the third stage, because endsAt grows by whole stages and is
    // not reset to now.
    while (now >= state.endsAt && state.stage != contest_stage::ended) {
        // Both sign-up stages lead to the groups, and lateGroups goes on to quarterBets. Elsewhere
        // the next stage is the next number, so the order of the stage numbers matters.
        const int next = state.stage == contest_stage::signUp || state.stage == contest_stage::signedUp
                             ? contest_stage::groups
                         : state.stage == contest_stage::lateGroups ? contest_stage::quarterBets
                                                                    : state.stage + 1;
        state.stage = next;
        state.endsAt += stageSeconds;
    }
    if (state.stage == contest_stage::signUp && state.signedUp) state.stage = contest_stage::signedUp;
    return state;
}

/// The player's group: the player among the bots, strongest first.
std::vector<ContestGroupMember> groupOf(Role& role) {
    std::vector<ContestGroupMember> members;
    for (Role& bot : bots()) {
        const RoleInfo info = bot.info();
        members.push_back({info.roleId, info.roleName, info.power});
    }
    const RoleInfo own = role.info();
    members.push_back({own.roleId, own.roleName, own.power});
    // The player is added last and the sort is stable, so a bot of equal power ranks ahead.
    std::ranges::stable_sort(members, std::greater{}, &ContestGroupMember::power);
    return members;
}

ContestUser userOf(Role& role, const ContestGroupMember& member) {
    return {.roleName = member.roleName,
            .sex = contestant(role, member.roleId).info().sex,
            .roleId = member.roleId};
}

ContestGame play(Role& role, int frIndex, ContestUser a, ContestUser b) {
    // The record is filled in before the fight, because contestBattle reads both ids and frIndex
    // from it.
    ContestGame game{.frIndex = frIndex, .a = std::move(a), .b = std::move(b)};
    game.aWins = contestBattle(role, game).won();
    return game;
}

/// Each member meets the next and the third after him.
std::vector<ContestGame> groupGames(Role& role, const std::vector<ContestGroupMember>& members) {
    std::vector<ContestGame> games;
    const size_t count = members.size();
    // With fewer than two members there is nobody to meet.
    for (size_t k = 0; count >= 2 && k < count; ++k) {
        for (const size_t step : {size_t{1}, size_t{3}}) {
            // Counts on round the end of the list: of 8 members, the one at position 6 meets those
            // at 7 and 1.
            const size_t other = (k + step) % count;
            // In a group of three, the third after a member is the member himself.
            if (other == k) continue;
            // Games are numbered from 1 within the group stage, so the number has to be taken
            // before the game is added.
            const int frIndex = contest_game::groupStage * contest_game::stageFactor + int(games.size()) + 1;
            games.push_back(play(role, frIndex, userOf(role, members[k]), userOf(role, members[other])));
        }
    }
    return games;
}

/// The eight with the most wins in the group, the stronger first among equals, as seeds 1 to 8.
std::vector<ContestUser> finalists(Role& role, const std::vector<ContestGroupMember>& members,
                                   const std::vector<ContestGame>& games) {
    std::map<Id64, int> wins;
    // A member without a win has no entry yet; the lookup in the sort below then gives 0.
    for (const ContestGame& game : games) ++wins[game.aWins ? game.a.roleId : game.b.roleId];
    std::vector<ContestGroupMember> ranked = members;
    // The members come strongest first, and a stable sort keeps that order among equal wins.
    std::ranges::stable_sort(ranked, std::greater{},
                             [&wins](const ContestGroupMember& member) { return wins[member.roleId]; });
    std::vector<ContestUser> users;
    for (size_t i = 0; i < ranked.size() && i < fullSeats; ++i) {
        ContestUser user = userOf(role, ranked[i]);
        user.index = int(i) + 1;
        users.push_back(std::move(user));
    }
    return users;
}

/// The sign-up stages show the champion who reigns, if any.
std::vector<ContestUser> usersOf(Role& role, int stage) {
    namespace cs = contest_stage;
    // No users are sent during the group stages; the members are fetched page by page through
    // group.
    if (stage == cs::groups || stage == cs::lateGroups) return {};
    if (stage != cs::signUp && stage != cs::signedUp) return contestSeats(contestDraw(role), stage);
    const std::optional<ContestUser> champion = reigningChampion(role);
    return champion ? std::vector{*champion} : std::vector<ContestUser>{};
}

ContestReply describe(Role& role) {
    // Has to come first: it may move the stage on, and the stage, the time left and the users must
    // all belong to the same stage. In the last stage endsAt can lie in the past, and the time is
    // then sent as 1.
    ContestState& state = stateOf(role);
    return {
        .dsState = state.stage,
        .lastTime = int(std::max<int64_t>(state.endsAt - wallClock().now(), 1)),
        .users = usersOf(role, state.stage),
        .rankStrs = {},
        .isReady = state.stage == contest_stage::groups || state.stage == contest_stage::lateGroups ? 1 : 0};
}

ContestReply contest(Role& role, const ContestRequest&) {
    return describe(role);
}

ContestSignUpReply signUp(Role& role, const ContestSignUpRequest&) {
    ContestState& state = stateOf(role);
    // Refuses a second sign-up too, as the first has already moved the stage to signedUp.
    require(state.stage == contest_stage::signUp);
    state.signedUp = true;
    // endsAt is left as it was, so signing up does not put off the groups.
    state.stage = contest_stage::signedUp;
    role.setProperty(REAND_XUNSHOUBAOMING, 0);
    return {};
}

ContestGroupReply group(Role& role, const ContestGroupRequest& request) {
    const int stage = stateOf(role).stage;
    require(stage == contest_stage::groups || stage == contest_stage::lateGroups);
    const std::vector<ContestGroupMember> members = groupOf(role);
    // Rounds up: 7 members make (7 + 2) / 3 = 3 pages, the last with one member.
    const int pages = std::max(1, int((members.size() + groupPage - 1) / groupPage));
    // Comes before the index is turned into a size_t, where page 0 would wrap round to a huge
    // position.
    require(request.pageIndex >= 1 && request.pageIndex <= pages);
    // groupOf puts the player in the list, so the search finds him.
    const auto own = std::ranges::find(members, role.info().roleId, &ContestGroupMember::roleId);
    ContestGroupReply reply{
        .selfRank = int(own - members.begin()) + 1, .maxPage = pages, .groupId = ownGroup};
    const size_t first = size_t(request.pageIndex - 1) * groupPage;
    for (size_t i = first; i < members.size() && i < first + groupPage; ++i)
        reply.lwdsArrays.push_back(members[i]);
    return reply;
}

}  // namespace

int contestStage(Role& role) {
    return stateOf(role).stage;
}

// Nothing of the draw is stored: each call plays the group and the knockout again from the players
// as they are now.
ContestDraw contestDraw(Role& role) {
    const std::vector<ContestGroupMember> members = groupOf(role);
    ContestDraw draw{.groupGames = groupGames(role, members)};
    std::vector<ContestUser> users = finalists(role, members, draw.groupGames);
    while (!users.empty()) {
        const int round = int(users.size());
        // Keyed by the number still in: with eight finalists, the keys are 8, 4, 2 and 1, the last
        // holding the champion.
        draw.seats[round] = users;
        if (round == 1) break;
        // The lowest seat meets the highest, and the winners are numbered again so that it stays so.
        std::vector<ContestUser> kept;
        for (int number = 1; number <= round / 2; ++number) {
            // In a round of 8, seat 1 meets seat 8 and seat 4 meets seat 5, each seat being one
            // above its position in the list.
            ContestGame game = play(role, round * contest_game::stageFactor + number,
                                    users[size_t(number - 1)], users[size_t(round - number)]);
            // A copy, so that the new number leaves the game's record with the seat held in this
            // round. It has to be made before the game is moved away below.
            ContestUser winner = game.aWins ? game.a : game.b;
            winner.index = number;
            kept.push_back(std::move(winner));
            draw.knockoutGames.push_back(std::move(game));
        }
        users = std::move(kept);
    }
    return draw;
}

std::vector<ContestUser> contestSeats(const ContestDraw& draw, int stage) {
    namespace cs = contest_stage;
    if (stage == cs::signUp || stage == cs::signedUp || stage == cs::groups || stage == cs::lateGroups)
        return {};
    // A round that the draw did not reach has no entry and gives an empty list.
    const auto seats = draw.seats.find(cs::slots(stage));
    return seats == draw.seats.end() ? std::vector<ContestUser>{} : seats->second;
}

Role& contestant(Role& role, Id64 id) {
    // The player's own id is answered directly; another id has to belong to a known player, or the
    // request is refused.
    if (id == role.profile().id) return role;
    return required(findPlayer(id), battle_status::noSuchRecord);
}

FightReport contestBattle(Role& role, const ContestGame& game) {
    return exhibition(contestant(role, game.a.roleId), contestant(role, game.b.roleId),
                      uint64_t(game.frIndex));
}

void installContest(Rules& rules) {
    rules.on(contest);
    rules.on(signUp);
    rules.on(group);
    rules.command("contest STAGE", [](const Command& line) {
        // A number outside the range is brought to its nearer end, so the later stages are reached
        // by the clock alone.
        const int stage = std::clamp(line.number(1), contest_stage::signUp, contest_stage::lateGroups);
        ContestState& state = line.role().state<ContestState>();
        // Going back to signUp has to clear the flag, or the next stateOf would turn the stage
        // into signedUp again.
        state.signedUp = stage == contest_stage::signedUp;
        enter(line.role(), state, stage);
    });
}

}  // namespace gb::dev
