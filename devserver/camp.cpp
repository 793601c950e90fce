// The camp battle: a half hour in which the role, in one of two camps, fights duels against bots of the
// other, with streaks, inspires and feeds. Each role sees a battle of its own; `camp` sets its phase.

#include "message/camp.h"

#include <algorithm>

#include "conf/camp/camp.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/chance.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int64_t battleSeconds = 1800;
constexpr int64_t waitBeforeStart = 600;
constexpr int64_t reviveSeconds = 20;
/// Between a won duel and the next one.
constexpr int64_t seekSeconds = 3;
// Without the role, which countOf adds to its own camp.
constexpr int membersPerCamp = 25;
constexpr int pageSize = 10;
constexpr size_t feedKept = 20;
constexpr size_t ownRecordsKept = 20;
// Goes to the camp that won the duel, the enemy's included.
constexpr int pointsAWin = 2;
/// One duel in this many finds no opponent.
constexpr int byeOdds = 6;
constexpr int goldItem = 221051001;
constexpr int badgeItem = 221051003;

// One role's battle, from the choice of a camp to the last duel. Times are in seconds of the wall
// clock, and goOn compares them with the present on each change.
struct CampBattle {
    /// When the battle starts; it lasts `battleSeconds`. 0 until the role first asks.
    int64_t startsAt = 0;
    // 0 until the role joins, then 1 or 2.
    int camp = 0;
    // Wins in a row; a loss sets it to 0, a bye leaves it alone.
    int streak = 0;
    int best = 0;
    int wins = 0;
    int losses = 0;
    int inspires = 0;
    // The gold and badges paid out so far in this battle, for display; the items themselves are
    // granted in pay.
    int gold = 0;
    int badges = 0;
    // Whether a lost duel is followed by another after the revival.
    bool autoMatch = false;
    // goOn starts duels only while this is set.
    bool seeking = false;
    int64_t nextDuelAt = 0;
    int64_t revivedAt = 0;
    /// By camp.
    std::vector<int> scores = {0, 0};
    // Records with fields split at "#", oldest first. Byes are noted here but not in `feed`.
    std::vector<std::string> ownRecords;
    std::vector<std::string> feed;
    std::vector<CampStreak> streaks;
    /// What the camp red point last said.
    bool announced = false;
};
// Reflection sees just the fields listed here, so a new field has to be added in both places.
BOOST_DESCRIBE_STRUCT(CampBattle, (),
                      (startsAt, camp, streak, best, wins, losses, inspires, gold, badges, autoMatch, seeking,
                       nextDuelAt, revivedAt, scores, ownRecords, feed, streaks, announced))

/// From 0 to `count` - 1.
int below(size_t count) {
    return rng().between(0, int(count) - 1);
}

CampBattle& battleOf(Role& role) {
    CampBattle& battle = role.state<CampBattle>();
    // The first request starts the battle, put a second back so that it counts as running at once.
    if (battle.startsAt == 0) battle.startsAt = wallClock().now() - 1;
    // Whatever the state held, there are now two scores and the camp is 0, 1 or 2; the indexing by
    // camp - 1 relies on it.
    battle.scores.resize(2);
    battle.camp = std::clamp(battle.camp, 0, 2);
    return battle;
}

bool isRunning(const CampBattle& battle) {
    const int64_t now = wallClock().now();
    // The end is excluded: exactly `battleSeconds` after the start the battle is over, which the
    // "over" command uses.
    return now >= battle.startsAt && now < battle.startsAt + battleSeconds;
}

// Counts down to the start before the battle, to the end during it, and stays at 0 afterwards.
int64_t leftTime(const CampBattle& battle) {
    const int64_t now = wallClock().now();
    return now < battle.startsAt ? battle.startsAt - now
                                 : std::max<int64_t>(battle.startsAt + battleSeconds - now, 0);
}

/// A name that the feed can carry: its fields are split at "#".
std::string feedName(std::string name) {
    std::ranges::replace(name, '#', '*');
    return name;
}

