#include <algorithm>
#include <ranges>

#include "conf/activity/activity_ids.h"
#include "conf/lottery/monopoly.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/chance.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "engine/base/random.h"
#include "message/login.h"
#include "message/monopoly.h"

// The dice board: a piece on forty cells, moved by rolls that are free a few times a day and cost diamonds
// after that, or by lucky dice on a chosen face. Its cells pay prizes, give rolls and dice, move the piece
// further or open a shop; score ranks the role among the bots, and laps earn lap rewards.

namespace gb::dev {
namespace {

using namespace property_index;

/// No rolls, dice or purchases in the activity's last two hours.
constexpr int64_t closingPhase = 7200;
constexpr int cells = 40;
constexpr int faces = 6;
constexpr int rankedPlaces = 10;
constexpr int furthestMove = 3;

namespace kind {
constexpr int luckyDie = 1;
constexpr int freeRoll = 3;
constexpr int move = 6;
constexpr int shop = 7;
}  // namespace kind

namespace refusal {
constexpr int32_t soldOut = 21050006;
}  // namespace refusal

struct MonopolyBoard {
    int cell = 1;
    int point = 0;
    int laps = 0;
    int score = 0;
    /// Free rolls won on the board, beside the daily ones.
    int wonRolls = 0;
    int luckyDice = 0;
    bool shop = false;
    /// How many of each good every shop holds from now on; 0 leaves it to the table.
    int stock = 0;
    std::map<int, int> bought;
    std::vector<int> claimedLaps;
};
BOOST_DESCRIBE_STRUCT(MonopolyBoard, (),
                      (cell, point, laps, score, wonRolls, luckyDice, shop, stock, bought, claimedLaps))

struct MonopolyDay {
    int freeUsed = 0;
};
BOOST_DESCRIBE_STRUCT(MonopolyDay, (), (freeUsed))

int setting(std::string_view name, int fallback) {
    for (const NameValueRow& row : conf().Monopoly->getParadeCommon())
        if (row.name == name) return int(row.value.whole());
    return fallback;
}

int freeRollsLeft(Role& role) {
    const int daily = std::max(setting("every_free_times", 5) - role.today<MonopolyDay>().freeUsed, 0);
    return daily + role.state<MonopolyBoard>().wonRolls;
}

bool lapReady(const MonopolyBoard& board, const TourAwardRow& row) {
    return board.laps >= row.tour_amount && !std::ranges::count(board.claimedLaps, row.id);
}

int lapsReady(const MonopolyBoard& board) {
    const auto rows = conf().Monopoly->getTourAward();
    return int(std::ranges::count_if(rows, [&](const TourAwardRow* row) { return lapReady(board, *row); }));
}

/// The bots' scores, far apart so that the role can pass them one by one.
int botScore(size_t index) {
    return 3200 - int(index) * 300;
}

std::vector<MonopolyRanked> ranking(Role& role) {
    std::vector<MonopolyRanked> ranked;
    for (size_t i = 0; i < bots().size(); ++i) {
        Role& bot = bots()[i];
        ranked.push_back(
            {.name = bot.profile().name, .guildName = bot.profile().guildName, .score = botScore(i)});
    }
    const MonopolyBoard& board = role.state<MonopolyBoard>();
    if (board.score >= setting("limit_min_rankscore", 600))
        ranked.push_back(
            {.name = role.profile().name, .guildName = role.profile().guildName, .score = board.score});
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &MonopolyRanked::score);
    if (ranked.size() > rankedPlaces) ranked.resize(rankedPlaces);
    for (size_t i = 0; i < ranked.size(); ++i) ranked[i].rankId = int(i + 1);
    return ranked;
}

int placeOf(Role& role) {
    for (const MonopolyRanked& entry : ranking(role))
        if (entry.name == role.profile().name && entry.score == role.state<MonopolyBoard>().score)
            return entry.rankId;
    return 0;
}

template <class Reply>
Reply boardRecord(Role& role) {
    const MonopolyBoard& board = role.state<MonopolyBoard>();
    Reply reply;
    reply.curStep = board.cell;
    reply.point = board.point;
    reply.tourTimes = board.laps;
    reply.tourAwardTimes = lapsReady(board);
    reply.score = board.score;
    reply.curRank = placeOf(role);
    reply.actLastTime = int32_t(activityTimeLeft(role, activity_id::diceBoard));
    reply.freeDiceTimes = freeRollsLeft(role);
    reply.luckyDiceTimes = board.luckyDice;
    reply.shopExists = board.shop ? 1 : 0;
    return reply;
}

void requirePlaying(Role& role) {
    const int64_t left = activityTimeLeft(role, activity_id::diceBoard);
    require(left > 0, activityEnded);
    // In the last hours the board only looks back.
    require(left > closingPhase, activityEnded);
}

struct Prize {
    int weight = 0;
    Reward reward;
};

/// One prize of a cell's list of {0, 0, weight, item, amount}.
std::optional<Reward> drawPrize(const ParadeCellRow& cell) {
    std::vector<Prize> prizes;
    for (const ConfValue& entry : cell.awards.list())
        if (entry.size() >= 5)
            prizes.push_back({entry.list()[2].whole(), {entry.list()[3].whole(), entry.list()[4].whole()}});
    if (prizes.empty()) return std::nullopt;
    return weightedChoice(prizes, &Prize::weight).reward;
}

/// Moves the piece one throw on and carries out the cell it lands on; returns the further move.
int throwDie(Role& role, int face, std::vector<RewardInfo>& won) {
    MonopolyBoard& board = role.state<MonopolyBoard>();
    board.point = face;
    board.cell += face;
    if (board.cell > cells) {
        board.cell -= cells;
        ++board.laps;
    }
    board.score += setting("dice_score", 3);
    const auto type = conf().Monopoly->getMapType(board.cell);
    if (!type) return 0;
    if (*type == kind::move) {
        // Forward or back at even odds, never off either end of the lap.
        const int steps = rng().between(1, furthestMove);
        const int moved =
            rng().between(0, 1) ? std::min(steps, cells - board.cell) : -std::min(steps, board.cell - 1);
        board.cell += moved;
        return moved;
    }
    if (*type == kind::shop) {
        board.shop = true;
        board.bought.clear();
        return 0;
    }
    if (*type == kind::luckyDie) ++board.luckyDice;
    if (*type == kind::freeRoll) ++board.wonRolls;
    const auto path = conf().Monopoly->getAllParadeMap();
    const auto cell = std::ranges::find(path, board.cell, &ParadeCellRow::id);
    if (cell == path.end()) return 0;
    if (const auto prize = drawPrize(**cell)) {
        const std::vector<RewardInfo> items = role.grant(std::array{*prize});
        won.insert(won.end(), items.begin(), items.end());
    }
    return 0;
}

void payForRoll(Role& role) {
    MonopolyBoard& board = role.state<MonopolyBoard>();
    MonopolyDay& day = role.today<MonopolyDay>();
    if (day.freeUsed < setting("every_free_times", 5)) return void(++day.freeUsed);
    if (board.wonRolls > 0) return void(--board.wonRolls);
    role.spend(Currency::diamonds, conf().Monopoly->getDiceMoney().value_or(0));
}

int nextFace(Role& role) {
    if (const auto forced = takeForcedOutcome(role, "dice"); forced && *forced >= 1 && *forced <= faces)
        return *forced;
    return rng().between(1, faces);
}

MonopolyReply sendBoard(Role& role, const MonopolyRequest&) {
    require(activityOpen(role, activity_id::diceBoard), activityEnded);
    return boardRecord<MonopolyReply>(role);
}

MonopolyRollReply roll(Role& role, const MonopolyRollRequest& request) {
    requirePlaying(role);
    require(request.times == 1 || request.times == setting("shake_ten_times", 10));
    std::vector<RewardInfo> won;
    int moved = 0;
    for (int i = 0; i < request.times; ++i) {
        payForRoll(role);
        moved = throwDie(role, nextFace(role), won);
    }
    MonopolyRollReply reply = boardRecord<MonopolyRollReply>(role);
    reply.movePoint = moved;
    reply.awards = std::move(won);
    return reply;
}

MonopolyLuckyDiceReply rollLuckyDie(Role& role, const MonopolyLuckyDiceRequest& request) {
    requirePlaying(role);
    require(request.point >= 1 && request.point <= faces);
    MonopolyBoard& board = role.state<MonopolyBoard>();
    require(board.luckyDice > 0);
    --board.luckyDice;
    std::vector<RewardInfo> won;
    const int moved = throwDie(role, request.point, won);
    MonopolyLuckyDiceReply reply = boardRecord<MonopolyLuckyDiceReply>(role);
    reply.movePoint = moved;
    reply.awards = std::move(won);
    return reply;
}

MonopolyRankReply sendRanking(Role& role, const MonopolyRankRequest&) {
    require(activityOpen(role, activity_id::diceBoard), activityEnded);
    MonopolyRankReply reply{.paradeRank = ranking(role)};
    reply.selfRankInfo = {.rankId = placeOf(role),
                          .name = role.profile().name,
                          .guildName = role.profile().guildName,
                          .score = role.state<MonopolyBoard>().score};
    return reply;
}

IntMap goodsLeft(Role& role) {
    IntMap left;
    const MonopolyBoard& board = role.state<MonopolyBoard>();
    if (!board.shop) return left;
    for (const ParadeShopRow& good : conf().Monopoly->getParadeShop()) {
        const auto bought = board.bought.find(good.id);
        const int stocked = board.stock > 0 ? board.stock : good.count;
        left[good.id] = std::max(stocked - (bought == board.bought.end() ? 0 : bought->second), 0);
    }
    return left;
}

MonopolyShopReply answerShop(Role& role, const MonopolyShopRequest& request) {
    require(activityOpen(role, activity_id::diceBoard), activityEnded);
    if (request.type == 1) {
        requirePlaying(role);
        MonopolyBoard& board = role.state<MonopolyBoard>();
        require(board.shop);
        const ParadeShopRow& good = required(conf().Monopoly->getParadeShop().find(request.index));
        const int left = goodsLeft(role)[good.id];
        require(request.amount >= 1);
        require(request.amount <= left, refusal::soldOut);
        role.spend(Currency::diamonds, int64_t(good.price) * request.amount);
        role.grant(good.itemId, good.amount * request.amount);
        board.bought[good.id] += request.amount;
        board.score += good.score * request.amount;
        const IntMap after = goodsLeft(role);
        if (std::ranges::all_of(after | std::views::values, [](int count) { return count == 0; }))
            board.shop = false;
        return {.leftTimesMap = after};
    }
    return {.leftTimesMap = goodsLeft(role)};
}

MonopolyTourReply answerLaps(Role& role, const MonopolyTourRequest& request) {
    require(activityOpen(role, activity_id::diceBoard), activityEnded);
    MonopolyBoard& board = role.state<MonopolyBoard>();
    MonopolyTourReply reply;
    if (request.type == 1) {
        const auto rows = conf().Monopoly->getTourAward();
        const auto row = std::ranges::find(rows, request.index, &TourAwardRow::id);
        require(row != rows.end() && lapReady(board, **row));
        board.claimedLaps.push_back((*row)->id);
        reply.items = role.grant((*row)->awards);
    }
    for (const TourAwardRow* row : conf().Monopoly->getTourAward())
        if (board.laps >= row->tour_amount) reply.awards[row->id] = lapReady(board, *row) ? 1 : 0;
    return reply;
}

/// Rolls, lucky dice and lap rewards waiting; only the lucky dice in the last hours.
void countBadges(Role& role) {
    const int64_t left = activityTimeLeft(role, activity_id::diceBoard);
    const MonopolyBoard& board = role.state<MonopolyBoard>();
    int waiting = 0;
    if (left > closingPhase)
        waiting = freeRollsLeft(role) + board.luckyDice + lapsReady(board);
    else if (left > 0)
        waiting = board.luckyDice;
    role.setProperty(ATT_40915, waiting);
}

/// laps COUNT: the laps that the role has run.
void setLaps(const Command& line) {
    line.role().state<MonopolyBoard>().laps = std::max(line.number(1), 0);
}

/// board CELL [LUCKY_DICE] [SHOP] [STOCK]: where the piece stands, the lucky dice held, 1 to open the shop,
/// and how many of each good that and every later shop holds.
void setBoard(const Command& line) {
    MonopolyBoard& board = line.role().state<MonopolyBoard>();
    board.cell = std::clamp(line.number(1), 1, cells);
    if (line.has(2)) board.luckyDice = std::max(line.number(2), 0);
    if (line.has(3)) {
        board.shop = line.number(3) == 1;
        board.stock = line.has(4) ? std::max(line.number(4), 0) : 0;
        board.bought.clear();
    }
}

/// The veteran holds lucky dice, so that the picker can be seen at once.
void stockVeteran(Role& role) {
    role.state<MonopolyBoard>().luckyDice = 3;
}

}  // namespace

void installMonopoly(Rules& rules) {
    rules.on(sendBoard);
    rules.on(roll);
    rules.on(rollLuckyDie);
    rules.on(sendRanking);
    rules.on(answerShop);
    rules.on(answerLaps);
    rules.onVeteran.add(stockVeteran);
    rules.onChange.add(countBadges);
    rules.command("laps COUNT", setLaps);
    rules.command("board CELL [LUCKY_DICE] [SHOP] [STOCK]", setBoard);
}

}  // namespace gb::dev
