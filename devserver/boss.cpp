/*
 * Runs a boss fight that each role has to itself, with bots as its rivals. Nothing ticks in the
 * background: the bots' damage is computed from the clock whenever it is needed, and an ended
 * window is settled when stateOf next runs. The handlers therefore get their BossState through
 * stateOf, which picks the window, pays for the previous one and sizes the boss. attack then adds
 * the role's damage to that state, from which hit points, ranks and rewards are derived.
 */
#include "message/boss.h"

#include "conf/boss/boss.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/battle.h"

// Each role has a boss of its own, which the bots wear down at a steady pace.

namespace gb::dev {
namespace {

/// What the bots take of the boss in a whole window.
constexpr double botsShare = 0.8;

/// The window that is open, or else the next.
struct Window {
    int64_t start = 0;
    int64_t end = 0;
    int bossGroup = 0;

    // Checks the start alone, because currentWindow returns windows whose end is still ahead.
    bool isOpen() const { return wallClock().now() >= start; }
};

/// The role's part in one window.
struct BossState {
    // Identifies the window this state belongs to; a different start makes stateOf pay out and
    // begin afresh.
    int64_t windowStart = 0;
    int64_t windowEnd = 0;
    int bossGroup = 0;
    // Follows the role's power until the role first does damage, then stays fixed for the window.
    int64_t maxHp = 0;
    int64_t damage = 0;
    /// The role's last attack killed the boss at this time; 0 when it did not.
    int64_t killedAt = 0;
    // The role may not attack again before this time.
    int64_t rebornAt = 0;
    int inspired = 0;
    int inspirePercent = 0;
    bool autoBattle = false;
};
BOOST_DESCRIBE_STRUCT(BossState, (),
                      (windowStart, windowEnd, bossGroup, maxHp, damage, killedAt, rebornAt, inspired,
                       inspirePercent, autoBattle))

/// A window that the console has opened for the role ahead of the timetable, as long as the first of the day.
struct BossCall {
    // Stays set after the called window has run out; currentWindow then ignores it by comparing
    // times.
    int64_t from = 0;
};
BOOST_DESCRIBE_STRUCT(BossCall, (), (from))

const ConfValue& setting(std::string_view name) {
    return conf().Boss->getOtherItem(name);
}

/// `time` is "hour=minute".
int64_t todayAt(const std::string& time) {
    const Date today = wallClock().toDate(wallClock().now());
    // For "12=30" the first stoi stops at the equals sign and gives 12, and the second reads 30
    // from behind it.
    return wallClock().toTime(
        {today.year, today.month, today.day, std::stoi(time), std::stoi(time.substr(time.find('=') + 1))});
}

Window windowOfToday(int group) {
    return {todayAt(setting("startTimes").at(group).text()), todayAt(setting("endTimes").at(group).text()),
            group};
}

Window scheduledWindow() {
    // Groups count from 1 and must be listed in order of time, as the first one not yet over wins.
    // With windows 12:00-12:30 and 21:00-21:30, 12:10 and 11:00 give the first, 15:00 the second,
    // and 22:00 the first of tomorrow.
    for (int group = 1; group <= setting("startTimes").size(); ++group) {
        if (const Window window = windowOfToday(group); wallClock().now() < window.end) return window;
    }
    const Window first = windowOfToday(1);
    return {first.start + secondsADay, first.end + secondsADay, first.bossGroup};
}

Window currentWindow(Role& role) {
    const Window first = windowOfToday(1);
    const int64_t from = role.state<BossCall>().from;
    if (from > 0 && wallClock().now() < from + (first.end - first.start))
        return {from, from + (first.end - first.start), first.bossGroup};
    return scheduledWindow();
}

/// The first bot deals the most.
std::vector<BossRanking> botDamage(const BossState& state) {
    // A kill by the role stops the clock for the bots, so their damage stays put afterwards. Once
    // the window is over progress stays at 1, which lets a late payout still find the final
    // ranking.
    const double elapsed = double((state.killedAt ? state.killedAt : wallClock().now()) - state.windowStart);
    const double length = double(std::max<int64_t>(state.windowEnd - state.windowStart, 1));
    const double progress = std::clamp(elapsed / length, 0.0, 1.0);
    // The cap keeps bots and role together from taking more than the boss has, apart from rounding
    // up.
    const double total =
        std::min(botsShare * progress * double(state.maxHp), double(state.maxHp - state.damage));
    const double count = double(bots().size());
    std::vector<BossRanking> damage;
    for (const Role& bot : bots()) {
        // Shares fall evenly: four bots get 4/10, 3/10, 2/10 and 1/10. With maxHp 1000, half the
        // window gone and no damage by the role, the total is 400, split into 160, 120, 80 and 40.
        // While the total is 0 the list stays empty.
        const double share = (count - double(damage.size())) / (count * (count + 1) / 2);
        if (total > 0) damage.push_back({0, bot.profile().name, int32_t(std::ceil(total * share))});
    }
    return damage;
}

int64_t hitPoints(const BossState& state) {
    int64_t left = state.maxHp - state.damage;
    for (const BossRanking& bot : botDamage(state)) left -= bot.damage;
    return state.killedAt ? 0 : std::max<int64_t>(left, 0);
}

int32_t hpInMillionths(const BossState& state) {
    // Rounds up, so a boss with a single hit point left doesn't show as dead. It divides by maxHp,
    // so stateOf must have set that first.
    return int32_t((hitPoints(state) * fullBossHp + state.maxHp - 1) / state.maxHp);
}

int rankOf(const BossState& state) {
    // Ties go to the role. Against bots with 160, 120, 80 and 40, damage of 120 ranks second; rank
    // 0 means the role took no part.
    const auto isAhead = [&](const BossRanking& bot) { return bot.damage > state.damage; };
    return state.damage == 0 ? 0 : 1 + int(std::ranges::count_if(botDamage(state), isAhead));
}

void payOut(Role& role, const BossState& past) {
    if (past.damage == 0) return;
    role.grant(setting("join_awards").rewards());
    if (past.killedAt) role.grant(setting("final_hit_awards").rewards());
    if (const BossRankRow* place = conf().Boss->getRankitem(rankOf(past))) role.grant(place->awards);
}

/// Settles a window that is over, and starts on the next.
BossState& stateOf(Role& role) {
    constexpr int64_t hpAPower = 400, mostHp = 2'000'000'000;
    const Window window = currentWindow(role);
    // The new state is stored before payOut runs, so should granting rewards lead back here, the
    // old window is not paid twice. The exchange also clears inspiration, cooldown and automatic
    // battle.
    if (role.state<BossState>().windowStart != window.start)
        payOut(role, std::exchange(role.state<BossState>(), {.windowStart = window.start}));
    BossState& state = role.state<BossState>();
    state.windowEnd = window.end;
    state.bossGroup = window.bossGroup;
    // Power 50,000 makes a boss of 20,000,000. The upper limit keeps hit points within the 32-bit
    // integers used for fighters and rankings.
    if (state.damage == 0)
        state.maxHp = std::clamp<int64_t>(hpAPower * role.property(property_index::POWER),
                                          setting("min_boss_hp").whole(), mostHp);
    return state;
}

bool bossStands(const BossState& state) {
    // Bots alone stop at about four fifths of the boss, so it falls early only if the role has
    // done damage too.
    return wallClock().now() >= state.windowStart && hitPoints(state) > 0;
}

int secondsToRevive(const BossState& state) {
    return int(std::max<int64_t>(state.rebornAt - wallClock().now(), 0));
}

int rewardFor(int64_t hurt, std::string_view least, std::string_view most) {
    constexpr int64_t halfway = 100'000;
    // Grows ever more slowly towards `most`: 100,000 damage earns half of it, 300,000 three
    // quarters. `least` is the floor.
    return std::max(int(hurt * setting(most).whole() / (hurt + halfway)), setting(least).whole());
}

/// It cannot be beaten in one battle.
Army bossArmy(const Role& role, const BossState& state) {
    Army army =
        monsters(setting("bossIds").at(state.bossGroup).wholes(), role.property(property_index::POWER));
    // Splits the full hit points, not those left, so a battle can deal more than remains; attack
    // cuts that down.
    for (Fighter& boss : army) boss.maxHp = int(state.maxHp / std::ssize(army));
    return army;
}

BossFightReply attack(Role& role, const BossFightRequest&) {
    BossState& state = stateOf(role);
    require(role.level() >= setting("limit_role_level").whole(), status::levelTooLow);
    require(bossStands(state), boss_status::noBoss);
    require(secondsToRevive(state) == 0, boss_status::reviving);

    BossFightReply reply{
        .fightReport = fight(role, bossArmy(role, state), {.rounds = mostRounds(FightType::worldBoss)})};
    const int64_t left = hitPoints(state);
    // With 30 percent inspiration, 1,000 damage counts as 1,300. Capping at what is left makes
    // equality below mean a kill, and the rewards follow the capped figure.
    reply.hurt = int32_t(std::min(damageDealt(reply.fightReport) * (100 + state.inspirePercent) / 100, left));
    state.damage += reply.hurt;
    if (reply.hurt == left) state.killedAt = wallClock().now();
    state.rebornAt = wallClock().now() + setting("battle_time_gap").whole();
    reply.curHpPercent = hpInMillionths(state);
    reply.rebornTime = secondsToRevive(state);
    reply.autoBattle = state.autoBattle;
    reply.gold = rewardFor(reply.hurt, "min_gold", "max_gold");
    role.grant(Currency::gold, reply.gold);
    reply.itemList =
        role.grant(setting("metal_item_id").whole(), rewardFor(reply.hurt, "min_metal", "max_metal"));
    role.did(Event::fightWorldBoss);
    return reply;
}

std::vector<BossAttack> recentAttacks(const BossState& state) {
    constexpr int shown = 3;
    std::vector<BossAttack> attacks;
    // These entries are invented for display and are not taken off the boss. With maxHp 20,000,000
    // each lies between 10,000 and 60,000.
    while (bossStands(state) && attacks.size() < shown) {
        const std::span<Role> all = bots();
        attacks.push_back(
            {rng().pick(all).profile().name, int32_t(double(state.maxHp) * rng().real(0.0005, 0.003))});
    }
    return attacks;
}

/// The screen's poll also drives the automatic attacks.
BossStateReply sendState(Role& role, const BossStateRequest&) {
    const BossState& state = stateOf(role);
    // Tests the boss and the cooldown beforehand so that an ordinary poll doesn't trip over
    // attack's own checks. `state` refers to the stored object, so the reply below already
    // includes this attack.
    if (state.autoBattle && bossStands(state) && secondsToRevive(state) == 0) role.push(attack(role, {}));
    const Window window = currentWindow(role);
    if (!window.isOpen())
        return {.curHpPercent = fullBossHp,
                .remainTime = int32_t(window.start - wallClock().now()),
                .inspirePercent = state.inspirePercent};
    return {.bossGroupIndex = window.bossGroup,
            .curHpPercent = hpInMillionths(state),
            .startToEndTime = int32_t(window.end - wallClock().now()),
            .rebornTime = secondsToRevive(state),
            .isAutoBattle = state.autoBattle,
            .inspirePercent = state.inspirePercent,
            .recentFightList = recentAttacks(state)};
}

BossAutoReply switchAuto(Role& role, const BossAutoRequest& request) {
    require(role.vip() >= setting("auto_battle_vip_level").whole() ||
                role.level() >= conf().Sys->getValue("level_worldboss_auto").whole(),
            boss_status::autoNotAllowed);
    // Kept in the window's state, so it has to be switched on again for the next boss.
    stateOf(role).autoBattle = request.autoBattle == 1;
    return {.autoBattle = request.autoBattle == 1};
}

BossInspireReply inspire(Role& role, const BossInspireRequest& request) {
    require(request.type == Inspiration::normal || request.type == Inspiration::special);
    const std::string kind = request.type == Inspiration::normal ? "normal_inspire_" : "special_inspire_";
    BossState& state = stateOf(role);
    require(bossStands(state), boss_status::noBoss);
    require(++state.inspired <= setting("max_inspire_count").whole(), boss_status::alreadyInspired);
    role.spend(Currency::diamonds, setting(kind + "cost").whole());
    // Percentages add up rather than compound: two of 10 make 20.
    state.inspirePercent += setting(kind + "value").whole();
    return {.inspirePercent = state.inspirePercent,
            .inspireAwards = role.grant(setting(kind + "items").rewards())};
}

BossRankReply sendRanking(Role& role, const BossRankRequest&) {
    const BossState& state = stateOf(role);
    BossRankReply reply{.rankingList = botDamage(state)};
    // A boss that is down without a kill by the role is credited to the top bot; the role's own
    // kill overrides this further down.
    if (hitPoints(state) == 0 && !reply.rankingList.empty())
        reply.lastHitRankInfo = {reply.rankingList.front().playerName, reply.rankingList.front().damage};
    if (state.damage > 0) {
        reply.myRankInfo = {role.profile().name, int32_t(state.damage), rankOf(state)};
        // Rank 2 goes in at index 1, which keeps the list in descending order.
        reply.rankingList.insert(reply.rankingList.begin() + reply.myRankInfo.rank - 1,
                                 {0, role.profile().name, int32_t(state.damage)});
    }
    if (state.killedAt) reply.lastHitRankInfo = {role.profile().name, int32_t(state.damage)};
    // Cutting after the insertion may drop the role from the list, but myRankInfo still holds its
    // place. Numbering comes last because the insertion shifts entries.
    reply.rankingList.resize(
        std::min<size_t>(reply.rankingList.size(), setting("show_ranking_count").whole()));
    for (int rank = 0; BossRanking & entry : reply.rankingList) entry.rank = ++rank;
    return reply;
}

void showCityIcon(Role& role) {
    if (role.level() < setting("limit_role_level").whole()) return;
    // Called for its settling, so a past window gets paid even if the player never opens the boss
    // screen.
    stateOf(role);
    role.setProperty(property_index::REAND_BOSS, currentWindow(role).isOpen());
}

}  // namespace

void installBoss(Rules& rules) {
    rules.on(sendState);
    rules.on(attack);
    rules.on(switchAuto);
    rules.on(inspire);
    rules.on(sendRanking);
    rules.onChange.add(showCityIcon);
    rules.command("boss up", [](const Command& line) {
        // The new start differs from the stored one, so the stateOf call settles the old fight at
        // once and sets up a fresh boss.
        line.role().state<BossCall>().from = wallClock().now();
        stateOf(line.role());
    });
}

}  // namespace gb::dev