/// The members of a camp besides the role: bots, then stand-ins. The camps take turns at the bots, so that
/// no bot fights on both sides.
CampMember memberOf(int camp, int number) {
    const std::span<Role> all = bots();
    // With eight bots, camp 1 gets indices 0, 2, 4, 6 and camp 2 gets 1, 3, 5, 7. The count must
    // stay even, or the wrap-around would mix the two sets.
    const Role& bot = all[size_t(2 * number + camp - 1) % all.size()];
    const RoleInfo info = bot.info();
    constexpr uint32_t firstMember = 5000;
    // Number 7 of camp 2 has the id 5207. The first half of the bots' count, four numbers per
    // camp, keep the bots' names; after that the same bots come round again and get a made-up
    // name. Power falls by 1000 a number, but not below 1000.
    return {.roleId = {0, firstMember + uint32_t(camp * 100 + number)},
            .roleName = number < int(all.size() / 2)
                            ? info.roleName
                            : fmt::format("{}{}号", camp == 1 ? "寒霜" : "幽影", number),
            .power = std::max(info.power - number * 1000, 1000),
            .camp = camp};
}

int countOf(const CampBattle& battle, int camp) {
    return membersPerCamp + (battle.camp == camp ? 1 : 0);
}

CampInfoReply describe(Role& role) {
    CampBattle& battle = battleOf(role);
    const RoleInfo info = role.info();
    // A role that has not joined is shown the battle from camp 2's side. With `own` 1 the scores
    // read below are 0 and then 1, with 2 they are 1 and then 0.
    const int own = battle.camp == 1 ? 1 : 2;
    const int64_t now = wallClock().now();
    return {.selfUserInfo = {.camp = battle.camp,
                             .roleId = info.roleId,
                             .roleName = info.roleName,
                             .roleIcon = role.property(Role::headCode),
                             .power = info.power,
                             .vipLevel = role.vip(),
                             .autoMatchStatu = battle.autoMatch ? 1 : 0,
                             .matchStatu = battle.seeking ? 1 : 0,
                             .inspireCount = battle.inspires,
                             .maxConWinCount = battle.best,
                             .curConWinCount = battle.streak,
                             .winCount = battle.wins,
                             .loseCount = battle.losses},
            .timeStatu = now >= battle.startsAt ? 1 : 0,
            .leftTime = int(leftTime(battle)),
            .campScore = battle.scores[own - 1],
            .campPlayerCount = countOf(battle, own),
            .dfCampScore = battle.scores[2 - own],
            .dfCampPlayerCount = countOf(battle, 3 - own),
            .topWinner = battle.streaks,
            .dieTime = int(std::max<int64_t>(battle.revivedAt - now, 0)),
            .jb_count = battle.gold,
            .hz_count = battle.badges};
}

CampInfoReply info(Role& role, const CampInfoRequest&) {
    return describe(role);
}

CampJoinReply join(Role& role, const CampJoinRequest&) {
    CampBattle& battle = battleOf(role);
    require(wallClock().now() >= battle.startsAt && isRunning(battle), camp_status::notRunning);
    require(battle.camp == 0, camp_status::alreadyJoined);
    battle.camp = 1 + int(below(2));
    // Taken after the camp is set, since describe puts the role's own side first.
    const CampInfoReply record = describe(role);
    return {.camp = battle.camp,
            .campScore = record.campScore,
            .campPlayerCount = record.campPlayerCount,
            .dfCampScore = record.dfCampScore,
            .dfCampPlayerCount = record.dfCampPlayerCount};
}

// Page 1 holds numbers 0 to 9, page 3 the last five, 20 to 24. The role comes on top of its own
// camp's first page, which then has eleven entries.
std::vector<CampMember> pageOf(Role& role, int camp, int page) {
    std::vector<CampMember> members;
    for (int number = (page - 1) * pageSize; number < std::min(page * pageSize, membersPerCamp); ++number)
        members.push_back(memberOf(camp, number));
    if (page == 1 && battleOf(role).camp == camp) {
        const RoleInfo info = role.info();
        members.insert(members.begin(),
                       {.roleId = info.roleId, .roleName = info.roleName, .power = info.power, .camp = camp});
    }
    return members;
}

