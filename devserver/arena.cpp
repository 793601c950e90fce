// The arena: a ladder of bots in which every role has a place of its own, its challenges and its sweeps.

#include "message/arena.h"

#include <algorithm>

#include "conf/registry.h"
#include "conf/table.h"
#include "devserver/arena.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/chance.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "devserver/wire.h"

namespace gb::dev {
namespace {

using namespace property_index;

// The role and 39 rivals, so rival numbers run from 1 to ladderSize - 1.
constexpr int ladderSize = 40;
/// Where a newcomer starts: low enough that the top ten are out of his reach.
constexpr int startingRank = 25;
constexpr size_t sentEntries = 22;
constexpr int topTen = 10;
/// The player's own place in the list that is sent, when he is not among the first.
constexpr int ownPosition = 17;
constexpr int badgeItem = 221051003;
constexpr int goldItem = 221051001;
constexpr int diamondItem = 221051002;

/// Who holds each rank, best first: 0 is the role itself, another number a rival.
struct ArenaStanding {
    // Holds 0 and each rival's number exactly once. Places change only by swaps, which keep it so.
    std::vector<int> holders;
};
BOOST_DESCRIBE_STRUCT(ArenaStanding, (), (holders))

struct ArenaAwardRow {
    int id = 0;
    int type = 0;
    int rank_begin = 0;
    int rank_end = 0;
    int money_hz = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaAwardRow, (), (id, type, rank_begin, rank_end, money_hz))

constexpr std::string_view rivalNames[] = {
    "风行者", "夜莺", "石头", "青柠", "雷鸣", "小葵", "铁牙", "云朵", "赤焰", "霜花", "大熊",
    "琉璃",   "破晓", "橘子", "黑羽", "星河", "阿飞", "桃桃", "山猫", "银铃", "疾风", "米粒",
    "老K",    "珊瑚", "火柴", "雪球", "孤狼", "薄荷", "海盐", "萤火", "飞鱼",
};

/// Rival `number`, from 1: the bots first, then stand-ins who fight with their lineups.
struct Rival {
    Id64 id;
    std::string name;
    int sex = 1;
    int power = 0;
    Role* lineup = nullptr;
};

Rival rival(int number) {
    const std::span<Role> all = bots();
    Role& fighter = all[(number - 1) % all.size()];
    if (number <= int(all.size())) {
        const RoleInfo info = fighter.info();
        return {info.roleId, info.roleName, info.sex, info.power, &fighter};
    }
    const int extra = number - int(all.size());
    constexpr uint32_t firstStandIn = 1000;
    // Weaker the lower they stand, below the weakest bot.
    const int weakest = all.back().info().power;
    // With 8 bots, the weakest at 3300, rival 9 gets 3300 * 32 / 33 = 3200 and rival 39 gets 200.
    // Multiplying first matters, since the fraction alone would be cut to 0 in whole numbers.
    const int power = std::max(weakest * (ladderSize - number + 1) / (ladderSize - int(all.size()) + 1), 100);
    return {{0, firstStandIn + uint32_t(extra)},
            std::string(rivalNames[(extra - 1) % std::size(rivalNames)]),
            extra % 2 == 0 ? 2 : 1,
            power,
            &fighter};
}

// Builds the ladder on first use, and again whenever its length is not ladderSize. It hands out
// the stored list itself, so a swap in the result changes the role's ladder.
std::vector<int>& holders(Role& role) {
    std::vector<int>& ranks = role.state<ArenaStanding>().holders;
    if (ranks.size() != size_t(ladderSize)) {
        ranks.clear();
        for (int number = 1; number < ladderSize; ++number) ranks.push_back(number);
        // Ranks 1 to 24 go to rivals 1 to 24, rank 25 to the role, and ranks 26 to 40 to rivals 25
        // to 39.
        ranks.insert(ranks.begin() + startingRank - 1, 0);
    }
    return ranks;
}

}  // namespace

int arenaRank(Role& role) {
    const std::vector<int>& ranks = holders(role);
    return int(std::ranges::find(ranks, 0) - ranks.begin()) + 1;
}

namespace {

// The rank must lie between 1 and ladderSize, as it is not checked here. The entry's position in
// the sent list is left for ladderOf to fill in.
ArenaRank entryAt(Role& role, int rank) {
    const int holder = holders(role)[rank - 1];
    if (holder == 0) {
        const RoleInfo info = role.info();
        return {info.roleId, rank, info.roleName, info.power, info.sex};
    }
    const Rival other = rival(holder);
    return {other.id, rank, other.name, other.power, other.sex};
}

/// The top ten, the six above the player, the player, and five below.
std::vector<ArenaRank> ladderOf(Role& role) {
    const int own = arenaRank(role);
    std::vector<int> ranks;
    if (own <= ownPosition) {
        for (int rank = 1; rank <= int(sentEntries); ++rank) ranks.push_back(rank);
    } else {
        for (int rank = 1; rank <= topTen; ++rank) ranks.push_back(rank);
        // At rank 25 this adds ranks 19 to 30, which puts the player seventeenth of 22. Near the
        // bottom the list comes out shorter: at rank 38 it adds 32 to 40 and ends with 19 entries.
        for (int rank = own - (ownPosition - topTen - 1); rank <= ladderSize && ranks.size() < sentEntries;
             ++rank)
            ranks.push_back(rank);
    }
    std::vector<ArenaRank> list;
    for (const int rank : ranks) {
        ArenaRank& entry = list.emplace_back(entryAt(role, rank));
        entry.index = int(list.size());
    }
    return list;
}

// The first band of the right type that includes the rank decides, and a rank outside them all
// earns 0. The table is loaded once, at the first call.
int badgesFor(int rank) {
    static const Table<ArenaAwardRow> awards("arena_award");
    constexpr int rankBand = 2;
    for (const ArenaAwardRow& row : awards) {
        if (row.type == rankBand && rank >= row.rank_begin && rank <= row.rank_end) return row.money_hz;
    }
    return 0;
}

ArenaInfoReply describeArena(Role& role, const ArenaInfoRequest&) {
    return {.arenaList = ladderOf(role),
            .money_hz = badgesFor(arenaRank(role)),
            .lastTime = role.secondsToNextUnit(ATHLETICS_COUT),
            .aTime = role.property(ATHLETICS_TIMES_RESET),
            .aCount = role.property(ATHLETICS_COUT),
            .canBuyCount = unitsForSale(role, ATHLETICS_COUT),
            .maxBuyCount = vipLimit(role, ATHLETICS_BUY_TIMES)};
}

/// Null for an id that holds no place on the ladder.
Role* lineupOf(Id64 id) {
    for (int number = 1; number < ladderSize; ++number) {
        const Rival other = rival(number);
        if (other.id == id) return other.lineup;
    }
    return nullptr;
}

ArenaCompareReply compare(Role&, const ArenaCompareRequest& request) {
    Role& other = required(lineupOf(request.tarId));
    int number = 1;
    while (number < ladderSize && rival(number).id != request.tarId) ++number;
    const Rival shown = rival(number);
    ArenaCompareReply reply{.tarName = shown.name, .tarLvl = other.level(), .tarPower = shown.power};
    for (ItemRecord* card : other.lineup()) reply.tarCards.push_back(toWire(*card));
    return reply;
}

// Here the id carries a rank, not a rival's id as in compare. A low part too large for an int
// turns negative and is refused as well.
int requireRank(const Id64& uId) {
    const int rank = int(uId.low);
    require(uId.high == 0 && rank >= 1 && rank <= ladderSize, battle_status::arenaRankChanged);
    return rank;
}

ArenaFightReply challenge(Role& role, const ArenaFightRequest& request) {
    const int rank = requireRank(request.uId);
    const int own = arenaRank(role);
    // The role's own rank is held by 0, which is no rival's number, so it has to be refused before
    // rival is called.
    require(rank != own, battle_status::arenaRankChanged);
    role.spendProperty(ATHLETICS_COUT, 1);
    const int holder = holders(role)[rank - 1];
    const Rival other = rival(holder);
    Army enemies = armyOf(*other.lineup);
    ArenaFightReply reply{.fightReport =
                              fight(role, enemies, {.enemyFirst = other.power > role.info().power})};
    const bool won = reply.fightReport.won();
    reply.money_hz = won ? 20 : 10;
    reply.exp = reply.money_hz / 2;
    role.grant(badgeItem, reply.money_hz);
    role.addExp(reply.exp);
    // Counted after the experience, since a level that it reaches fills the attempts again.
    reply.jjcCount = role.property(ATHLETICS_COUT);
    // Only a win over a higher rank moves the role, and the loser takes the place it leaves. The
    // list in the reply is built afterwards, so it shows the new order.
    if (won && rank < own) std::swap(holders(role)[rank - 1], holders(role)[own - 1]);
    reply.arenaList = ladderOf(role);
    if (!won) return reply;
    reply.items = {{0, goldItem, 2000}, {0, diamondItem, 10}, {0, badgeItem, 30}};
    // This refers into the reply, so the mark lands on the drawn card there. All three cards are
    // sent, but only the marked one is granted.
    ArenaCard& prize = rng().pick(reply.items);
    prize.index = 1;
    role.grant(prize.mId, prize.amount);
    return reply;
}

// Pays the badges and experience of a won challenge for a rank below the role's own, without a
// battle and without touching the ladder. Unlike a challenge, it sends only the prize that was
// drawn.
ArenaSweepReply sweep(Role& role, const ArenaSweepRequest& request) {
    const int rank = requireRank(request.uId);
    require(rank > arenaRank(role), battle_status::arenaRankChanged);
    role.spendProperty(ATHLETICS_COUT, 1);
    ArenaSweepReply reply{.roleId = request.uId, .money_hz = 20, .exp = 10};
    role.grant(badgeItem, reply.money_hz);
    role.addExp(reply.exp);
    std::vector<ArenaSweepItem> prizes{{1, goldItem, 2000}, {1, diamondItem, 10}};
    const ArenaSweepItem prize = rng().pick(prizes);
    role.grant(prize.mId, prize.amount);
    reply.items = {prize};
    // Read after addExp for the same reason as in challenge.
    reply.jjcCount = role.property(ATHLETICS_COUT);
    return reply;
}

}  // namespace

void installArena(Rules& rules) {
    rules.on(describeArena);
    rules.on(compare);
    rules.on(challenge);
    rules.on(sweep);
    rules.command("arena RANK", [](const Command& line) {
        Role& role = line.role();
        std::vector<int>& ranks = holders(role);
        // A rank out of range is pulled in: 0 becomes 1 and 99 becomes 40. Trading places, rather
        // than overwriting one, keeps every rival on the ladder.
        const int wanted = std::clamp(line.number(1), 1, ladderSize);
        std::swap(ranks[wanted - 1], ranks[arenaRank(role) - 1]);
    });
}

}  // namespace gb::dev
