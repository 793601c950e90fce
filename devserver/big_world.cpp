/*
 * Answers the requests of the world map. Handlers go through `worldOf`, which keeps the role's
 * base on the shared map in step with its profile and settles what the clock has brought. An
 * arrived march passes to `occupy`, which fights a boss or a holder or starts a collecting task; a
 * finished task passes to `pay`, which mails the yield and lowers the point. The shared map is
 * built on first use from the tile table, while marches, tasks, charges and daily figures belong
 * to the role.
 */
#include "message/big_world.h"

#include <unordered_map>

#include "conf/big_world/big_world.h"
#include "conf/profile/honours.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/player.h"
#include "devserver/profile.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "devserver/wall_time.h"
#include "devserver/world.h"
#include "engine/base/clock.h"

// The big world map: one shared map of points, bases and bosses, and each role's march, tasks, charges and
// vehicles. Everything is settled from the clock when a request arrives.

namespace gb::dev {

struct BigWorldMap;

namespace {

// Multiplied by the level for a boss's full hit points: level 10 has 20,000,000, which still fits
// an int.
constexpr int bossHpPerLevel = 2'000'000;
/// The card that a field boss's team is made of: the world boss's golem.
constexpr int bossFigure = 541199998;
// Cells to each side of the home base, so entering the map looks through a square of 29 by 29
// cells.
constexpr int baseSearchRadius = 14;
/// The window spans of the tallest screen.
constexpr ViewSpan widestSpan{3, 12};
// A fresh point holds this many full tasks, since one task takes at most `collect_sum`.
constexpr int pointFullness = 3;
// The most bots on the map; `seed` places fewer when fewer exist.
constexpr int botCount = 8;
constexpr int sjyProperty = 40781;
// The floor, in seconds, for the time between two charges in `settle`, so a setting of 0 still
// moves the timer on.
constexpr int chargeIntervals = 1;

int32_t vehicleOf(int line, int level) {
    return int32_t(vehicleId(line, level));
}

const bigworldmapConf& tables() {
    return *conf().BigWorld;
}

const MapGeometry& grid() {
    return tables().geometry();
}

/// The item that a kind of point yields.
int itemOfKind(int kind) {
    if (kind <= 8) return 221051003;
    return kind <= 13 ? 221051001 : 221051002;
}

Currency currencyOfMoney(int type) {
    switch (type) {
        case world_money::gold: return Currency::gold;
        case world_money::diamonds: return Currency::diamonds;
        case world_money::badges: return Currency::badges;
        case world_money::dataSources: return Currency::dataSources;
        case world_money::fragments: return Currency::fragments;
        case world_money::radar: return Currency::radar;
        case world_money::flyingStones: return Currency::flyingStones;
        // A money type outside the list ends in a refusal, so a price in the tables cannot be
        // charged to the wrong currency.
        default: refuse();
    }
}

// `occupier` is set when a collecting task starts and emptied when that role is paid; an empty one
// means that the point is free. `left` drops at payment, not while the task runs.
struct PointState {
    int kind = 0;
    int level = 1;
    int left = 0;
    Id64 occupier;
};

// `damage` adds up what a role has dealt since the last refresh, by role id. A boss is dead at 0
// hit points, and its killer's name stays until the refresh.
struct BossState {
    int model = 1;
    int level = 1;
    int hp = 0;
    std::map<Id64, int> damage;
    std::string killer;
    std::string killerGuild;
};

// A copy of what the map shows of a role, so that drawing a cell needs no access to the role
// itself. `worldOf` renews it; a bot's is filled in by `seed`.
struct BaseState {
    int gridId = 0;
    int imgId = 0;
    std::string name;
    std::string guild;
    Id64 guildId;
};

}  // namespace

struct BigWorldMap {
    // Points and bosses are keyed by grid id, which is the index in the tile table plus 1. Bases
    // are keyed by role id.
    std::unordered_map<int, PointState> points;
    std::unordered_map<int, BossState> bosses;
    std::map<Id64, BaseState> bases;
    /// Of the whole map, newest last.
    std::vector<std::string> alls;
    // When the map was made; the bots' flights are timed from here.
    int64_t epoch = 0;
};

namespace {

/// A march on its way: `moved` points at `since`.
struct OwnMarch {
    int src = 0;
    int tar = 0;
    int sum = 0;
    int moved = 0;
    int64_t since = 0;
    // In ten-thousandths of a point per second: 7777 covers one point in about 1.3 seconds.
    int speed = 0;
    int line = planeLine;
    bool back = false;
};
BOOST_DESCRIBE_STRUCT(OwnMarch, (), (src, tar, sum, moved, since, speed, line, back))

struct OwnTask {
    int gridId = 0;
    int kind = 0;
    int level = 0;
    int64_t start = 0;
    // Fixed when the task starts, as are both speeds, so a sled upgraded later does not change a
    // task that is running. The speeds are in ten-thousandths per second.
    int total = 0;
    int speed = 0;
    int sjySpeed = 0;
};
BOOST_DESCRIBE_STRUCT(OwnTask, (), (gridId, kind, level, start, total, speed, sjySpeed))

struct WorldRole {
    // 0 until `worldOf` has found the role a place for its base.
    int gridId = 0;
    int charges = 4;
    /// When the next charge comes; 0 while full.
    int64_t chargeAt = 0;
    int planeLevel = 0;
    /// -1 until the sled is active.
    int sledLevel = -1;
    int line = planeLine;
    // Empty or one march: `march` refuses a second one while the first is out or on its way home.
    std::vector<OwnMarch> march;
    std::vector<OwnTask> tasks;
    std::vector<std::string> selfs;
};
BOOST_DESCRIBE_STRUCT(WorldRole, (),
                      (gridId, charges, chargeAt, planeLevel, sledLevel, line, march, tasks, selfs))

struct WorldToday {
    // Charges bought today, which also decides the price of the next one.
    int bought = 0;
    int sjy = 0;
    // Holds the id of a quota row once its award is taken.
    IntMap claimed;
};
BOOST_DESCRIBE_STRUCT(WorldToday, (), (bought, sjy, claimed))

int levelOf(int kind, int gridId) {
    // Most kinds carry their level in their number, counting 1 to 5 from `firstResource`. Kinds
    // that leave 3 when divided by 5 draw a level from 5 to 9 instead.
    if (kind % 5 != 3) return (kind - tile::firstResource) % 5 + 1;
    constexpr int weights[] = {4375, 4375, 2500, 1875, 1250};
    // A hash of the grid id stands in for a random draw, so a point gets the same level whenever
    // the map is built. The modulus is the sum of the weights. A pick of 9000 falls to 4625, then
    // 250, then below zero, which gives level 7.
    int pick = int(uint32_t(gridId) * 2654435761u % 14375);
    for (int level = 5; level <= 9; ++level) {
        if ((pick -= weights[level - 5]) < 0) return level;
    }
    return 9;
}

void seed(BigWorldMap& map);

// Builds the map on the first request. `seed` and its helpers take the map as an argument and must
// not call back here, since it is still half filled.
BigWorldMap& worldMap() {
    std::shared_ptr<BigWorldMap>& kept = world().bigWorld;
    if (!kept) {
        kept = std::make_shared<BigWorldMap>();
        seed(*kept);
    }
    return *kept;
}

// Off the map `getValue` holds no code, which equals neither kind of ground, so such a cell is
// refused too. Resource points are not looked at here.
bool freeGround(const BigWorldMap& map, int gridId) {
    const Cell cell = grid().cellOf(gridId);
    const std::optional<int> code = tables().getValue(cell.x, cell.y);
    if (code != tile::grass && code != tile::birth) return false;
    return std::ranges::none_of(map.bases, [&](const auto& base) { return base.second.gridId == gridId; });
}

/// The free birth cell nearest the centre, searching outwards.
int birthNear(const BigWorldMap& map, Cell centre, int skip) {
    for (int radius = 0; radius < grid().width(); ++radius) {
        for (int dx = -radius; dx <= radius; ++dx) {
            for (int dy = -radius; dy <= radius; ++dy) {
                // Walks just the rim of the square, because the cells inside were tried at smaller
                // radii. Distance is therefore the larger of the two offsets.
                if (std::max(std::abs(dx), std::abs(dy)) != radius) continue;
                const Cell cell{centre.x + dx, centre.y + dy};
                if (tables().getValue(cell.x, cell.y) != tile::birth) continue;
                const int id = int(grid().gridIdOf(cell));
                // `skip` goes down only on free cells: with 4, the fifth free cell is returned.
                if (freeGround(map, id) && skip-- <= 0) return id;
            }
        }
    }
    return 1;
}

void refreshBosses(BigWorldMap& map) {
    const std::vector<int>& codes = tables().tiles();
    int number = 0;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (codes[index] != tile::boss) continue;
        BossState& boss = map.bosses[int(index) + 1];
        // Models go round from 1 to 15 in tile order, so the sixteenth boss has model 1 again.
        boss.model = number++ % 15 + 1;
        // A boss that was killed comes back one level higher, up to 10. A new entry also has 0 hit
        // points but no killer, so it starts at level 1. This must read the old hit points and
        // killer before the lines below reset them.
        boss.level = std::clamp(boss.level + (boss.hp == 0 && !boss.killer.empty() ? 1 : 0), 1, 10);
        boss.hp = boss.level * bossHpPerLevel;
        boss.damage.clear();
        boss.killer.clear();
        boss.killerGuild.clear();
    }
}

void seed(BigWorldMap& map) {
    map.epoch = now();
    const std::vector<int>& codes = tables().tiles();
    for (size_t index = 0; index < codes.size(); ++index) {
        const int kind = codes[index];
        if (kind < tile::firstResource || kind > tile::lastResource) continue;
        const int id = int(index) + 1;
        const int level = levelOf(kind, id);
        const GridResourceRow* row = tables().resource(resourceId(kind, level));
        // Without a resource row the point is created empty, and `march` refuses an empty point.
        map.points[id] = {.kind = kind, .level = level, .left = row ? row->collect_sum * pointFullness : 0};
    }
    refreshBosses(map);
    const Cell centre = grid().cellOf(grid().gridIdOf({grid().width() / 2, grid().height() / 2}));
    for (int i = 0; i < botCount && i < int(bots().size()); ++i) {
        Role& bot = bots()[i];
        // Bots skip 1, 4, 7 and so on free cells, which spreads their bases and leaves the cell
        // nearest the centre to a later role.
        map.bases[bot.profile().id] = {.gridId = birthNear(map, centre, i * 3 + 1),
                                       .imgId = bot.property(Role::headCode),
                                       .name = bot.profile().name,
                                       .guild = bot.profile().guildName,
                                       .guildId = bot.profile().guildId};
    }
}

/// Fields joined by "#"; a time or a cell is two of them.
std::string eventText(std::initializer_list<std::string> fields) {
    std::string text;
    // An empty field in the middle keeps its "#", so the fields after it stay in position. The
    // first field must have text, as the separator depends on it.
    for (const std::string& field : fields) text += (text.empty() ? "" : "#") + field;
    return text;
}

/// A name as a field: without the "#" that would split it.
std::string plain(std::string name) {
    std::ranges::replace(name, '#', ' ');
    return name;
}

std::string decimal(Id64 id) {
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301.
    return std::to_string((uint64_t(id.high) << 32) | id.low);
}

std::string clockOf(int64_t time) {
    const int64_t local = time + wallClock().utcOffset(time);
    // Hours are not padded and minutes are: five past nine gives "9#05".
    return fmt::format("{}#{:02}", local / 3600 % 24, local / 60 % 60);
}

void logSelf(WorldRole& state, std::string text) {
    state.selfs.push_back(std::move(text));
    // One event is added at a time, so dropping the oldest one holds the log at 30.
    if (state.selfs.size() > 30) state.selfs.erase(state.selfs.begin());
}

void logAll(BigWorldMap& map, std::string text) {
    map.alls.push_back(std::move(text));
    if (map.alls.size() > 30) map.alls.erase(map.alls.begin());
}

/// A point as an event names it: by its resource id.
std::string pointField(const PointState& point) {
    return std::to_string(resourceId(point.kind, point.level));
}

std::string cellText(int gridId) {
    const Cell cell = grid().cellOf(gridId);
    return fmt::format("{}#{}", cell.x, cell.y);
}

int marchSpeed(const WorldRole& state) {
    const VehicleRow* plane = tables().getPlan(vehicleId(planeLine, state.planeLevel));
    const VehicleRow* sled =
        state.sledLevel >= 0 ? tables().getPlan(vehicleId(sledLine, state.sledLevel)) : nullptr;
    // An active sled speeds every march, whichever line draws it, as the march dialog's estimate says.
    return (plane ? plane->speed : 0) + (sled ? sled->speed : 0);
}

// Unlike the march speed, the bonus asks for the sled to be the chosen line and not just active.
int collectBonus(const WorldRole& state) {
    if (state.sledLevel < 0 || state.line != sledLine) return 0;
    const VehicleRow* sled = tables().getPlan(vehicleId(sledLine, state.sledLevel));
    return sled ? sled->collect_percent.value_or(0) : 0;
}

int movedAt(const OwnMarch& march, int64_t time) {
    // Rounds down to whole points: 9 seconds at 7777 make 6. A clock that stands before `since`
    // counts as no movement.
    const int64_t gained = (time - march.since) * march.speed / 10000;
    return int(std::min<int64_t>(march.sum, march.moved + std::max<int64_t>(gained, 0)));
}

int64_t arrivalOf(const OwnMarch& march) {
    // A march without speed arrives at once, which also avoids dividing by zero below.
    if (march.speed <= 0) return march.since;
    // Rounds up, so that `movedAt` has reached the full distance by then: 7 points at 7777 take 10
    // seconds.
    return march.since + (int64_t(march.sum - march.moved) * 10000 + march.speed - 1) / march.speed;
}

/// What a task has gathered at that time.
int gathered(const OwnTask& task, int64_t time) {
    return int(std::min<int64_t>(task.total, std::max<int64_t>(0, time - task.start) * task.speed / 10000));
}

// Settles one task as of `time` but leaves it in the list, which the caller has to clear. `settle`
// calls this while it walks the tasks, so nothing in here may touch them.
void pay(Role& role, WorldRole& state, WorldToday& today, const OwnTask& task, int64_t time, int eventId) {
    BigWorldMap& map = worldMap();
    const int amount = gathered(task, time);
    // Counts the seconds until the task was full and none after it. A total of 600 at speed 5000
    // fills in 1200 seconds, so at a `sjySpeed` of 2000 it yields 240 however late it is paid.
    const int sjy =
        int(std::max<int64_t>(
                0, std::min<int64_t>(
                       time, task.start + (task.speed > 0 ? int64_t(task.total) * 10000 / task.speed : 0)) -
                       task.start) *
            task.sjySpeed / 10000);
    // This part goes straight to the balance, while the gathered items travel by mail.
    role.grant(Currency::dataSources, sjy);
    if (amount > 0) {
        deliverMail(role,
                    {.mtype = mail_kind::reward,
                     .titleStr = "采集奖励",
                     .contentStr = fmt::format("你在坐标（{}，{}）的采集奖励", grid().cellOf(task.gridId).x,
                                               grid().cellOf(task.gridId).y),
                     .items = {{.mId = itemOfKind(task.kind), .amount = amount}}});
    }
    today.sjy += sjy;
    if (auto point = map.points.find(task.gridId); point != map.points.end()) {
        point->second.left = std::max(0, point->second.left - amount);
        // Frees the point only if this role still holds it; another holder stays.
        if (point->second.occupier == role.profile().id) point->second.occupier = {};
        const std::string event = std::to_string(eventId);
        // The field order depends on the event: 60113 puts the time before the cell and ends
        // there, the others put the cell first and add the point's resource id.
        logSelf(state, eventId == 60113 ? eventText({event, "0", "0", clockOf(time), cellText(task.gridId)})
                                        : eventText({event, "0", "0", cellText(task.gridId), clockOf(time),
                                                     pointField(point->second)}));
    }
}

void occupy(Role& role, WorldRole& state, int gridId, int64_t time);

/// Brings the role's march, tasks and charges up to the clock.
void settle(Role& role, WorldRole& state, WorldToday& today) {
    const int64_t time = now();
    const int most = tables().setting(world_setting::flyMax).whole();
    const int interval = std::max(tables().setting(world_setting::flyTime).whole(), chargeIntervals);
    // Bought charges can take the count past the maximum; the timer stands still then.
    if (state.charges >= most) state.chargeAt = 0;
    // Catches up one charge per interval, counting from when each was due. With 1 of 4 charges, an
    // interval of 600 and `chargeAt` 1000, a request at 1700 finds 3 charges and the next one due
    // at 2200.
    while (state.charges < most && state.chargeAt > 0 && state.chargeAt <= time) {
        ++state.charges;
        state.chargeAt = state.charges < most ? state.chargeAt + interval : 0;
    }
    // Starts the timer when charges are missing and none is running, as for a role that begins
    // below the maximum.
    if (state.charges < most && state.chargeAt == 0) state.chargeAt = time + interval;

    if (!state.march.empty()) {
        OwnMarch& march = state.march.front();
        const int64_t arrival = arrivalOf(march);
        if (arrival <= time) {
            if (march.back) {
                state.march.clear();
            } else {
                // A copy, because `march` refers to the entry that the next statement overwrites.
                const OwnMarch out = march;
                // The way back starts at the arrival, not at the time of this request, so a role
                // that looks in late finds the march where it would have been.
                march = {.src = out.tar,
                         .tar = out.src,
                         .sum = out.sum,
                         .moved = 0,
                         .since = arrival,
                         .speed = out.speed,
                         .line = out.line,
                         .back = true};
                occupy(role, state, out.tar, arrival);
                // After a long absence the way back may be over as well; then the march goes in
                // the same pass.
                if (arrivalOf(state.march.front()) <= time) state.march.clear();
            }
        }
    }
    // Runs after the march, so that a task started by an arrival just now can also finish here if
    // its time has passed.
    std::erase_if(state.tasks, [&](const OwnTask& task) {
        // Rounded up like an arrival, so the full total is there at the end. A task without speed
        // has no end and waits to be abandoned.
        const int64_t end = task.speed > 0
                                ? task.start + (int64_t(task.total) * 10000 + task.speed - 1) / task.speed
                                : INT64_MAX;
        if (end > time) return false;
        // Paid as of its own end, which gives the log the time when the task finished and not when
        // the role came back.
        pay(role, state, today, task, end, 60104);
        return true;
    });
}

// The way into the role's map state. Handlers call it first, even when they do not use the result,
// because marches and tasks are settled here.
WorldRole& worldOf(Role& role) {
    WorldRole& state = role.state<WorldRole>();
    BigWorldMap& map = worldMap();
    BaseState& base = map.bases[role.profile().id];
    if (state.gridId == 0) {
        const Cell centre{grid().width() / 2, grid().height() / 2};
        // A base already on the map keeps its cell. Otherwise the role gets the free birth cell
        // nearest the centre.
        state.gridId = base.gridId ? base.gridId : birthNear(map, centre, 0);
    }
    // Rewrites the whole entry so that a new name or guild shows on the map. The picture is kept
    // once set, because `baseImage` changes it there.
    base = {.gridId = state.gridId,
            .imgId = base.imgId ? base.imgId : role.property(Role::headCode),
            .name = role.profile().name,
            .guild = role.profile().guildName,
            .guildId = role.profile().guildId};
    settle(role, state, role.today<WorldToday>());
    return state;
}

// Gives an empty id where no base stands, and callers test it as a condition.
Id64 baseOwnerAt(int gridId) {
    for (const auto& [owner, base] : worldMap().bases) {
        if (base.gridId == gridId) return owner;
    }
    return {};
}

std::string nameOf(Id64 roleId) {
    const auto base = worldMap().bases.find(roleId);
    return base == worldMap().bases.end() ? "" : base->second.name;
}

// What happens when a team reaches a cell: a boss is fought, a point is taken. `time` is the
// moment of arrival, which may lie before now, and both the log and the new task count from it.
void occupy(Role& role, WorldRole& state, int gridId, int64_t time) {
    BigWorldMap& map = worldMap();
    if (auto boss = map.bosses.find(gridId); boss != map.bosses.end()) {
        BossState& target = boss->second;
        const std::string name =
            plain(std::string(tables().bossOrFallback(bossId(target.model, target.level))->name));
        // Another role may have killed the boss during the flight. The event is logged and no
        // battle is fought.
        if (target.hp <= 0) {
            logSelf(state, eventText({"60112", "0", "0", clockOf(time), cellText(gridId), name}));
            return;
        }
        // Three golems on places 2, 4 and 6 share 500,000 power per level.
        const FightReport report =
            fight(role, monsters(std::array{0, bossFigure, 0, bossFigure, 0, bossFigure},
                                 int64_t(target.level) * 500'000));
        nameLastRecord(role, role.info().roleName, name);
        // The damage comes from the role's power and not from the battle, which gives the record
        // to replay. A power of 100,000 takes 25,000 hit points, at least 1 and at most what the
        // boss has left.
        const int hurt = std::min(target.hp, std::max(1, role.property(property_index::POWER) / 4));
        target.hp -= hurt;
        target.damage[role.profile().id] += hurt;
        if (target.hp <= 0) {
            // Reached once per life of the boss, since a dead one returns above. The killer alone
            // gets these awards.
            target.killer = role.profile().name;
            target.killerGuild = role.profile().guildName;
            role.grant(tables().bossOrFallback(bossId(target.model, target.level))->atk_awards);
            logAll(map, eventText({"60203", "0", "0", cellText(gridId), name, plain(role.profile().guildName),
                                   plain(role.profile().name)}));
        }
        // Has to follow the battle, because it names the latest record.
        logSelf(state, eventText({"60109", decimal(lastRecordId(role)), "0", clockOf(time), cellText(gridId),
                                  name, std::to_string(hurt)}));
        (void)report;
        return;
    }
    auto found = map.points.find(gridId);
    if (found == map.points.end()) return;
    PointState& point = found->second;
    const std::string name = pointField(point);
    // The point may have been emptied while the march was on its way.
    if (point.left <= 0) {
        logSelf(state, eventText({"60106", "0", "0", clockOf(time), cellText(gridId), name}));
        return;
    }
    if (point.occupier && point.occupier != role.profile().id) {
        Role* holder = findBot(point.occupier);
        // A bot defends with its own lineup; another holder is met with an empty army.
        const FightReport report = holder ? fight(role, armyOf(*holder)) : fight(role, {});
        nameLastRecord(role, role.info().roleName, nameOf(point.occupier));
        const std::string fightId = decimal(lastRecordId(role));
        if (!report.win) {
            logSelf(state, eventText({"60101", fightId, decimal(point.occupier), clockOf(time),
                                      plain(nameOf(point.occupier)), cellText(gridId), name}));
            return;
        }
        logAll(map, eventText({"60201", fightId, "0", plain(role.profile().name), clockOf(time),
                               plain(nameOf(point.occupier)), cellText(gridId), name}));
    }
    // `march` checked this at the start, but the console can have filled the teams since.
    if (int(state.tasks.size()) >= tables().mostTasks()) return;
    const GridResourceRow* row = tables().resource(resourceId(point.kind, point.level));
    if (!row) return;
    // Taking the point and adding the task belong together, because `pay` frees the point when the
    // task ends.
    point.occupier = role.profile().id;
    // Takes no more than the point has left. The sled's bonus is in percent: a speed of 5000 with
    // a bonus of 20 becomes 6000.
    state.tasks.push_back({.gridId = gridId,
                           .kind = point.kind,
                           .level = point.level,
                           .start = time,
                           .total = std::min(row->collect_sum, point.left),
                           .speed = row->collect_speed * (100 + collectBonus(state)) / 100,
                           .sjySpeed = row->sjy_speed});
    logSelf(state, eventText({"60103", "0", "0", clockOf(time), cellText(gridId), name}));
}

// Describes one cell for the client. A base comes before a boss and a boss before a point, and a
// cell with none gives an empty record, which `hasRecord` lets callers leave out.
WorldGrid recordAt(int gridId) {
    BigWorldMap& map = worldMap();
    if (const Id64 owner = baseOwnerAt(gridId)) {
        const BaseState& base = map.bases.at(owner);
        return {.gridId = gridId,
                .gridModelId = baseModel,
                .crossRoleId = owner,
                .showName = base.name,
                .guildName = base.guild,
                .imgId = base.imgId};
    }
    if (auto boss = map.bosses.find(gridId); boss != map.bosses.end()) {
        return {.gridId = gridId,
                .gridModelId = tile::boss,
                .resLev = boss->second.level,
                .bossModel = boss->second.model,
                .die = boss->second.hp <= 0 ? 1 : 0};
    }
    if (auto point = map.points.find(gridId); point != map.points.end()) {
        const PointState& state = point->second;
        const auto holder = map.bases.find(state.occupier);
        // A holder without a base on the map has no name to show, so the point is then sent as
        // free.
        const bool held = state.occupier && holder != map.bases.end();
        return {.gridId = gridId,
                .gridModelId = state.kind,
                .crossRoleId = held ? state.occupier : Id64{},
                .showName = held ? holder->second.name : "",
                .guildName = held ? holder->second.guild : "",
                .leftNum = state.left,
                .resLev = state.level};
    }
    return {};
}

bool hasRecord(int gridId) {
    const BigWorldMap& map = worldMap();
    return map.points.contains(gridId) || map.bosses.contains(gridId) || baseOwnerAt(gridId);
}

// `moveDistance` goes out in ten-thousandths of a point, while `sumDistance` stays in whole
// points.
WorldMarch describe(const OwnMarch& march, Id64 owner, const Role& role, const WorldRole& state) {
    const int64_t time = now();
    return {.eventId = owner,
            .srcGridId = march.src,
            .tarGridId = march.tar,
            .planId = vehicleOf(planeLine, state.planeLevel),
            .sledId = state.sledLevel >= 0 ? vehicleOf(sledLine, state.sledLevel) : 0,
            .usePlanId = march.line,
            .sumDistance = march.sum,
            .moveDistance = movedAt(march, time) * 10000,
            .speed = march.speed,
            .roleName = role.profile().name,
            .guildName = role.profile().guildName,
            .isBack = march.back ? 1 : 0};
}

/// A bot flies between its base and a point near it, there and back, for ever.
std::optional<WorldMarch> botMarch(size_t index) {
    const BigWorldMap& map = worldMap();
    if (index >= bots().size()) return std::nullopt;
    const Role& bot = bots()[index];
    const auto base = map.bases.find(bot.profile().id);
    if (base == map.bases.end()) return std::nullopt;
    const Cell home = grid().cellOf(base->second.gridId);
    // The bot's index picks the offset: bot 0 aims 6 columns up and 5 rows down from its home's
    // numbers, bot 4 aims 2 and 4 down. Clamping holds the target on the map.
    const Cell target{std::clamp(home.x + 6 - int(index) * 2, 0, grid().width() - 1),
                      std::clamp(home.y - 5 + int(index) * 3 % 11, 0, grid().height() - 1)};
    const int sum = int(grid().distance(home, target));
    // At the edge the clamped target can be the home itself, and then there is no march.
    if (sum <= 0) return std::nullopt;
    constexpr int speed = 7777;
    const int64_t leg = int64_t(sum) * 10000 / speed + 1;
    // The position follows from the clock alone, and 97 seconds per index keep the bots out of
    // step. With 7 points a leg is 10 seconds and a cycle 20: at phase 13 the bot is 3 seconds
    // into its way back and has moved 2 points.
    const int64_t phase = (now() - map.epoch + int64_t(index) * 97) % (2 * leg);
    const bool back = phase >= leg;
    const int64_t moved = std::min<int64_t>(sum, (back ? phase - leg : phase) * speed / 10000);
    const int src = int(grid().gridIdOf(back ? target : home)),
              tar = int(grid().gridIdOf(back ? home : target));
    return WorldMarch{.eventId = bot.profile().id,
                      .srcGridId = src,
                      .tarGridId = tar,
                      .planId = 101000,
                      .usePlanId = planeLine,
                      .sumDistance = sum,
                      .moveDistance = int(moved * 10000),
                      .speed = speed,
                      .roleName = bot.profile().name,
                      .guildName = bot.profile().guildName,
                      .isBack = back ? 1 : 0};
}

// A march counts as seen when one of its two ends passes the test; the cells it flies over are not
// looked at.
std::vector<WorldMarch> botMarches(const std::function<bool(int)>& touches) {
    std::vector<WorldMarch> marches;
    for (size_t i = 0; i < botCount; ++i) {
        if (auto march = botMarch(i); march && (touches(march->srcGridId) || touches(march->tarGridId)))
            marches.push_back(*march);
    }
    return marches;
}

std::vector<CollectTask> tasksOf(const WorldRole& state) {
    std::vector<CollectTask> tasks;
    const int64_t time = now();
    for (const OwnTask& task : state.tasks) {
        tasks.push_back({.gridId = task.gridId,
                         .modelId = task.kind,
                         .resLev = task.level,
                         .collectStartTime = int32_t(task.start),
                         .lastColletTime = int32_t(time),
                         .collectNum = gathered(task, time),
                         .collectSumNum = task.total,
                         .collectSpeed = task.speed});
    }
    return tasks;
}

// Sorted at the end because the bosses sit in an unordered map, whose order may differ between
// runs.
std::vector<WorldBossEntry> bossListOf() {
    std::vector<WorldBossEntry> list;
    for (const auto& [gridId, boss] : worldMap().bosses) {
        const Cell cell = grid().cellOf(gridId);
        list.push_back({.gridId = gridId,
                        .x = cell.x,
                        .y = cell.y,
                        .bossModel = boss.model,
                        .resLev = boss.level,
                        .die = boss.hp <= 0 ? 1 : 0});
    }
    std::ranges::sort(list, {}, &WorldBossEntry::gridId);
    return list;
}

int secondsToCharge(const WorldRole& state) {
    return state.chargeAt > 0 ? int(std::max<int64_t>(0, state.chargeAt - now())) : 0;
}

std::vector<WorldMarch> ownMarches(Role& role, const WorldRole& state) {
    std::vector<WorldMarch> marches;
    for (const OwnMarch& march : state.march)
        marches.push_back(describe(march, role.profile().id, role, state));
    return marches;
}

// Turns coordinates sent by the client into a grid id and refuses those off the map before
// anything is looked up.
int gridIdOf(int x, int y) {
    require(grid().inMap({x, y}));
    return int(grid().gridIdOf({x, y}));
}

EnterWorldReply enter(Role& role, const EnterWorldRequest&) {
    WorldRole& state = worldOf(role);
    const Cell home = grid().cellOf(state.gridId);
    EnterWorldReply reply{.mineGridId = state.gridId,
                          .planId = vehicleOf(planeLine, state.planeLevel),
                          .sledId = state.sledLevel >= 0 ? vehicleOf(sledLine, state.sledLevel) : 0,
                          .usePlanId = state.line,
                          .planCount = state.charges,
                          .leftRecTime = secondsToCharge(state),
                          .todayBuyCount = role.today<WorldToday>().bought,
                          .mineTasks = tasksOf(state),
                          .mineEvents = ownMarches(role, state),
                          .bossList = bossListOf()};
    // Collects just the cells that have a record, so a bot's flight is sent here when it starts or
    // ends at such a cell. `window` counts empty cells as well.
    std::set<int> near;
    for (int dy = -baseSearchRadius; dy <= baseSearchRadius; ++dy) {
        for (int dx = -baseSearchRadius; dx <= baseSearchRadius; ++dx) {
            const Cell cell{home.x + dx, home.y + dy};
            if (!grid().inMap(cell)) continue;
            const int id = int(grid().gridIdOf(cell));
            if (!hasRecord(id)) continue;
            near.insert(id);
            reply.maps.push_back(recordAt(id));
        }
    }
    reply.viewEvent = botMarches([&](int id) { return near.contains(id); });
    return reply;
}

WorldWindowReply window(Role& role, const WorldWindowRequest& request) {
    // The result is not needed, but the call settles the role's marches and tasks before the cells
    // are described.
    worldOf(role);
    WorldWindowReply reply;
    std::set<int> cells;
    // The span is the same for each client; one with a smaller screen gets cells beyond its view.
    for (const Cell cell : grid().windowCells({request.leftDownX, request.leftDownY}, widestSpan)) {
        if (!grid().inMap(cell)) continue;
        const int id = int(grid().gridIdOf(cell));
        cells.insert(id);
        if (hasRecord(id)) reply.maps.push_back(recordAt(id));
    }
    reply.viewEvents = botMarches([&](int id) { return cells.contains(id); });
    return reply;
}

/// The item when held, else the diamonds.
void payEither(Role& role, const ConfValue& price) {
    const ConfValue& first = price.at(1);
    const ConfValue& second = price.at(2);
    const Currency item = currencyOfMoney(first.at(1).whole());
    // The price is not split: either the first currency covers all of it, or the second pays the
    // whole.
    if (role.balance(item) >= first.at(2).whole()) return role.spend(item, first.at(2).whole());
    role.spend(currencyOfMoney(second.at(1).whole()), second.at(2).whole());
}

MoveBaseReply moveBase(Role& role, const MoveBaseRequest& request) {
    WorldRole& state = worldOf(role);
    const int target = gridIdOf(request.birthX, request.birthY);
    BigWorldMap& map = worldMap();
    // Points are tested apart, since `freeGround` looks at the ground and the bases. Both tests
    // come before the payment, so a refused move costs nothing.
    require(freeGround(map, target) && !map.points.contains(target), world_status::cellTaken);
    payEither(role, tables().setting(world_setting::transferCost));
    const int left = state.gridId;
    state.gridId = target;
    // The role's state and the shared map both hold the cell. Other requests search the map's
    // copy, so it has to change at once.
    map.bases[role.profile().id].gridId = target;
    logSelf(state, eventText({"60202", "0", "0", clockOf(now()), cellText(left), cellText(target)}));
    const Cell old = grid().cellOf(left);
    // The coordinates in the reply are those of the cell left behind; the new one goes out as the
    // grid id.
    return {.mineGridId = target, .birthX = old.x, .birthY = old.y};
}

MarchReply march(Role& role, const MarchRequest& request) {
    WorldRole& state = worldOf(role);
    if (request.opType == marchRecall) {
        require(!state.march.empty());
        OwnMarch& march = state.march.front();
        require(!march.back, world_status::returning);
        const int moved = movedAt(march, now());
        // Turns round on the spot: with 3 of 10 points flown, the way back starts at 7 and has 3
        // to go. The charge it cost is not given back.
        march = {.src = march.tar,
                 .tar = march.src,
                 .sum = march.sum,
                 .moved = march.sum - moved,
                 .since = now(),
                 .speed = march.speed,
                 .line = march.line,
                 .back = true};
        return {.planCount = state.charges,
                .leftRecTime = secondsToCharge(state),
                .mineEvents = ownMarches(role, state)};
    }
    const int target = gridIdOf(request.gridX, request.gridY);
    BigWorldMap& map = worldMap();
    // A role has one march at a time, and needs a team that is free to start a task on arrival.
    require(state.march.empty() && int(state.tasks.size()) < tables().mostTasks(), world_status::noFreeTeam);
    require(state.charges > 0, status::noFlyCharge);
    require(map.points.contains(target) || map.bosses.contains(target), world_status::targetGone);
    require(std::ranges::none_of(state.tasks, [&](const OwnTask& task) { return task.gridId == target; }),
            world_status::alreadyBound);
    if (auto point = map.points.find(target); point != map.points.end()) {
        require(point->second.left > 0, world_status::targetGone);
        const auto holder = map.bases.find(point->second.occupier);
        // A point held by a member of the role's own guild cannot be attacked. Roles without a
        // guild do not count as sharing one.
        require(!(holder != map.bases.end() && holder->second.guildId &&
                  holder->second.guildId == role.profile().guildId),
                world_status::cellTaken);
    }
    const int most = tables().setting(world_setting::flyMax).whole();
    // Compares the count before it drops: going from full to one less starts the timer, while a
    // timer already running keeps its time.
    if (state.charges-- >= most) state.chargeAt = now() + tables().setting(world_setting::flyTime).whole();
    const Cell from = grid().cellOf(state.gridId), to = grid().cellOf(target);
    // Speed and line are fixed at departure; upgrading or switching vehicles does not change a
    // march under way.
    state.march = {{.src = state.gridId,
                    .tar = target,
                    .sum = int(grid().distance(from, to)),
                    .since = now(),
                    .speed = marchSpeed(state),
                    .line = state.line}};
    return {.planCount = state.charges,
            .leftRecTime = secondsToCharge(state),
            .mineEvents = ownMarches(role, state)};
}

AbandonTaskReply abandon(Role& role, const AbandonTaskRequest& request) {
    WorldRole& state = worldOf(role);
    const int target = gridIdOf(request.gridX, request.gridY);
    const auto task = std::ranges::find(state.tasks, target, &OwnTask::gridId);
    require(task != state.tasks.end(), world_status::targetGone);
    // Pays what has been gathered up to now. The iterator stays good across the call because `pay`
    // does not touch the tasks.
    pay(role, state, role.today<WorldToday>(), *task, now(), 60113);
    state.tasks.erase(task);
    return {};
}

// Describes a point with its holder, who may be a bot, the asking role or nobody. Callers have
// settled the role already, so its state is read directly below.
WorldPoint pointReport(Role& role, int gridId) {
    BigWorldMap& map = worldMap();
    const auto found = map.points.find(gridId);
    require(found != map.points.end(), world_status::targetGone);
    const PointState& point = found->second;
    const GridResourceRow& row = required(tables().resource(resourceId(point.kind, point.level)));
    const Cell cell = grid().cellOf(gridId);
    WorldPoint report{.x = cell.x,
                      .y = cell.y,
                      .modelId = point.kind,
                      .resLev = point.level,
                      .leftNum = point.left,
                      .collectSpeed = row.collect_speed,
                      .sjySpeed = row.sjy_speed,
                      .power = row.power};
    if (const auto holder = map.bases.find(point.occupier); point.occupier && holder != map.bases.end()) {
        report.robName = holder->second.name;
        report.robGuild = holder->second.guild;
        report.sameGuild = holder->second.guildId && holder->second.guildId == role.profile().guildId ? 1 : 0;
        // A bot has no task to read, so its figures are made up from the point. With 1000 left it
        // shows 200 collected, and at a `sjy_percent` of 20000 it shows 100 for `collectSjy`. The
        // lower bound of 1 avoids dividing by zero.
        if (Role* bot = findBot(point.occupier)) {
            report.power = bot->property(property_index::POWER);
            report.collectedNum = point.left / 5;
            report.collectSjy = int(int64_t(report.collectedNum) * 10000 / std::max(row.sjy_percent, 1));
        }
        const WorldRole& own = role.state<WorldRole>();
        for (const OwnTask& task : own.tasks) {
            // For the role's own task the real figures replace the row's power and the empty
            // amounts.
            if (task.gridId != gridId) continue;
            report.power = role.property(property_index::POWER);
            report.collectedNum = gathered(task, now());
            report.collectSjy = int(std::max<int64_t>(0, now() - task.start) * task.sjySpeed / 10000);
        }
    }
    return report;
}

SpyReply spy(Role& role, const SpyRequest& request) {
    worldOf(role);
    const int target = gridIdOf(request.x, request.y);
    payEither(role, tables().setting(world_setting::spyCost));
    WorldPoint report = pointReport(role, target);
    return {.me = worldMap().points.at(target).occupier == role.profile().id ? 1 : 0, .result = report};
}

CellInfoReply cellInfo(Role& role, const CellInfoRequest& request) {
    worldOf(role);
    require(grid().validGridId(request.gridId));
    WorldPoint report = pointReport(role, request.gridId);
    // The lookup finds its point, because `pointReport` has refused a cell without one.
    return {.me = worldMap().points.at(request.gridId).occupier == role.profile().id ? 1 : 0,
            .result = report};
}

UpgradeVehicleReply upgrade(Role& role, const UpgradeVehicleRequest& request) {
    WorldRole& state = worldOf(role);
    // The sled can be upgraded once it has been activated; until then its level of -1 names no
    // row.
    require(request.planId == planeLine || (request.planId == sledLine && state.sledLevel >= 0));
    // A reference, so that raising the level below changes the role's state.
    int& level = request.planId == planeLine ? state.planeLevel : state.sledLevel;
    const VehicleRow& row = required(tables().getPlan(vehicleId(request.planId, level)));
    // The cost stands in the row of the current level. A row without a cost, or one with no next
    // level, is the end of the line.
    require(!row.cost_res.empty() && tables().getPlan(vehicleId(request.planId, level + 1)));
    for (const MoneyPair& cost : row.cost_res) role.spend(currencyOfMoney(cost.type), cost.amount);
    ++level;
    return {.planId = request.planId, .lev = level};
}

BaseImageReply baseImage(Role& role, const BaseImageRequest& request) {
    worldOf(role);
    required(conf().head->getItem(request.imgId));
    require(ownsPortrait(role, request.imgId));
    BaseState& base = worldMap().bases[role.profile().id];
    // The last two digits hold the portrait and the rest is kept: 1203 with portrait 17 becomes
    // 1217.
    base.imgId = base.imgId - base.imgId % 100 + request.imgId;
    return {.imgId = base.imgId};
}

WorldLogReply eventLog(Role& role, const WorldLogRequest&) {
    WorldRole& state = worldOf(role);
    WorldLogReply reply{.selfs = state.selfs, .alls = worldMap().alls};
    // The logs are stored newest last and sent newest first; the reply's own lists are turned.
    std::ranges::reverse(reply.selfs);
    std::ranges::reverse(reply.alls);
    return reply;
}

WorldPollReply poll(Role& role, const WorldPollRequest&) {
    WorldRole& state = worldOf(role);
    return {.mineTask = tasksOf(state), .bossList = bossListOf()};
}

// Gives the cell of the other role's base and does nothing else; an attack is a request of its
// own.
RevengeReply revenge(Role& role, const RevengeRequest& request) {
    worldOf(role);
    const auto base = worldMap().bases.find(request.crossRoleId);
    require(base != worldMap().bases.end(), world_status::targetGone);
    const Cell cell = grid().cellOf(base->second.gridId);
    return {.x = cell.x, .y = cell.y};
}

BuyFlyChargeReply buyCharge(Role& role, const BuyFlyChargeRequest&) {
    WorldRole& state = worldOf(role);
    WorldToday& today = role.today<WorldToday>();
    const int allowed = role.vip() == 0 ? conf().Recharge->getTopLimit(flyChargePurchases)
                                        : vipLimit(role, flyChargePurchases);
    require(today.bought < allowed, status::purchaseLimit);
    // The price depends on how many were bought today, so it has to be read before the count goes
    // up.
    role.spend(Currency::diamonds, tables().flyChargePrice(today.bought));
    ++today.bought;
    ++state.charges;
    // A purchase may pass the maximum. Once full the timer stops, and below that it keeps running
    // unchanged.
    if (state.charges >= tables().setting(world_setting::flyMax).whole()) state.chargeAt = 0;
    return {.planCount = state.charges, .leftRecTime = secondsToCharge(state), .todayBuyCount = today.bought};
}

OtherBaseReply otherBase(Role& role, const OtherBaseRequest& request) {
    worldOf(role);
    const auto base = worldMap().bases.find(request.crossRoleId);
    require(base != worldMap().bases.end(), world_status::targetGone);
    const Cell cell = grid().cellOf(base->second.gridId);
    OtherBaseReply reply{.planId = 101000,
                         .imgId = base->second.imgId,
                         .x = cell.x,
                         .y = cell.y,
                         .roleName = base->second.name,
                         .guildName = base->second.guild};
    Role* other = findBot(request.crossRoleId);
    // Cards are at hand for bots and for the role itself; for anyone else the reply has the base
    // without cards.
    if (!other) other = request.crossRoleId == role.profile().id ? &role : nullptr;
    if (other) {
        for (ItemRecord* card : other->lineup()) {
            WorldCard& shown = reply.cards.emplace_back(WorldCard{.mId = card->mId});
            for (const auto& [type, value] : card->propertys) shown.propertys.push_back({type, value});
        }
    }
    return reply;
}

FindMarchReply findMarch(Role& role, const FindMarchRequest&) {
    WorldRole& state = worldOf(role);
    require(!state.march.empty(), world_status::targetGone);
    const OwnMarch& march = state.march.front();
    const PanelPoint a = grid().centreOf(grid().cellOf(march.src)),
                     b = grid().centreOf(grid().cellOf(march.tar));
    // The share of the way flown, applied between the centres of the two cells: 3 of 12 points lie
    // a quarter of the way along. A march without distance stays at its source.
    const double share = march.sum > 0 ? double(movedAt(march, now())) / march.sum : 0;
    const Cell cell = grid().cellAt({a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share});
    return {.x = cell.x, .y = cell.y};
}

FieldBossReply fieldBoss(Role& role, const FieldBossRequest& request) {
    worldOf(role);
    const auto boss = worldMap().bosses.find(request.gridId);
    require(boss != worldMap().bosses.end(), world_status::targetGone);
    const BossState& state = boss->second;
    return {.gridId = request.gridId,
            .bossModel = state.model,
            .bossLev = state.level,
            .maxHp = state.level * bossHpPerLevel,
            .curHp = std::max(state.hp, 0),
            .die = state.hp <= 0 ? 1 : 0};
}

BossRanksReply bossRanks(Role& role, const BossRanksRequest& request) {
    worldOf(role);
    const auto boss = worldMap().bosses.find(request.gridId);
    require(boss != worldMap().bosses.end(), world_status::targetGone);
    std::vector<std::pair<int, Id64>> order;
    for (const auto& [who, hurt] : boss->second.damage) order.emplace_back(hurt, who);
    // The most damage comes first; equal damage puts the higher role id first.
    std::ranges::sort(order, std::greater{});
    BossRanksReply reply{.atkName = boss->second.killer, .atkGuild = boss->second.killerGuild};
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const auto base = worldMap().bases.find(order[rank].second);
        reply.rankList.push_back({.roleName = nameOf(order[rank].second),
                                  .hurt = order[rank].first,
                                  .guidName = base == worldMap().bases.end() ? "" : base->second.guild});
        // A role that has not hit this boss matches no entry, and its rank and damage keep their
        // defaults.
        if (order[rank].second == role.profile().id) {
            reply.myHurt = order[rank].first;
            reply.myRank = int(rank) + 1;
        }
    }
    return reply;
}

VehicleLineReply vehicleLine(Role& role, const VehicleLineRequest& request) {
    WorldRole& state = worldOf(role);
    if (request.reqType == vehicle_line::activate) {
        require(request.chooseId == sledLine && state.sledLevel < 0);
        role.spend(Currency::fragments, tables().setting(world_setting::sledActiveCost).whole());
        // Level 0 makes the sled active, which already speeds marches. The chosen line stays as it
        // was until a request to choose it.
        state.sledLevel = 0;
    } else {
        require(request.reqType == vehicle_line::choose);
        require(request.chooseId == planeLine || (request.chooseId == sledLine && state.sledLevel >= 0));
        state.line = request.chooseId;
    }
    return {.reqType = request.reqType, .chooseId = request.chooseId};
}

QuotaAwardReply quota(Role& role, const QuotaAwardRequest& request) {
    worldOf(role);
    WorldToday& today = role.today<WorldToday>();
    QuotaAwardReply reply{.type = request.type};
    if (request.type == 2) {
        const QuotaRow& row = required(tables().quota(request.index));
        // Reached by today's total, and taken once: the row's id is marked below before the items
        // are granted.
        require(today.sjy >= row.quota && !today.claimed.contains(row.id));
        today.claimed[row.id] = 1;
        reply.items = role.grant(row.items);
    } else {
        // Type 1 only asks for the state, which both types return.
        require(request.type == 1);
    }
    reply.signMap = today.claimed;
    reply.daySjy = today.sjy;
    return reply;
}

// Counts the awards that are reached but not yet taken, by the same test that `quota` makes.
void updateQuotaBadge(Role& role) {
    const WorldToday& today = role.today<WorldToday>();
    int claimable = 0;
    for (const QuotaRow* row : tables().getSksp()) {
        if (today.sjy >= row->quota && !today.claimed.contains(row->id)) ++claimable;
    }
    role.setProperty(sjyProperty, claimable);
}

/// A bot takes the role's first task, beating its team.
void robFirstTask(const Command& line) {
    Role& role = line.role();
    WorldRole& state = worldOf(role);
    if (state.tasks.empty() || bots().empty()) throw CommandRefusal{"the role has no task on the map to rob"};
    Role& bot = bots().front();
    // A copy, because the entry is erased below while its cell is still needed.
    const OwnTask task = state.tasks.front();
    // The role keeps what it had gathered up to the robbery.
    pay(role, state, role.today<WorldToday>(), task, now(), 60105);
    state.tasks.erase(state.tasks.begin());
    worldMap().points[task.gridId].occupier = bot.profile().id;
    // The robber attacks and wins; the role keeps the fight, and the robber's name for revenge.
    forceRecord(role, exhibition(bot, role, true, uint64_t(now())));
    // This battle takes the record just forced and keeps it for the role, so the empty army does
    // not decide it. The names below go to that same record.
    fight(role, {});
    nameLastRecord(role, bot.info().roleName, role.info().roleName);
    const PointState& point = worldMap().points[task.gridId];
    // Both logs get the same event, but the role's own carries the robber's id and the public one
    // has "0" in its place.
    const auto robbery = [&](const std::string& robberId) {
        return eventText({"60201", decimal(lastRecordId(role)), robberId, plain(bot.profile().name),
                          clockOf(now()), plain(role.profile().name), cellText(task.gridId),
                          pointField(point)});
    };
    logSelf(state, robbery(decimal(bot.profile().id)));
    logAll(worldMap(), robbery("0"));
}

/// Gives each free team of the role a free point to collect, the nearest to its base first.
void collectNearby(const Command& line) {
    Role& role = line.role();
    WorldRole& state = worldOf(role);
    const Cell home = grid().cellOf(state.gridId);
    std::vector<std::pair<double, int>> free;
    for (const auto& [gridId, point] : worldMap().points) {
        if (!point.occupier && point.left > 0)
            free.emplace_back(grid().distance(home, grid().cellOf(gridId)), gridId);
    }
    // Sorts by distance, then by grid id at equal distance, so the choice does not depend on the
    // order of the unordered map.
    std::ranges::sort(free);
    for (const auto& [distance, gridId] : free) {
        if (int(state.tasks.size()) >= tables().mostTasks()) break;
        // The team is put on the point at once, without a march and without using a charge.
        occupy(role, state, gridId, now());
    }
    // Tasks that were running before count too, so a role with full teams gets no refusal.
    if (state.tasks.empty()) throw CommandRefusal{"no free point is left to collect"};
}

}  // namespace

void installBigWorld(Rules& rules) {
    rules.on(enter);
    rules.on(window);
    rules.on(moveBase);
    rules.on(march);
    rules.on(abandon);
    rules.on(spy);
    rules.on(upgrade);
    rules.on(baseImage);
    rules.on(eventLog);
    rules.on(cellInfo);
    rules.on(poll);
    rules.on(revenge);
    rules.on(buyCharge);
    rules.on(otherBase);
    rules.on(findMarch);
    rules.on(fieldBoss);
    rules.on(bossRanks);
    rules.on(vehicleLine);
    rules.on(quota);
    // Keeps the number on the quota badge up to date when a role changes.
    rules.onChange.add(updateQuotaBadge);
    rules.command("world-tasks", collectNearby);
    rules.command("world-rob", robFirstTask);
    rules.command("world-sjy AMOUNT",
                  [](const Command& line) { line.role().today<WorldToday>().sjy = line.number(1); });
    rules.command("world-charges COUNT", [](const Command& line) {
        WorldRole& state = worldOf(line.role());
        state.charges = std::clamp(line.number(1), 0, tables().setting(world_setting::flyMax).whole());
        // Clears the old timer, and `settle` then starts a new one if the count is below the
        // maximum.
        state.chargeAt = 0;
        settle(line.role(), state, line.role().today<WorldToday>());
    });
    rules.command("world-bosses", [](const Command&) {
        // Bosses that were killed return a level higher; the others are healed, and the damage
        // lists start anew.
        refreshBosses(worldMap());
        logAll(worldMap(), eventText({"60204", "0", "0"}));
    });
}

}  // namespace gb::dev