CampMembersReply members(Role& role, const CampMembersRequest& request) {
    require(isRunning(battleOf(role)), camp_status::notRunning);
    // Rounded up: 25 members in tens make 3 pages.
    constexpr int pages = (membersPerCamp + pageSize - 1) / pageSize;
    require(request.page >= 1 && request.page <= pages);
    CampMembersReply reply{.jusMaxPage = pages, .eviMaxPage = pages};
    // A type that names neither camp passes both tests and gets both lists.
    if (request.type != camp_list::camp2) reply.jusList = pageOf(role, 1, request.page);
    if (request.type != camp_list::camp1) reply.eviList = pageOf(role, 2, request.page);
    return reply;
}

CampMatchReply match(Role& role, const CampMatchRequest& request) {
    CampBattle& battle = battleOf(role);
    require(isRunning(battle) && battle.camp != 0, camp_status::notRunning);
    if (request.isMatch == 0) {
        // `seeking` is left as it is: duels go on after wins, and the next loss ends them.
        battle.autoMatch = false;
        return {};
    }
    const int64_t now = wallClock().now();
    // A fallen role is told how many seconds are left instead of being queued.
    if (battle.revivedAt > now) return {{camp_status::reviving}, int(battle.revivedAt - now)};
    // While a search is on, only the automatic kind of request gets through, so that a single
    // search can be turned into an automatic one.
    require(!battle.seeking || request.matchType == 1, camp_status::alreadyMatching);
    battle.autoMatch = request.matchType == 1;
    battle.seeking = true;
    // Due at once; the duel itself is fought by goOn, not here.
    battle.nextDuelAt = now;
    role.replyFirst();
    return {};
}

CampInspireReply inspire(Role& role, const CampInspireRequest&) {
    CampBattle& battle = battleOf(role);
    require(isRunning(battle) && battle.camp != 0, camp_status::notRunning);
    const ConfValue& limits = conf().Sys->getValue("camp_inspire");
    const ConfValue& prices = conf().Sys->getValue("camp_inspire_cost");
    require(battle.inspires < limits.at(1).whole(), camp_status::inspiresSpent);
    // Priced by the number of the inspire being bought, so it has to come before the count goes
    // up.
    role.spend(Currency::diamonds, prices.atOrLast(battle.inspires + 1).whole(), status::notEnoughDiamonds);
    ++battle.inspires;
    // The second limit is the boost at the full count: if the limits were 10 and 50, three
    // inspires would give 15. Multiplying first keeps the division from rounding to 0 too early,
    // and the check above means the divisor is at least 1.
    const int boost = limits.at(2).whole() * battle.inspires / limits.at(1).whole();
    return {.inspire = battle.inspires, .atk = boost, .hp = boost};
}

/// Whoever is not on the battle's screen is matched no more: a won duel seeks on only while it is open.
void stopSeeking(Role& role) {
    // Not through battleOf, which would start a battle for a role that merely logs in.
    CampBattle& battle = role.state<CampBattle>();
    battle.autoMatch = false;
    battle.seeking = false;
}

CampLeaveReply leave(Role& role, const CampLeaveRequest&) {
    // The camp, the scores and the streak stay, so the role can come back and match again.
    stopSeeking(role);
    return {};
}

CampRecordsReply ownRecords(Role& role, const CampRecordsRequest&) {
    return {.events = battleOf(role).ownRecords};
}

CampVideoReply replay(Role& role, const CampVideoRequest& request) {
    const FightReport* record = pastRecord(role, request.rId);
    // Null when the record is no longer kept or the id is not known.
    require(record != nullptr, battle_status::campRecordGone);
    return {.fightReport = *record};
}

// Drops one entry at most, which holds the limit as long as the list grows through here alone.
template <class T>
void keepLast(std::vector<T>& list, T entry, size_t kept) {
    list.push_back(std::move(entry));
    if (list.size() > kept) list.erase(list.begin());
}

// Grants the items and adds them to the battle's totals in one place, so that the two agree.
void pay(Role& role, CampBattle& battle, const CampPay& amount) {
    role.grant(goldItem, amount.jb);
    role.grant(badgeItem, amount.zs);
    battle.gold += amount.jb;
    battle.badges += amount.zs;
}

