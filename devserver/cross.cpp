// The cross-server ladder: a season of tiers climbed by points, promotion series and placement games against
// rivals of other servers, the fights that come back with time and may be bought, and the fight log.

#include "message/cross.h"

#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/cross.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "devserver/wire.h"
#include "engine/base/clock.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int season = 3;
constexpr int rivalCount = 24;
constexpr int placementGames = 5;
constexpr size_t keptLog = 20;
/// Rivals' ids are in a range of their own, so that no player or bot has one.
constexpr uint32_t rivalIdHigh = 7001;
constexpr int percent = 100;

constexpr std::string_view rivalNames[] = {
    "天枢", "破军", "紫薇", "摇光", "青龙", "玄武", "朱雀", "白虎", "惊蛰", "谷雨", "芒种", "霜降",
    "长庚", "太白", "荧惑", "辰星", "岁星", "北斗", "南箕", "东井", "西陆", "昆仑", "蓬莱", "瀛洲",
};

struct LadderState {
    int tier = 0;
    int lastTier = 0;
    int points = 0;
    /// The series or the placement games under way, "1" to "5".
    std::map<int, int> djs{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    int streak = 0;
    int wins = 0;
    int games = 0;
    /// When the next fight comes back; 0 while the fights are full.
    int64_t regainAt = 0;
    std::vector<LadderFightLog> log;
};
BOOST_DESCRIBE_STRUCT(LadderState, (), (tier, lastTier, points, djs, streak, wins, games, regainAt, log))

struct Rival : CrossPlayer {
    Id64 id;
    int tier = 0;
    int points = 0;
};

int interval() {
    return std::max(conf().Sys->getValue("cross_time_back").whole(), 1);
}

/// Rival `number`, from 0, the strongest first: each fights with a bot's lineup, at a strength of his own.
/// The lineups weaken with the rivals, so that the strongest of all, who meet in the king's war, field the
/// strongest bots' teams.
Rival rival(int number) {
    const std::span<Role> lineups = bots();
    Role& lineup = lineups[size_t(number) * lineups.size() / rivalCount];
    const int tier = std::max(1, 30 - number);
    const int sex = number % 2 == 0 ? 1 : 2;
    Rival other;
    static_cast<CrossPlayer&>(other) = {
        .prefix = serverPrefix(2 + number % 7),
        .name = std::string(rivalNames[number]),
        .sex = sex,
        .power = int(lineup.info().power) * (percent + 4 * (rivalCount - number)) / percent,
        .icon = sex * 100'000'000 + tier * 10'000 + 1 + number % 3,
        .lineup = &lineup};
    other.id = {rivalIdHigh, uint32_t(number + 1)};
    other.tier = tier;
    other.points = 400 - number * 11;
    return other;
}

std::optional<Rival> rivalWith(Id64 id) {
    if (id.high != rivalIdHigh || id.low < 1 || id.low > uint32_t(rivalCount)) return std::nullopt;
    return rival(int(id.low) - 1);
}

const CrossTierRow& tierRow(int tier) {
    return required(conf().Cross->getDwItem(tier));
}

int fightLimit(const Role& role) {
    return vipLimit(role, CROSS_FIGHTS_MAX);
}

/// Gives back the fights whose time has come, up to the limit.
void regain(Role& role, LadderState& state) {
    const int64_t now = wallClock().now();
    const int limit = fightLimit(role);
    while (state.regainAt != 0 && now >= state.regainAt && role.property(READND_CROSS_COUNT) < limit) {
        role.addProperty(READND_CROSS_COUNT, 1);
        state.regainAt += interval();
    }
    if (role.property(READND_CROSS_COUNT) >= limit) state.regainAt = 0;
    if (role.property(READND_CROSS_COUNT) < limit && state.regainAt == 0) state.regainAt = now + interval();
}

/// Points at the tier's threshold start its promotion series.
void startSeries(LadderState& state) {
    const CrossTierRow& row = tierRow(state.tier);
    if (state.tier == 0 || row.dw_max <= 0 || state.points < row.dw_max || state.djs.contains(1)) return;
    for (int game = 1; game <= row.jjs_count; ++game) state.djs[game] = 0;
}

LadderState& ladderOf(Role& role) {
    LadderState& state = role.state<LadderState>();
    regain(role, state);
    startSeries(state);
    return state;
}

bool inSeries(const LadderState& state) {
    return state.djs.contains(1);
}

int countOf(const LadderState& state, int result) {
    return int(
        std::ranges::count_if(state.djs, [result](const auto& game) { return game.second == result; }));
}

LadderReply describe(Role& role) {
    LadderState& state = ladderOf(role);
    const int fights = role.property(READND_CROSS_COUNT);
    return {.currSj = season,
            .selfRoleName = serverPrefix(role.profile().account.serverId),
            .roleDw = state.tier,
            .pointShu = state.points,
            .winRate = state.games == 0 ? 0 : state.wins * percent / state.games,
            .djs = IntMap(state.djs.begin(), state.djs.end()),
            .figthCount = fights,
            .nextFightCountTime = state.regainAt == 0
                                      ? interval()
                                      : int(std::max<int64_t>(state.regainAt - wallClock().now(), 0)),
            .canBuyCount = unitsForSale(role, READND_CROSS_COUNT),
            .shenhuen = role.balance(Currency::crossCoins)};
}

LadderReply ladder(Role& role, const LadderRequest&) {
    return describe(role);
}

/// The rival nearest the player's tier.
Rival opponentFor(const LadderState& state) {
    int best = 0;
    for (int number = 1; number < rivalCount; ++number) {
        if (std::abs(rival(number).tier - state.tier) < std::abs(rival(best).tier - state.tier))
            best = number;
    }
    return rival(best);
}

/// Ends a series or the placement games once the result is sure. Returns whether they ended.
bool settleSeries(LadderState& state) {
    const CrossTierRow& row = tierRow(state.tier);
    const int games = int(state.djs.size());
    const int won = countOf(state, 1);
    const int lost = countOf(state, 2);
    const int needed = state.tier == 0 ? games : row.jjs_win;
    const bool over = state.tier == 0 ? won + lost == games : won >= needed || lost > games - needed;
    if (!over) return false;
    const int* next = entryAt(row.jjs_dw, won + 1);
    if (state.tier == 0 || won >= needed) {
        state.tier = next ? *next : state.tier;
        state.points = 0;
    } else {
        // The failed series leaves the points below the threshold, or it would start again at once.
        state.points = std::max(0, row.dw_max - row.jjs_loser_ds);
    }
    state.djs.clear();
    return true;
}

/// A fight outside a series: points, and a series when they reach the tier's threshold.
int movePoints(LadderState& state, bool won) {
    const CrossTierRow& row = tierRow(state.tier);
    int change = won ? row.win_ds : -row.loser_ds;
    if (won) {
        const int* bonus =
            entryAt(row.lxwin_awards, std::min<int64_t>(state.streak, std::ssize(row.lxwin_awards)));
        change += bonus ? *bonus : 0;
    }
    state.points += change;
    if (state.points < 0 && state.tier > 1) {
        state.tier -= 1;
        state.points = tierRow(state.tier).dw_max / 2;
    }
    state.points = std::max(state.points, 0);
    startSeries(state);
    return change;
}

CrossFightReply fightOnLadder(Role& role, const CrossFightRequest&) {
    LadderState& state = ladderOf(role);
    const bool series = inSeries(state);
    if (!series) {
        role.spendProperty(READND_CROSS_COUNT, 1, cross_status::noFightsLeft);
        if (state.regainAt == 0) state.regainAt = wallClock().now() + interval();
    }
    const Rival other = opponentFor(state);
    CrossFightReply reply{
        .fightReport = fight(role, armyOf(*other.lineup), {.enemyFirst = other.power > role.info().power}),
        .tarInfo = {other.sex, other.prefix, other.name, other.power, other.tier}};
    const bool won = reply.fightReport.won();
    const CrossTierRow& row = tierRow(state.tier);
    state.streak = won ? state.streak + 1 : 0;
    state.wins += won ? 1 : 0;
    ++state.games;
    int change = 0;
    if (series) {
        const auto pending = std::ranges::find(state.djs, 0, &std::pair<const int, int>::second);
        if (pending != state.djs.end()) pending->second = won ? 1 : 2;
        settleSeries(state);
    } else {
        change = movePoints(state, won);
    }
    reply.shVal = won ? row.dw_win_shval : row.dw_loser_shval;
    role.grant(Currency::crossCoins, reply.shVal);
    reply.roleDw = state.tier;
    reply.pwCount = role.property(READND_CROSS_COUNT);
    reply.pointShu = state.points;
    reply.winRate = state.wins * percent / state.games;
    reply.lsWin = state.streak;
    reply.dshu = change;
    state.log.push_back({.createTime = int32_t(wallClock().now()),
                         .selfName = role.profile().name,
                         .tarName = other.prefix + "." + other.name,
                         .selfWin = won ? 1 : 0,
                         .selfPoint = !series       ? change
                                      : row.id == 0 ? ladder_game::placement
                                                    : ladder_game::series});
    if (state.log.size() > keptLog) state.log.erase(state.log.begin());
    // The client adds the coins of the reply to what it holds; the push then confirms the sum.
    role.replyFirst();
    return reply;
}

LadderRecordReply record(Role& role, const LadderRecordRequest&) {
    const LadderState& state = ladderOf(role);
    return {.roleDw = state.tier, .preDw = state.lastTier, .logList = state.log};
}

LadderRanksReply ranks(Role& role, const LadderRanksRequest&) {
    const LadderState& state = ladderOf(role);
    std::vector<LadderRankEntry> entries;
    for (int number = 0; number < rivalCount; ++number) {
        const Rival other = rival(number);
        entries.push_back({.roleId = other.id,
                           .roleName = other.prefix + "." + other.name,
                           .roleIcon = other.icon,
                           .vipLevel = 3 + number % 8,
                           .roleDw = other.tier,
                           .power = other.power,
                           .pointShu = other.points});
    }
    const RoleInfo own = role.info();
    entries.push_back({.roleId = own.roleId,
                       .roleName = serverPrefix(role.profile().account.serverId) + "." + own.roleName,
                       .roleIcon = role.property(Role::headCode),
                       .vipLevel = role.vip(),
                       .roleDw = state.tier,
                       .power = int(own.power),
                       .pointShu = state.points});
    std::ranges::stable_sort(entries, [](const LadderRankEntry& a, const LadderRankEntry& b) {
        return std::pair{a.roleDw, a.pointShu} > std::pair{b.roleDw, b.pointShu};
    });
    LadderRanksReply reply;
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].index = int(i) + 1;
        if (entries[i].roleId == own.roleId) reply.selfRank = entries[i].index;
    }
    reply.rankList = std::move(entries);
    return reply;
}

