/*
 * Answers the requests by which friends act on each other's islands, keeping the results in the
 * owners' island state, their logs and per-day counters. An attacked island is what most of it
 * turns on: rescues, guard invitations and calls for help are refused unless the island is under
 * attack. An invitation records only the friend's id, and the guard takes up the post later, when
 * the owner asks for guard candidates. The handlers for rescue and invitation make their refusals
 * first and change counters and islands after. The robbers noted after raids are read back here as
 * the list of enemies.
 */
#include <fmt/format.h>

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/bots.h"
#include "devserver/island.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

// Friends on the islands: rescues, guards, calls for help, and the players to take revenge on.

namespace gb::dev {
namespace {

/// The bots are numbered from 1, strongest first.
constexpr uint32_t guardingBot = 1;
// sendBotOut puts this bot's first island under attack, so there is one to rescue from the start.
constexpr uint32_t attackedBot = 2;
constexpr int botCrystal = 221015051;
// An attacked island's state doubles as the number of its monster, which is why log entries can
// carry the state itself.
constexpr int botMonster = island_state::firstAttacked + 1;
/// Bots set out an hour and a half before they are first looked at, so that a step waits on their islands,
/// for raiders to take from.
constexpr int64_t botHeadStart = 5400;
constexpr int rescueChance = 70;

// An override for one rescue, set by the "rescue win|lose" command and used up by rescueWins.
struct RescueOutcome {
    /// 1 the next rescue wins, -1 it loses, 0 chance decides.
    int next = 0;
};
BOOST_DESCRIBE_STRUCT(RescueOutcome, (), (next))

/// The percent of `dig_help_add` at that place: 1 and 2 the rescuer's and the island's after a win, 3 and 4
/// after a loss.
int helpPercent(int place) {
    return conf().Sys->getValue("dig_help_add").at(place).whole();
}

// Counts attacked islands only; idle, running and rescued ones do not call for help.
int attackedIslands(Role& owner) {
    return int(std::ranges::count_if(islandsOf(owner).islands, [](const IslandState& island) {
        return island_state::isAttacked(island.state);
    }));
}

// Leaves hasInvite at its default, since that depends on one island; friendList fills it in when
// an island is in question.
IslandFriend friendEntry(Role& player) {
    return {.roleId = player.profile().id,
            .roleName = player.profile().name,
            .roleIcon = player.property(Role::headCode),
            .level = player.level(),
            .lastTime = secondsOffline(player),
            .helpCount = attackedIslands(player),
            .score = player.property(property_index::POWER),
            .guildName = player.profile().guildName,
            .vipLevel = player.vip()};
}

// The caller names the refusal, because the same check means "no rescue needed" to a friend and
// "not attacked" to the owner.
IslandState& attackedIsland(Role& owner, int daoId, int32_t refusal) {
    IslandState& island = islandOf(owner, daoId);
    require(island_state::isAttacked(island.state), refusal);
    return island;
}

/// The bot that guards whatever it is asked to takes up its post when the list is next looked at.
void answerInvitations(IslandState& island) {
    // The post goes to the first match, and once cheerName is set the rest of the list is skipped.
    // With bots 1 and 2 invited, bot 1 takes the post and bot 2 stays in the list as unanswered.
    for (const Id64 id : island.invited) {
        Role* guard = findPlayer(id);
        if (!guard || botNumber(*guard) != guardingBot || !island.cheerName.empty()) continue;
        island.cheerId = id;
        island.cheerName = guard->profile().name;
        island.cheerScore = guard->property(property_index::POWER);
        island.cheerIcon = guard->property(Role::headCode);
        island.log.push_back(fmt::format("40108#{}#{}", timeText(), logName(island.cheerName)));
    }
    // Done after the loop, because erasing while iterating over the same vector would invalidate
    // the loop's iterators.
    if (!island.cheerName.empty()) std::erase(island.invited, island.cheerId);
}

// Gives 2 for the friend on guard, 1 for one asked who has not answered, and 0 for anyone else.
// The name is tested first because an empty one means that nobody guards, whatever cheerId holds.
int hasInvite(const IslandState& island, Id64 id) {
    if (!island.cheerName.empty() && island.cheerId == id) return 2;
    return std::ranges::count(island.invited, id) > 0 ? 1 : 0;
}

IslandFriendsReply friendList(Role& role, const IslandFriendsRequest& request) {
    IslandFriendsReply reply;
    IslandState* island = nullptr;
    if (request.flag == IslandFriendsAsk::guardCandidates) {
        island = &islandOf(role, request.daoId);
        // Runs before the entries are built, so that a guard who accepts now is listed with 2 and
        // not still with 1.
        answerInvitations(*island);
    }
    for (const Id64 id : friendsOf(role)) {
        Role* player = findPlayer(id);
        if (!player) continue;
        IslandFriend entry = friendEntry(*player);
        if (island) entry.hasInvite = hasInvite(*island, id);
        reply.wkFriendList.push_back(std::move(entry));
    }
    return reply;
}

bool rescueWins(Role& role) {
    int& forced = role.state<RescueOutcome>().next;
    // Without an override, rolls of 1 to 70 win and 71 to 100 lose.
    const bool wins = forced != 0 ? forced > 0 : rng().between(1, 100) <= rescueChance;
    // Cleared whether or not it was set, so an override settles one rescue and the next is left to
    // chance again.
    forced = 0;
    return wins;
}

// Takes islands in stored order, and counts any state but idle as running, attacked and rescued
// ones included.
IslandState* firstRunning(Role& role) {
    for (IslandState& island : islandsOf(role).islands) {
        if (island.state != island_state::idle) return &island;
    }
    return nullptr;
}

IslandRescueReply rescue(Role& role, const IslandRescueRequest& request) {
    require(isFriendOf(role, request.roleId), island_status::noSuchPlayer);
    Role& owner = required(findPlayer(request.roleId), island_status::noSuchPlayer);
    IslandState& island = attackedIsland(owner, request.daoId, island_status::rescueNotNeeded);
    IslandDay& today = role.today<IslandDay>();
    require(today.helps < helpsADay, island_status::noTarget);
    IslandState* own = firstRunning(role);
    // The rescuer's share of the bonus goes to an island of his own, so he needs one that is not
    // idle. This is checked before the day's count rises, so the refusal costs no help.
    require(own != nullptr);

    // Counts the attempt, won or lost.
    ++today.helps;
    const bool wins = rescueWins(role);
    // Kept because a win overwrites the state below, while the rescuer's log entry still has to
    // name the monster.
    const int monster = island.state;
    const int theirs = helpPercent(wins ? 2 : 4);
    const int mine = helpPercent(wins ? 1 : 3);
    // The table holds whole percents and helpAdd hundredths of one, so 5 percent is added as 500.
    // Bonuses of several rescues add up.
    island.helpAdd += theirs * 100;
    island.log.push_back(
        fmt::format("{}#{}#{}#{}#{}", wins ? 40105 : 40104, timeText(), logName(role), monster, theirs));
    // A lost rescue leaves the island attacked, so it can be tried again, and the bonus for a loss
    // is still added to both islands.
    if (wins) island.state = island_state::rescued;
    own->helpAdd += mine * 100;
    own->log.push_back(fmt::format("{}#{}#{}#{}", wins ? 40106 : 40107, timeText(), monster, mine));
    role.replyFirst();
    return {.state = wins ? 1 : 0};
}

GuardInviteReply invite(Role& role, const GuardInviteRequest& request) {
    require(isFriendOf(role, request.roleId) && findPlayer(request.roleId), island_status::guardRefused);
    IslandState& island = attackedIsland(role, request.daoId, island_status::islandNotAttacked);
    require(island.cheerName.empty(), island_status::guardTaken);
    // Keeps an id from standing in the list twice, so a repeated invitation does not use up the
    // day's count.
    require(std::ranges::count(island.invited, request.roleId) == 0, island_status::alreadyInvited);
    IslandDay& today = role.today<IslandDay>();
    require(today.guards < conf().Sys->getValue("player_day_confirm_max").whole(),
            island_status::guardRefused);
    // The count is of invitations sent, not of guards who accept.
    ++today.guards;
    island.invited.push_back(request.roleId);
    return {};
}

// Changes nothing on the island: it only mails the friends who can be found, and their help comes
// through rescue.
HelpCallReply callForHelp(Role& role, const HelpCallRequest& request) {
    const IslandState& island = attackedIsland(role, request.daoId, island_status::islandNotAttacked);
    for (const Id64 id : friendsOf(role)) {
        if (Role* player = findPlayer(id))
            deliverMail(*player, {.mtype = mail_kind::notice,
                                  .titleStr = "好友求助",
                                  .contentStr = fmt::format("{}的{}号岛屿遭到怪物袭击，快去帮帮忙吧！",
                                                            role.profile().name, island.daoId),
                                  .sendRoleId = role.profile().id});
    }
    return {};
}

IslandEnemiesReply enemyList(Role& role, const IslandEnemiesRequest&) {
    IslandEnemiesReply reply;
    for (const IslandRobber& robber : role.state<IslandRobbers>().robbers) {
        Role* player = findPlayer(robber.roleId);
        // A robber whose role is not found is left out of the reply but stays in the stored list.
        if (!player) continue;
        reply.enemyList.push_back({.roleId = robber.roleId,
                                   .roleName = player->profile().name,
                                   .roleIcon = player->property(Role::headCode),
                                   .level = player->level(),
                                   .lastTime = secondsOffline(*player),
                                   .vipLevel = player->vip(),
                                   .txDaoCount = robber.times,
                                   .qdDaoType = robber.crystal,
                                   .qdResCount = robber.taken,
                                   .score = player->property(property_index::POWER)});
    }
    return reply;
}

}  // namespace

void sendBotOut(Role& bot, IslandsState& islands) {
    const std::vector<ItemRecord*> lineup = bot.lineup();
    // A bot with no cards keeps its first island idle. Past this point front() relies on island 1
    // being in the list.
    if (lineup.empty()) return;
    IslandState& island = islands.islands.front();
    island.state = botNumber(bot) == attackedBot ? botMonster : island_state::running;
    island.mId = botCrystal;
    island.cardId = lineup.front()->mId;
    island.cardIndex = lineup.front()->index;
    island.styleId = cardForm(*lineup.front());
    // Set back by 5400 seconds, so the expedition is already under way when first seen.
    island.startedAt = wallClock().now() - botHeadStart;
    island.log.push_back(
        fmt::format("40101#{}#{}", timeText(), logName(conf().Item->getName(*lineup.front()))));
    if (island_state::isAttacked(island.state))
        island.log.push_back(fmt::format("40103#{}#{}", timeText(), island.state));
}

void noteRobber(Role& robbed, const Role& robber, int crystal, int amount) {
    auto& robbers = robbed.state<IslandRobbers>().robbers;
    // There is one entry for each robber. After raids for 30 and then 20, it holds 2 times, 50
    // taken and the crystal of the second raid.
    auto found = std::ranges::find(robbers, robber.profile().id, &IslandRobber::roleId);
    if (found == robbers.end()) found = robbers.insert(robbers.end(), {.roleId = robber.profile().id});
    ++found->times;
    found->crystal = crystal;
    found->taken += amount;
}

void installIslandFriends(Rules& rules) {
    rules.on(friendList);
    rules.on(rescue);
    rules.on(invite);
    rules.on(callForHelp);
    rules.on(enemyList);
    rules.command("rescue win|lose", [](const Command& command) {
        // The override waits in the role's state until its next rescue.
        command.role().state<RescueOutcome>().next = command.word(1) == "win" ? 1 : -1;
    });
}

}  // namespace gb::dev