void noteStreaks(Role& role, CampBattle& battle) {
    std::vector<CampStreak> all{{feedName(role.info().roleName), battle.best}};
    // Three rivals with fixed streaks of 4, 3 and 2, from camps 1, 2 and 1.
    for (int number = 0; number < 3; ++number)
        all.push_back({memberOf(1 + number % 2, number).roleName, 4 - number});
    // The role was put in first and the sort is stable, so it wins ties: with a best of 3 it comes
    // second, behind 4. With less than 2 it is cut off by the resize.
    std::ranges::stable_sort(all, std::greater{}, &CampStreak::rankConCout);
    all.resize(3);
    battle.streaks = all;
}

void broadcast(Role& role, CampBattle& battle) {
    const CampInfoReply record = describe(role);
    // describe puts the role's own side first, while the broadcast lists camp 1 first for
    // everyone, so a role in camp 2 has the pairs swapped.
    const bool ownIsFirst = battle.camp == 1;
    role.push(
        CampBroadcast{.jb_count = battle.gold,
                      .hz_count = battle.badges,
                      .campScore = ownIsFirst ? record.campScore : record.dfCampScore,
                      .campPlayerCount = ownIsFirst ? record.campPlayerCount : record.dfCampPlayerCount,
                      .dfCampScore = ownIsFirst ? record.dfCampScore : record.campScore,
                      .dfCampPlayerCount = ownIsFirst ? record.dfCampPlayerCount : record.campPlayerCount,
                      .topWinner = battle.streaks,
                      .spcInfo = battle.feed});
}

// Pays as a loss with no streak, yet counts as neither win nor loss and costs no revival.
// `seeking` stays set, so the search goes on after `seekSeconds`.
void bye(Role& role, CampBattle& battle) {
    const CampPay amount = conf().Camp->duelPay(false, 0, 0);
    pay(role, battle, amount);
    const std::string record = fmt::format("50105#轮空#{}#{}#{}#{}", feedName(role.info().roleName),
                                           battle.camp, amount.jb, amount.zs);
    keepLast(battle.ownRecords, record, ownRecordsKept);
    CampByePush push{.events = record};
    push.status = camp_status::bye;
    role.push(push);
    battle.nextDuelAt = wallClock().now() + seekSeconds;
}

