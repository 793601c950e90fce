/*
 * Answers the same five requests for both editions through shared templates, which take the
 * edition as an argument and the reply type as a parameter. What a player has done is kept per
 * activity id in the role's LuckyStarState, while costs, thresholds, cells and boxes come from the
 * edition's table. Draws raise the lucky value, from which box states and the ranking are worked
 * out on demand rather than stored; praises in turn earn free draws. Requests that change the play
 * pass requirePlaying first, and countMarks renews both editions' marks through onChange.
 */
#include <algorithm>
#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/lucky_star.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/chance.h"
#include "devserver/command.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "message/activity.h"

// The lucky star, in its two editions: draws on a dial of sixteen cells, lucky value that opens five boxes
// and ranks the three luckiest players, and praises for the ranked. The last day only shows the result.

namespace gb::dev {
namespace {

using namespace property_index;

// In seconds. It is both the closing phase, when nothing can be drawn, praised or opened, and the
// day that `run` is counted in, so changing it alters both: 7 * 86400 gives six days of play and
// one of display.
constexpr int64_t displayPhase = 86400;
/// How long a new role finds each edition running.
constexpr int64_t run = 7 * displayPhase;
constexpr int tenDraws = 10;
constexpr int rankedPlaces = 3;
constexpr int boxReady = 1, boxOpened = 2;
// Sent as isDoubleFlag: doubledPrize goes with a prize whose amount was doubled, doubleCard with
// the double cell itself, which grants nothing.
constexpr int plainPrize = 0, doubledPrize = 1, doubleCard = 2;

constexpr int activityOf(LuckyStarEdition edition) {
    return edition == LuckyStarEdition::first ? activity_id::luckyStar : activity_id::luckyStar2;
}

/// The bots that hold the ranking beside the player, with the lucky value and praises that they start with.
struct RankedBot {
    // Counted from 1, so the role is bots()[bot - 1]; the same number is the key in botPraises.
    int bot;
    int luckyValue;
    int praised;
};
constexpr RankedBot rankedBots[] = {{1, 268, 14}, {2, 152, 23}, {3, 87, 9}};

struct LuckyStarPlay {
    /// Free single draws used, and those that praising has earned.
    int freeUsed = 0;
    int praisesMade = 0;
    // Grows only when the player praises its own entry in the ranking.
    int praisesReceived = 0;
    int luckyValue = 0;
    // Box numbers from 0. Thresholds are checked before this list, so an opened box drops out of
    // the states if the lucky value is set below its threshold, and shows as opened again once it
    // is back.
    std::vector<int> boxesOpened;
    /// By bot number: the praises that the player gave it.
    std::map<int, int> botPraises;
    /// A double cell doubles the next prize.
    bool doubleNext = false;
};
// A new field must be named here too, or code that walks the described members passes over it.
BOOST_DESCRIBE_STRUCT(LuckyStarPlay, (),
                      (freeUsed, praisesMade, praisesReceived, luckyValue, boxesOpened, botPraises,
                       doubleNext))

struct LuckyStarState {
    /// By activity id.
    std::map<int, LuckyStarPlay> editions;
};
BOOST_DESCRIBE_STRUCT(LuckyStarState, (), (editions))

LuckyStarPlay& playOf(Role& role, LuckyStarEdition edition) {
    // operator[] makes a blank entry when an edition is first touched, so no start step is needed.
    // Elements of a std::map stay in place when others are added, so a caller's reference survives
    // further playOf calls.
    return role.state<LuckyStarState>().editions[activityOf(edition)];
}

LuckyStarTable tableOf(LuckyStarEdition edition) {
    return luckyStarTable(*conf().active, edition);
}

int64_t timeLeft(Role& role, LuckyStarEdition edition) {
    return activityTimeLeft(role, activityOf(edition));
}

// Also true when no time is left at all, so telling the last day from an ended edition takes a
// check of timeLeft as well.
bool showing(Role& role, LuckyStarEdition edition) {
    return timeLeft(role, edition) <= displayPhase;
}

/// Refuses unless the edition runs and its last day has not begun.
void requirePlaying(Role& role, LuckyStarEdition edition) {
    require(timeLeft(role, edition) > 0, status::illegal);
    require(!showing(role, edition), status::illegal);
}

// Praises earn a draw per full praiseFreeCount: with freeTime 1, praiseFreeCount 3, 7 praises made
// and 2 draws used, 1 + 7 / 3 - 2 leaves 1. A count of 0 turns the earning off and avoids a
// division by zero.
int freeDrawsLeft(const LuckyStarPlay& play, const LuckyStarTable& table) {
    const int earned = table.praiseFreeCount > 0 ? play.praisesMade / table.praiseFreeCount : 0;
    return std::max(table.freeTime + earned - play.freeUsed, 0);
}

// By box number from 0. A box below its threshold is absent rather than 0: with thresholds 50 and
// 100, a lucky value of 60 gives only {0: boxReady}, or {0: boxOpened} once it has been opened.
IntMap boxStates(const LuckyStarPlay& play, const LuckyStarTable& table) {
    IntMap states;
    for (int box = 0; box < std::ssize(table.boxThresholds); ++box) {
        if (play.luckyValue < table.boxThresholds[size_t(box)]) continue;
        states[box] = std::ranges::count(play.boxesOpened, box) ? boxOpened : boxReady;
    }
    return states;
}

struct Ranked {
    LuckyStarRanked entry;
    bool player = false;
};

/// The three luckiest, the player among them once the least lucky value is reached.
std::vector<Ranked> ranking(Role& role, LuckyStarEdition edition) {
    const LuckyStarPlay& play = playOf(role, edition);
    std::vector<Ranked> ranked;
    const std::span<Role> others = bots();
    for (const RankedBot& holder : rankedBots) {
        // There may be fewer bots than the table names; a missing one simply leaves its place
        // empty.
        if (size_t(holder.bot) > others.size()) continue;
        const Role& bot = others[size_t(holder.bot - 1)];
        const auto praised = play.botPraises.find(holder.bot);
        // The lucky value of a bot is fixed, but its praises are the starting number plus those
        // this player gave it, so each player sees a ranking of its own.
        ranked.push_back(
            {.entry = {.sex = bot.profile().sex,
                       .luckValue = holder.luckyValue,
                       .playerName = bot.profile().name,
                       .popValue = holder.praised + (praised == play.botPraises.end() ? 0 : praised->second),
                       .roleId = bot.profile().id}});
    }
    if (play.luckyValue >= tableOf(edition).rankMinLucky) {
        ranked.push_back({.entry = {.sex = role.profile().sex,
                                    .luckValue = play.luckyValue,
                                    .playerName = role.profile().name,
                                    .popValue = play.praisesReceived,
                                    .roleId = role.profile().id},
                          .player = true});
    }
    // The player was added last and the sort is stable, so on equal luck a bot stays ahead.
    // Against 268, 152 and 87, a player with 100 comes third and pushes out the last bot, while
    // one with 87 comes fourth and is cut.
    std::ranges::stable_sort(ranked, std::greater{}, [](const Ranked& one) { return one.entry.luckValue; });
    if (ranked.size() > size_t(rankedPlaces)) ranked.resize(rankedPlaces);
    // Chosen after the cut, so only a listed entry can be king. On equal praises max_element keeps
    // the first, which is the luckier one, and with no praises at all there is no king.
    const auto king =
        std::ranges::max_element(ranked, {}, [](const Ranked& one) { return one.entry.popValue; });
    if (king != ranked.end() && king->entry.popValue > 0) king->entry.isPopKing = 1;
    return ranked;
}

std::vector<LuckyStarRanked> rankList(Role& role, LuckyStarEdition edition) {
    std::vector<LuckyStarRanked> list;
    for (const Ranked& one : ranking(role, edition)) list.push_back(one.entry);
    return list;
}

// The player's place from 1, or 0 when it is not listed. It comes from the same ranking that the
// client is sent, so the two agree.
int placeOf(Role& role, LuckyStarEdition edition) {
    const std::vector<Ranked> ranked = ranking(role, edition);
    const auto found = std::ranges::find_if(ranked, &Ranked::player);
    return found == ranked.end() ? 0 : int(found - ranked.begin()) + 1;
}

/// Either edition's state; the second edition's reply is the first's under its own id.
template <class Reply>
Reply sendState(Role& role, LuckyStarEdition edition) {
    const int64_t left = timeLeft(role, edition);
    require(left > 0);
    const LuckyStarPlay& play = playOf(role, edition);
    const LuckyStarTable table = tableOf(edition);
    // Both editions fill a LuckyStarReply, so any other Reply type must remain constructible from
    // one. The time left is capped before it is narrowed to 32 bits.
    return Reply{LuckyStarReply{
        .praiseExFreeTime = table.praiseFreeCount > 0 ? play.praisesMade / table.praiseFreeCount : 0,
        .praiseTime = play.praisesMade,
        .freeTime = play.freeUsed,
        .treasureStateList = boxStates(play, table),
        .remainTime = int32_t(std::min<int64_t>(left, INT32_MAX)),
        .luckyValue = play.luckyValue,
        .popValue = play.praisesReceived,
        .rank = placeOf(role, edition),
        .isShowType = showing(role, edition) ? 1 : 0}};
}

/// The cell of one draw, from 1: the console's choice, or the dial's weights.
int drawCell(Role& role, const LuckyStarTable& table, bool mayBeForced) {
    if (mayBeForced) {
        const std::optional<int> forced = takeForcedOutcome(role, "star");
        // A choice outside the dial is dropped, and the weights decide instead.
        if (forced && *forced >= 1 && *forced <= std::ssize(table.cells)) return *forced;
    }
    const LuckyStarCell& cell = weightedChoice<LuckyStarCell>(table.cells, &LuckyStarCell::weight);
    // The position follows from the address, so weightedChoice must hand back a reference into
    // table.cells and not a copy.
    return int(&cell - table.cells.data()) + 1;
}

// Pays one drawn cell, using up or setting the pending doubling. That flag is part of the stored
// play, so a double cell at the end of one request doubles the first prize of the next. Two double
// cells in a row still only double: a prize of 5 pays 10, not 20.
LuckyStarPrize payCell(Role& role, LuckyStarPlay& play, const LuckyStarCell& cell) {
    if (cell.mId == LuckyStarTable::doubleCell) {
        play.doubleNext = true;
        return {.item = {.mId = cell.mId, .amount = 1}, .isDoubleFlag = doubleCard};
    }
    // Reads and clears the flag in one step, so exactly one prize is doubled.
    const bool doubled = std::exchange(play.doubleNext, false);
    const int amount = cell.amount * (doubled ? 2 : 1);
    const std::vector<RewardInfo> granted = role.grant(cell.mId, amount);
    RewardInfo item = granted.empty() ? RewardInfo{.mId = cell.mId, .amount = amount} : granted.front();
    // The reply shows the full amount of the cell's prize, whatever the first granted entry says.
    item.amount = amount;
    return {.item = item, .isDoubleFlag = doubled ? doubledPrize : plainPrize};
}

// `type` 0 is a single draw and 1 is ten at once. The checks and the payment come before the lucky
// value and the prizes.
template <class Reply>
Reply draw(Role& role, LuckyStarEdition edition, int type) {
    requirePlaying(role, edition);
    const LuckyStarTable table = tableOf(edition);
    // A table without a level limit refuses every draw instead of admitting every level.
    require(table.levelLimit && role.level() >= *table.levelLimit);
    require(type == 0 || type == 1);
    LuckyStarPlay& play = playOf(role, edition);
    const bool single = type == 0;
    // Only single draws can be free; ten at once cost the full tenCost even while free draws are
    // left.
    if (single && freeDrawsLeft(play, table) > 0) {
        ++play.freeUsed;
    } else {
        role.spend(Currency::diamonds, single ? table.oneCost : table.tenCost);
    }
    play.luckyValue += single ? table.oneLucky : table.tenLucky;
    Reply reply;
    for (int drawn = 0; drawn < (single ? 1 : tenDraws); ++drawn) {
        // A forced outcome is asked for only at the first draw, so in a ten the other nine follow
        // the weights.
        const int cell = drawCell(role, table, drawn == 0);
        // The client gets the first drawn cell counted from 0, while drawCell counts from 1.
        if (drawn == 0) reply.randIndex = cell - 1;
        reply.itemList.push_back(payCell(role, play, table.cells[size_t(cell - 1)]));
    }
    return reply;
}

// Unlike the requests that change the play, this one is still answered on the last day.
template <class Reply>
Reply sendRanking(Role& role, LuckyStarEdition edition) {
    require(timeLeft(role, edition) > 0);
    return {.rankList = rankList(role, edition)};
}

// Only someone in the current ranking can be praised, the player itself included. The ranking is
// built twice: once to find the praised entry, and again for the reply, since the new praise may
// change the king.
template <class Reply>
Reply praise(Role& role, LuckyStarEdition edition, Id64 roleId) {
    constexpr int32_t noPraiseLeft = 21070025;
    requirePlaying(role, edition);
    LuckyStarPlay& play = playOf(role, edition);
    require(play.praisesMade < tableOf(edition).praiseLimit, noPraiseLeft);
    const std::vector<Ranked> ranked = ranking(role, edition);
    const auto praised =
        std::ranges::find(ranked, roleId, [](const Ranked& one) { return one.entry.roleId; });
    require(praised != ranked.end());
    ++play.praisesMade;
    if (praised->player) {
        ++play.praisesReceived;
    } else if (Role* bot = findBot(roleId)) {
        // Must be the number that rankedBots uses, or ranking would not find the praise again.
        ++play.botPraises[int(botNumber(*bot))];
    }
    return {.rankList = rankList(role, edition)};
}

template <class Reply>
Reply openBox(Role& role, LuckyStarEdition edition, int index) {
    requirePlaying(role, edition);
    LuckyStarPlay& play = playOf(role, edition);
    const LuckyStarTable table = tableOf(edition);
    // Boxes and thresholds are separate lists, so the index is checked against the prizes as well
    // as the states.
    require(index >= 0 && index < std::ssize(table.boxes));
    const IntMap states = boxStates(play, table);
    const auto state = states.find(index);
    require(state != states.end() && state->second == boxReady);
    // Recorded before the reply is built, so that the states sent back already show this box as
    // opened.
    play.boxesOpened.push_back(index);
    return Reply{LuckyStarBoxReply{.treasureStateList = boxStates(play, table),
                                   .itemList = role.grant(table.boxes[size_t(index)]),
                                   .luckyValue = play.luckyValue}};
}

/// 1 while the edition has something for the player to do; never in its last day.
int mark(Role& role, LuckyStarEdition edition) {
    if (showing(role, edition)) return 0;
    const LuckyStarPlay& play = playOf(role, edition);
    const LuckyStarTable table = tableOf(edition);
    // Tested before the level, because praising has no level limit: a role too low to draw is
    // still marked while it has praises left.
    if (play.praisesMade < table.praiseLimit) return 1;
    if (!table.levelLimit || role.level() < *table.levelLimit) return 0;
    const IntMap boxes = boxStates(play, table);
    const bool boxWaits = std::ranges::count(boxes | std::views::values, boxReady) > 0;
    // Only free draws count; being able to pay for one sets no mark.
    return freeDrawsLeft(play, table) > 0 || boxWaits ? 1 : 0;
}

void countMarks(Role& role) {
    role.setProperty(LUCKY_STAR, mark(role, LuckyStarEdition::first));
    role.setProperty(LUCKY_STAR2, mark(role, LuckyStarEdition::second));
}

/// star LUCK [EDITION]: the role's lucky value in an edition, 1 by default.
void setLuck(const Command& line) {
    // Any second number other than 2 means the first edition.
    const auto edition = line.number(2, 1) == 2 ? LuckyStarEdition::second : LuckyStarEdition::first;
    playOf(line.role(), edition).luckyValue = std::max(line.number(1), 0);
}

constexpr auto first = LuckyStarEdition::first;
constexpr auto second = LuckyStarEdition::second;

}  // namespace

void installLuckyStar(Rules& rules) {
    rules.on<LuckyStarRequest>(
        [](Role& role, const LuckyStarRequest&) { return sendState<LuckyStarReply>(role, first); });
    rules.on<LuckyStarDrawRequest>([](Role& role, const LuckyStarDrawRequest& request) {
        return draw<LuckyStarDrawReply>(role, first, request.type);
    });
    rules.on<LuckyStarRankRequest>(
        [](Role& role, const LuckyStarRankRequest&) { return sendRanking<LuckyStarRankReply>(role, first); });
    rules.on<LuckyStarPraiseRequest>([](Role& role, const LuckyStarPraiseRequest& request) {
        return praise<LuckyStarPraiseReply>(role, first, request.roleId);
    });
    rules.on<LuckyStarBoxRequest>([](Role& role, const LuckyStarBoxRequest& request) {
        return openBox<LuckyStarBoxReply>(role, first, request.index);
    });
    rules.on<LuckyStar2Request>(
        [](Role& role, const LuckyStar2Request&) { return sendState<LuckyStar2Reply>(role, second); });
    rules.on<LuckyStar2DrawRequest>([](Role& role, const LuckyStar2DrawRequest& request) {
        return draw<LuckyStar2DrawReply>(role, second, request.type);
    });
    rules.on<LuckyStar2RankRequest>([](Role& role, const LuckyStar2RankRequest&) {
        return sendRanking<LuckyStar2RankReply>(role, second);
    });
    rules.on<LuckyStar2PraiseRequest>([](Role& role, const LuckyStar2PraiseRequest& request) {
        return praise<LuckyStar2PraiseReply>(role, second, request.roleId);
    });
    rules.on<LuckyStar2BoxRequest>([](Role& role, const LuckyStar2BoxRequest& request) {
        return openBox<LuckyStar2BoxReply>(role, second, request.index);
    });
    rules.onNewRole.add([](Role& role) {
        // Each new role gets its own run of both editions, starting together.
        for (const auto edition : {first, second}) setActivityTime(role, activityOf(edition), run);
    });
    rules.onChange.add(countMarks);
    rules.command("star LUCK [EDITION]", setLuck);
}

}  // namespace gb::dev
