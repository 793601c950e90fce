/*
 * Lets a player plunder the islands of others and win further islands by beating their guardians.
 * Viewing a target and raiding it are separate requests, so raid checks the island again instead
 * of relying on what was shown. A won raid changes both sides: takeFrom records the loss and the
 * raider with the owner, and avenge strikes the owner from the raider's own list of robbers. Both
 * then set a property to the length of the list they changed. Bots receive their second islands
 * through readyAsTarget, which has to run before their islands are listed, weighed or raided.
 */
#include <fmt/format.h>

#include "conf/constants.h"
#include "conf/dig/dig.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/command.h"
#include "devserver/island.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "engine/base/random.h"
#include "message/battle.h"
#include "message/mail.h"

// Raids on other players' islands, revenge on the raiders, and the guardians that stand before each island.

namespace gb::dev {
namespace {

/// A raid takes a tenth of what the expedition yields in all.
constexpr int raidShare = 10;
/// Bots stand out as targets: one's second island is guarded, one's is robbed bare, one's lies idle.
constexpr uint32_t guardedBot = 1, exhaustedBot = 2, idleBot = 3;
// Looked up by name both for the guard's score and for the army that defends, so it has to match a
// player's name for the guard to take part.
constexpr std::string_view botGuard = "北辰";

// Marks a bot that has been through readyAsTarget, so that a second visit does not add another
// island 2.
struct RaidTargetState {
    bool ready = false;
};
BOOST_DESCRIBE_STRUCT(RaidTargetState, (), (ready))

int robsADay() {
    return conf().Sys->getValue("player_day_qd_max").whole();
}

int timesAnIslandMayBeRobbed(int daoId) {
    // The setting is indexed by the island's number itself, not by the number less one.
    return conf().Sys->getValue("dao_qd_max").at(daoId).whole();
}

// bqdCount rises only in takeFrom, so raids that were beaten off do not bring an island closer to
// its limit.
bool isExhausted(const IslandState& island) {
    return island.bqdCount >= timesAnIslandMayBeRobbed(island.daoId);
}

/// What a raid would take, were the island not robbed bare: a share of the expedition's yield, though no more
/// than the island holds.
int raidShareOf(IslandState& island) {
    if (island.state == island_state::idle) return 0;
    const std::optional<ItemArgs> crystal = conf().Item->getArg1(island.mId);
    // Integer division rounds down and the floor of 1 keeps small yields worth a raid: 237 gives
    // 23, and 7 gives 1 instead of 0. A crystal missing from the item table gives 0.
    const int share = crystal ? std::max(crystal->arg1 / raidShare, 1) : 0;
    // Capped by what waits to be collected: a share of 23 from an island holding 10 takes 10.
    return std::min(share, recordOf(island).awardJb);
}

// The amount a raid really takes. asTarget shows raidShareOf instead, so an island robbed to its
// limit can still display a figure.
int raidYield(IslandState& island) {
    return isExhausted(island) ? 0 : raidShareOf(island);
}

/// Gives the bots the second islands that make them targets of every kind.
void readyAsTarget(Role& bot) {
    // The bot test comes first, so a player's role returns without being marked. The exchange sets
    // the mark and tells whether it was already set, and bots with no case below are marked too.
    if (!botNumber(bot) || std::exchange(bot.state<RaidTargetState>().ready, true)) return;
    IslandsState& islands = islandsOf(bot);
    const IslandState& first = islands.islands.front();
    IslandState second{.daoId = 2};
    switch (botNumber(bot)) {
        case guardedBot:
            // Copies the whole expedition, with its start time and log, and then changes what sets
            // the second island apart.
            second = first;
            second.daoId = 2;
            // Only the name is set, not cheerId, which is enough for defenderOf because it finds
            // the guard by name.
            second.cheerName = std::string(botGuard);
            if (Role* guard = findPlayerByName(botGuard))
                second.cheerScore = guard->property(property_index::POWER);
            break;
        case exhaustedBot:
            second = first;
            second.daoId = 2;
            // The copied island may be under attack, and this one should differ only in having
            // been robbed to its limit.
            second.state = island_state::running;
            second.bqdCount = timesAnIslandMayBeRobbed(2);
            break;
        // The second island stays as it was built, with number 2 and the default idle state, so
        // there is nothing to take.
        case idleBot: break;
        default: return;
    }
    // Pushed last, because growing the vector may invalidate the reference to the first island.
    islands.islands.push_back(second);
}

/// The owner's islands as a raider sees them: what each would yield, and a bot's sex before its name.
IslandsReply asTarget(Role& owner, Role& asker) {
    // Has to come before the reply is built, or a bot seen for the first time would be listed
    // without its second island.
    readyAsTarget(owner);
    IslandsReply reply = islandsReply(owner, asker);
    for (IslandRecord& record : reply.wkList) {
        if (IslandState* island = findIsland(owner, record.daoId)) record.atkAward = raidShareOf(*island);
    }
    if (botNumber(owner)) reply.roleName = fmt::format("{}#{}", owner.profile().sex, owner.profile().name);
    return reply;
}

// May add a bot's second island as a side effect, so the random search prepares each bot it looks
// at.
bool hasSomethingToTake(Role& player) {
    readyAsTarget(player);
    return std::ranges::any_of(islandsOf(player).islands,
                               [](IslandState& island) { return raidYield(island) > 0; });
}

Role& randomTarget(Role& role) {
    std::vector<Role*> targets;
    for (Role& bot : bots()) {
        if (hasSomethingToTake(bot)) targets.push_back(&bot);
    }
    for (Role& player : players()) {
        if (player.profile().id != role.profile().id && hasSomethingToTake(player))
            targets.push_back(&player);
    }
    // Also guards the draw below, whose upper bound would be -1 for an empty list.
    require(!targets.empty(), island_status::noTarget);
    // Both bounds are inclusive: three targets draw an index from 0 to 2.
    return *targets[size_t(rng().between(0, int(targets.size()) - 1))];
}

Role& chosenTarget(Role& role, const IslandsRequest& request) {
    // A player may look at his own islands this way, though raid refuses him as a target.
    if (request.roleId == role.profile().id) return role;
    Role* found = request.roleId == anyRole ? findPlayerByName(request.roleName) : findPlayer(request.roleId);
    return required(found, island_status::noSuchPlayer);
}

/// The raider that a report mail tells of.
Role& reportedRaider(Role& role, Id64 mailId) {
    const MailRecord* mail = findMail(role, mailId);
    // takeFrom stores the raider's id as the sender of this kind of mail, so the sender of any
    // other kind would not be a raider.
    require(mail && mail->mtype == mail_kind::islandReport, island_status::noTarget);
    return required(findPlayer(mail->sendRoleId), island_status::noTarget);
}

// Names the currency in arg5, the same one that raid grants, so the report and the reward agree.
std::string currencyWord(int crystal) {
    const std::optional<ItemArgs> args = conf().Item->getArg1(crystal);
    return conf().Item->getName(args ? args->arg5 : 0);
}

/// The raid on the owner's island: its log, the raider on the owner's list, and the owner's report mail.
void takeFrom(Role& owner, IslandState& island, const Role& raider, int amount) {
    ++island.bqdCount;
    ++island.loseCount;
    // Stays set until avenge empties the owner's list of robbers.
    island.bqc = 1;
    island.robbed += amount;
    island.log.push_back(fmt::format("40109#{}#{}#{}#{}", timeText(), logName(raider), island.mId, amount));
    noteRobber(owner, raider, island.mId, amount);
    // Read after noteRobber, so a new raider is counted; one already listed leaves the number
    // unchanged.
    owner.setProperty(property_index::REAND_DIG_FUCHOU, int(owner.state<IslandRobbers>().robbers.size()));
    deliverMail(owner,
                {.mtype = mail_kind::islandReport,
                 .titleStr = "海岛战报",
                 .contentStr = fmt::format("{}趁你不备掠夺了{}号岛屿，抢走了{}{}。", raider.profile().name,
                                           island.daoId, amount, currencyWord(island.mId)),
                 .sendRoleId = raider.profile().id});
}

/// A raid on one who had raided the player settles the score.
void avenge(Role& role, Id64 raider) {
    auto& robbers = role.state<IslandRobbers>().robbers;
    // One won raid removes the raider's entry whole, however often he had robbed.
    std::erase_if(robbers, [&](const IslandRobber& robber) { return robber.roleId == raider; });
    if (robbers.empty()) {
        // The marks do not say who robbed which island, so they are cleared only when no robber is
        // left. With two on the list, settling with one leaves them standing.
        for (IslandState& island : islandsOf(role).islands) island.bqc = 0;
    }
    role.setProperty(property_index::REAND_DIG_FUCHOU, int(robbers.size()));
}

Role& defenderOf(Role& owner, const IslandState& island) {
    // The owner defends when there is no guard and also when the guard's name finds nobody. raid
    // compares the result with the owner by address to pick the log entry.
    if (island.cheerName.empty()) return owner;
    Role* guard = findPlayerByName(island.cheerName);
    return guard ? *guard : owner;
}

IslandRaidReply raid(Role& role, const IslandRaidRequest& request) {
    require(request.tarId != role.profile().id, battle_status::islandProtected);
    Role& owner = required(findPlayer(request.tarId), battle_status::islandGone);
    // A bot's second island may not exist until this has run, and findIsland below would then find
    // nothing.
    readyAsTarget(owner);
    IslandDay& today = role.today<IslandDay>();
    require(today.robs < robsADay(), battle_status::noRaidsLeft);
    IslandState& island = required(findIsland(owner, request.daoId), battle_status::islandGone);
    // Tested apart from the yield, which is also 0 in this case, so that the raider is told the
    // island is plundered and not that it is gone.
    require(!isExhausted(island), battle_status::islandPlundered);
    const int amount = raidYield(island);
    require(amount > 0, battle_status::islandGone);

    // Spent before the fight, so a lost raid uses up one of the day's raids too.
    ++today.robs;
    Role& defender = defenderOf(owner, island);
    const FightReport report = fight(role, armyOf(defender));
    role.replyFirst();
    if (!report.won()) {
        // A beaten raid leaves only a log entry: nothing is taken, and the raider joins no list.
        island.log.push_back(&defender == &owner ? fmt::format("40111#{}#{}", timeText(), logName(role))
                                                 : fmt::format("40110#{}#{}#{}", timeText(), logName(role),
                                                               logName(island.cheerName)));
        return {.fightReport = report, .resType = island.mId};
    }
    const std::optional<ItemArgs> crystal = conf().Item->getArg1(island.mId);
    role.grant(crystal ? crystal->arg5 : 0, amount);
    takeFrom(owner, island, role, amount);
    avenge(role, owner.profile().id);
    return {.fightReport = report, .gotCount = amount, .resType = island.mId};
}

IslandGuardFightReply challengeGuardian(Role& role, const IslandGuardFightRequest& request) {
    IslandsState& islands = islandsOf(role);
    const int daoId = request.fId - TongConf::firstStage;
    int highest = 1;
    for (const IslandState& island : islands.islands) highest = std::max(highest, island.daoId);
    // Only the island next after the highest one open may be fought for: with 1 and 2 open, that
    // is 3. This keeps islands from being skipped or opened twice.
    require(daoId == highest + 1 && daoId <= islandCount);
    const IslandGuardianRow& guardian = required(conf().Tong->getItemMsg(request.fId));
    const FightReport report = fight(role, monsters(guardian.army, guardian.power));
    role.replyFirst();
    if (report.won()) {
        // The new island starts idle. A lost fight changes no island, so the guardian can be
        // challenged again.
        islands.islands.push_back({.daoId = daoId});
        for (const WeightedReward& award : guardian.awards) role.grant(award.id, award.amount);
    }
    return {.fightReport = report};
}

/// Idle islands and those with a reward to collect.
void countIslandDots(Role& role) {
    constexpr int islandsOpenAt = 32;
    if (role.property(property_index::LV) < islandsOpenAt) return;
    int dots = 0;
    for (IslandState& island : islandsOf(role).islands) {
        const IslandRecord record = recordOf(island);
        // An island counts once, even if it is idle and has a reward as well.
        if (record.state == island_state::idle || record.awardState > 0) ++dots;
    }
    role.setProperty(property_index::REAND_DIG, dots);
}

IslandState& runningIsland(Role& role, int daoId) {
    for (IslandState& island : islandsOf(role).islands) {
        // Island 0 stands for the first that is not idle, which is what the commands pass when no
        // number is given.
        if ((daoId == 0 || island.daoId == daoId) && island.state != island_state::idle) return island;
    }
    refuse();
}

void monsterAttack(const Command& command) {
    IslandState& island = runningIsland(command.role(), command.number(1, 0));
    // Clamped so that the state stays within the attacked range, whatever number is typed.
    const int monster = std::clamp(command.number(2, island_state::firstAttacked),
                                   island_state::firstAttacked, island_state::lastAttacked);
    island.state = monster;
    island.log.push_back(fmt::format("40103#{}#{}", timeText(), monster));
}

void robbery(const Command& command) {
    Role& role = command.role();
    IslandState& island = runningIsland(role, command.number(1, 0));
    const int amount = raidYield(island);
    if (amount == 0) throw CommandRefusal{"the island holds nothing to take"};
    // Goes through the same bookkeeping as a won raid, with the first bot as raider, but with no
    // fight and no grant.
    takeFrom(role, island, bots().front(), amount);
}

}  // namespace

IslandsReply raidTarget(Role& role, const IslandsRequest& request) {
    switch (request.type) {
        case IslandsAsk::chosenTarget: return asTarget(chosenTarget(role, request), role);
        case IslandsAsk::randomTarget: return asTarget(randomTarget(role), role);
        // For this kind of request the roleId field carries the id of a mail, not of a player.
        case IslandsAsk::byMail: return asTarget(reportedRaider(role, request.roleId), role);
        default: refuse(island_status::noSuchPlayer);
    }
}

void installIslandRaids(Rules& rules) {
    rules.on(raid);
    rules.on(challengeGuardian);
    rules.onChange.add(countIslandDots);
    rules.command("island-attack [ISLAND] [MONSTER]", monsterAttack);
    rules.command("island-rob [ISLAND]", robbery);
}

}  // namespace gb::dev