/// Whom a comparison or a card names: the player himself, a rival or a player of the second contest's groups
/// by role id, or a place of a bracket.
CrossPlayer namedBy(Role& role, int kind, Id64 id) {
    if (kind == cross_target::kingsWar || kind == cross_target::secondContest) {
        require(id.high == 0, cross_status::notBetting);
        const int index = int(std::min<uint32_t>(id.low, INT32_MAX));
        return kind == cross_target::kingsWar ? kingsWarFinalist(role, index)
                                              : secondContestFinalist(role, index);
    }
    require(kind == cross_target::role);
    if (id == role.profile().id) return asCrossPlayer(role);
    if (const std::optional<Rival> other = rivalWith(id)) return *other;
    if (const std::optional<CrossPlayer> other = secondContestContender(id)) return *other;
    refuse(cross_status::notBetting);
}

CrossCompareReply compare(Role& role, const CrossCompareRequest& request) {
    const CrossPlayer a = namedBy(role, request.tarType, request.tarAId);
    const CrossPlayer b = namedBy(role, request.tarType, request.tarBId);
    CrossCompareReply reply{.tarAName = a.prefix + "." + a.name,
                            .tarALvl = a.lineup->level(),
                            .tarAPower = a.power,
                            .tarBName = b.prefix + "." + b.name,
                            .tarBLvl = b.lineup->level(),
                            .tarBPower = b.power};
    for (ItemRecord* card : a.lineup->lineup()) reply.tarACards.push_back(toWire(*card));
    for (ItemRecord* card : b.lineup->lineup()) reply.tarBCards.push_back(toWire(*card));
    return reply;
}

