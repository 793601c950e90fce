// The tournament: its stages one after another on the clock, the sign-up, and the seats of each stage.

#include "devserver/contest.h"

#include "cache/contest.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/contest.h"

namespace gb::dev {
namespace {

using namespace property_index;

/// How long each stage lasts.
constexpr int64_t stageSeconds = 30 * 60;
constexpr int fullSeats = 8;
/// Members on a page of the group list: the player's group fills three.
constexpr size_t groupPage = 3;
constexpr int ownGroup = 7;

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

void enter(Role& role, ContestState& state, int stage) {
    state.stage = stage;
    state.endsAt = wallClock().now() + stageSeconds;
    lightRedPoints(role, stage);
}

/// Moves on through the stages whose time is up; the last one stays.
ContestState& stateOf(Role& role) {
    ContestState& state = role.state<ContestState>();
    const int64_t now = wallClock().now();
    if (state.endsAt == 0) state.endsAt = now + stageSeconds;
    while (now >= state.endsAt && state.stage != contest_stage::ended) {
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

/// The eight who came through the groups: the bots, strongest first, as seeds 1 to 8.
std::vector<ContestUser> finalists() {
    std::vector<ContestUser> users;
    const std::span<Role> all = bots();
    for (int seed = 1; seed <= fullSeats && seed <= int(all.size()); ++seed) {
        const RoleInfo info = all[seed - 1].info();
        users.push_back({.index = seed, .roleName = info.roleName, .sex = info.sex, .roleId = info.roleId});
    }
    return users;
}

/// The seed that wins a pairing: the better seed, the lower number.
std::vector<ContestUser> winners(const std::vector<ContestUser>& users) {
    std::vector<ContestUser> kept;
    const size_t count = users.size();
    for (size_t i = 0; i < count / 2; ++i) kept.push_back(users[i]);
    // Numbered again so that the lowest still meets the highest.
    for (size_t i = 0; i < kept.size(); ++i) kept[i].index = int(i) + 1;
    return kept;
}

/// Who stands on the seats of a stage: every stage after a round keeps its winners.
std::vector<ContestUser> seatsOf(int stage) {
    using namespace contest_stage;
    std::vector<ContestUser> users = finalists();
    if (stage == signUp || stage == signedUp) {
        // The last tournament's champion.
        users.resize(std::min<size_t>(users.size(), 1));
        return users;
    }
    if (stage == groups || stage == lateGroups) return {};
    while (int(users.size()) > slots(stage)) users = winners(users);
    return users;
}

/// The sign-up stages show the champion who reigns, if any.
std::vector<ContestUser> usersOf(Role& role, int stage) {
    if (stage != contest_stage::signUp && stage != contest_stage::signedUp) return seatsOf(stage);
    const std::optional<ContestUser> champion = reigningChampion(role);
    return champion ? std::vector{*champion} : std::vector<ContestUser>{};
}

ContestReply describe(Role& role) {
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
    require(state.stage == contest_stage::signUp);
    state.signedUp = true;
    state.stage = contest_stage::signedUp;
    role.setProperty(REAND_XUNSHOUBAOMING, 0);
    return {};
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
    std::ranges::stable_sort(members, std::greater{}, &ContestGroupMember::power);
    return members;
}

ContestGroupReply group(Role& role, const ContestGroupRequest& request) {
    const int stage = stateOf(role).stage;
    require(stage == contest_stage::groups || stage == contest_stage::lateGroups);
    const std::vector<ContestGroupMember> members = groupOf(role);
    const int pages = std::max(1, int((members.size() + groupPage - 1) / groupPage));
    require(request.pageIndex >= 1 && request.pageIndex <= pages);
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

std::vector<ContestUser> contestSeats(int stage) {
    return seatsOf(stage);
}

std::vector<ContestGroupMember> contestGroup(Role& role) {
    return groupOf(role);
}

void installContest(Rules& rules) {
    rules.on(contest);
    rules.on(signUp);
    rules.on(group);
    rules.command("contest STAGE", [](const Command& line) {
        const int stage = std::clamp(line.number(1), contest_stage::signUp, contest_stage::lateGroups);
        ContestState& state = line.role().state<ContestState>();
        state.signedUp = stage == contest_stage::signedUp;
        enter(line.role(), state, stage);
    });
}

}  // namespace gb::dev