void duel(Role& role, CampBattle& battle) {
    const int64_t now = wallClock().now();
    if (below(byeOdds) == 0) return bye(role, battle);
    const int enemyCamp = 3 - battle.camp;
    const CampMember enemy = memberOf(enemyCamp, int(below(membersPerCamp)));
    Role& fighter = bots()[size_t(below(bots().size()))];
    const FightReport report = fight(role, armyOf(fighter));
    const bool won = report.won();
    // Drawn for this duel, 0 to 3; no streak is kept for the enemy.
    const int enemyStreak = int(below(4));
    const int ended = won ? enemyStreak : 0;
    battle.streak = won ? battle.streak + 1 : 0;
    battle.best = std::max(battle.best, battle.streak);
    ++(won ? battle.wins : battle.losses);
    // A role of camp 2 that loses adds the points to scores[0].
    battle.scores[(won ? battle.camp : enemyCamp) - 1] += pointsAWin;
    // Comes after the streak is updated, so the first win is paid as a streak of 1 and a loss as
    // 0.
    const CampPay amount = conf().Camp->duelPay(won, battle.streak, ended);
    pay(role, battle, amount);

    const std::string self = feedName(role.info().roleName);
    const std::string other = feedName(enemy.roleName);
    // A win that breaks a streak carries the broken length, any other win the role's own streak; a
    // loss has no such field. Both names went through feedName, so the number of fields stays
    // fixed for each kind.
    const std::string record =
        won ? (ended > 0 ? fmt::format("50102#{}#{}#{}#{}#{}#{}#{}#{}", "终结", self, battle.camp, other,
                                       enemyCamp, ended, amount.jb, amount.zs)
                         : fmt::format("50101#{}#{}#{}#{}#{}#{}#{}#{}", "连杀", self, battle.camp, other,
                                       enemyCamp, battle.streak, amount.jb, amount.zs))
            : fmt::format("50104#{}#{}#{}#{}#{}#{}#{}", "阵亡", self, battle.camp, other, enemyCamp,
                          amount.jb, amount.zs);
    keepLast(battle.ownRecords, record, ownRecordsKept);
    keepLast(battle.feed, record, feedKept);
    // Needs `best` already raised by this duel, and has to run before the broadcast that sends the
    // list.
    noteStreaks(role, battle);

    const RoleInfo info = role.info();
    // Both fighters carry the id of this fight's record; replay looks it up when asked.
    const Id64 replayId = lastRecordId(role);
    // The health shown is drawn by chance, not read from the report: 40 to 99 for the role after a
    // win, 0 after a loss.
    CampFighter own{.camp = battle.camp,
                    .roleName = info.roleName,
                    .roleIcon = role.property(Role::headCode),
                    .power = info.power,
                    .curConWinCount = battle.streak,
                    .maxConWinCount = battle.best,
                    .winCount = battle.wins,
                    .loseCount = battle.losses,
                    .hpRate = won ? 40 + int(below(60)) : 0,
                    .rId = replayId,
                    .events = record};
    // A beaten enemy is shown with the streak it had, a winning one with this duel added.
    CampFighter opponent{.camp = enemyCamp,
                         .roleName = enemy.roleName,
                         .power = enemy.power,
                         .curConWinCount = won ? enemyStreak : enemyStreak + 1,
                         .hpRate = won ? 0 : 30 + int(below(70)),
                         .rId = replayId};
    // The push tells the result from camp 1's side: a role of camp 2 that loses gives true. The
    // fighters are listed in the same order, camp 1 first.
    const bool campOneWon = (battle.camp == 1) == won;
    role.push(CampDuelPush{
        .isWin = campOneWon ? 1 : 0,
        .vsUserInfo = battle.camp == 1 ? std::vector{own, opponent} : std::vector{opponent, own}});
    broadcast(role, battle);

    // A win leaves `seeking` set whether or not matching is automatic.
    if (won) {
        battle.nextDuelAt = now + seekSeconds;
        return;
    }
    // After a loss the next duel waits for the revival, and comes only if matching is automatic.
    battle.revivedAt = now + reviveSeconds;
    battle.seeking = battle.autoMatch;
    battle.nextDuelAt = battle.revivedAt;
}

/// Duels come without a request, on the next message after their time.
void goOn(Role& role) {
    CampBattle& battle = role.state<CampBattle>();
    // The role has never asked for its battle, and nothing here should start one.
    if (battle.startsAt == 0) return;
    // The property is set when the battle starts or ends, not on each message in between.
    if (const bool running = isRunning(battle); running != battle.announced) {
        battle.announced = running;
        role.setProperty(REAND_CAMP, running ? 1 : 0);
    }
    if (!battle.seeking || battle.camp == 0 || !isRunning(battle)) return;
    // One duel a call at most. The next time is counted from now, so a long silence is not made up
    // for with a row of duels.
    if (wallClock().now() >= battle.nextDuelAt) duel(role, battle);
}

}  // namespace

void installCamp(Rules& rules) {
    rules.on(info);
    rules.on(join);
    rules.on(members);
    rules.on(match);
    rules.on(inspire);
    rules.on(leave);
    rules.on(ownRecords);
    rules.on(replay);
    rules.onChange.add(goOn);
    rules.onLogin.add([](Role& role, RoleDataReply&) { stopSeeking(role); });
    rules.command("camp wait|run|over|leave|join", [](const Command& line) {
        CampBattle& battle = battleOf(line.role());
        const int64_t now = wallClock().now();
        const std::string& phase = line.word(1);
        // Replaces the whole battle, so camp, scores and records are gone too; "run" and "over"
        // only move the start.
        if (phase == "wait") battle = CampBattle{.startsAt = now + waitBeforeStart};
        if (phase == "run") battle.startsAt = now - 1;
        // Puts the end exactly at the present, which no longer counts as running.
        if (phase == "over") battle.startsAt = now - battleSeconds;
        if (phase == "leave") battle.camp = 0;
        // Always camp 1, where a join request draws the camp by chance.
        if (phase == "join") battle.camp = 1;
    });
}

}  // namespace gb::dev