CrossSeatReply seat(Role& role, const CrossSeatRequest& request) {
    Role& owner = *namedBy(role, request.reqType, request.roleId).lineup;
    for (ItemRecord* card : owner.lineup()) {
        if (card->propertys.get(item_property::battleSlot) == request.fIndex)
            return {.cardInfo = toWire(*card)};
    }
    // No card there: the client closes the lineup and says so.
    return {};
}

}  // namespace

std::string serverPrefix(int server) {
    return fmt::format("S{}", server);
}

CrossPlayer asCrossPlayer(Role& role) {
    return {.prefix = serverPrefix(role.profile().account.serverId),
            .name = role.profile().name,
            .sex = role.profile().sex,
            .power = int(role.info().power),
            .icon = role.property(Role::headCode),
            .lineup = &role};
}

CrossPlayer crossRival(int number) {
    return rival(number);
}

void installCross(Rules& rules) {
    rules.on(ladder);
    rules.on(fightOnLadder);
    rules.on(record);
    rules.on(ranks);
    rules.on(compare);
    rules.on(seat);
    rules.onNewRole.add([](Role& role) { role.setProperty(READND_CROSS_COUNT, fightLimit(role)); });
    rules.command("ladder TIER POINTS [WON]", [](const Command& line) {
        LadderState& state = line.role().state<LadderState>();
        state.tier = std::clamp(line.number(1), 0, 30);
        state.points = std::max(line.number(2, 0), 0);
        state.djs.clear();
        if (state.tier == 0) state.djs = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        startSeries(state);
        // Games already won of the series or the placement, short of those that would end it.
        const int toEnd = state.tier == 0 ? int(state.djs.size()) : tierRow(state.tier).jjs_win;
        const int won = std::clamp(line.number(3, 0), 0, std::max(toEnd - 1, 0));
        for (int game = 1; game <= won && state.djs.contains(game); ++game) state.djs[game] = 1;
    });
}

}  // namespace gb::dev
