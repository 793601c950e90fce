/*
 * Plays the server's part for the activity screens: it decides which activities are open for a
 * role, answers their requests, pays out gifts and keeps the red points. What a role has bought,
 * claimed and done lies in small state structs on the role, and the calendar of closing times
 * among them is what timeLeft consults for the handlers that ask whether an activity is open. The
 * handlers check a request first, then note the claim or purchase, and answer from the changed
 * state. installActivity ties it all to the rules: startCalendar fills the calendar of a new role,
 * showEntries sets the properties behind the entries, and countRedPoints works out the counters
 * after changes.
 */
#include "message/activity.h"

#include "devserver/activities.h"

#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/welfare.h"
#include "conf/buy_price.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "message/login.h"

namespace gb::dev {
namespace {

using namespace property_index;

// The key under which vipLimit gives the number of gold purchases a role may make in a day.
constexpr int vipPurchaseCap = 40323;
// The most purchases in one request, even when the day allows more.
constexpr int largestBatch = 10;
constexpr int newbieDays = 7;
constexpr int monthCardDays = 30;
// Sent as the month cards' red point while they are closed. The count of claimable cards runs from
// 0 to 2, so 3 cannot be mistaken for one.
constexpr int monthCardsHidden = 3;
// activityStart takes this off the closing time to find the start, so it has to match the run that
// startCalendar gives.
constexpr int64_t limitedRun = 7 * secondsADay;

/// The spending, ranking and purchase activities, which run for a week from the role's start.
constexpr int weekLong[] = {activity_id::guildCompetition, activity_id::openPalace, activity_id::openPraise,
                            activity_id::levelRanking, activity_id::powerRanking, activity_id::updateGift,
                            activity_id::richRank, activity_id::hitEgg, activity_id::limitedPalace,
                            activity_id::spendGifts, activity_id::crystalShop, activity_id::limitedExchange,
                            activity_id::sevenDaySignIn, activity_id::diceBoard,
                            // The prize wheel, the red-packet reels and the treasure pot.
                            activity_id::prizeWheel, activity_id::redPacketReels, activity_id::treasurePot};

/// The activities whose screens the game has. Every other row is switched off.
constexpr int runnable[] = {
    activity_id::goldPurchase, activity_id::levelGift, activity_id::monthCards, activity_id::dailyGift,
    activity_id::limitedMonthCards, activity_id::notices, activity_id::levelRanking,
    activity_id::powerRanking, activity_id::updateGift, activity_id::spendGifts, activity_id::doubleRecharge,
    activity_id::doubleSign, activity_id::doubleWheel, activity_id::vipShop, activity_id::dailyDiamonds,
    activity_id::pointsShop, activity_id::crystalShop, activity_id::limitedExchange, activity_id::investPlan,
    activity_id::expansion, activity_id::awakening, activity_id::loginGift, activity_id::mealStamina,
    activity_id::giftCodes, activity_id::invitation, activity_id::comeback, activity_id::yearCelebration,
    activity_id::guildCompetition, activity_id::openPalace, activity_id::openPraise, activity_id::richRank,
    activity_id::hitEgg, activity_id::limitedPalace, activity_id::sevenDaySignIn,
    // The lucky stars.
    activity_id::luckyStar, activity_id::luckyStar2,
    // The recharge rewards.
    activity_id::dailyFirstRecharge, activity_id::singleRecharge, activity_id::cumulativeRecharge,
    activity_id::crazyFeedback, activity_id::unlockGift, activity_id::firstRechargeGift,
    activity_id::limitedCumulative, activity_id::limitedSingle, activity_id::limitedUnlockGift,
    activity_id::limitedUnlockGift2, activity_id::everySingle,
    // The eggs and the lucky bags.
    activity_id::hatching, activity_id::luckyBags,
    // The ticket lottery and the number guessing.
    activity_id::ticketLottery, activity_id::numberGuessing,
    // The dice board.
    activity_id::diceBoard,
    // The prize wheel, the red-packet reels and the treasure pot.
    activity_id::prizeWheel, activity_id::redPacketReels, activity_id::treasurePot};
/// Those that run for good unless the console closes them.
constexpr int permanent[] = {activity_id::goldPurchase,      activity_id::levelGift,
                             activity_id::monthCards,        activity_id::dailyGift,
                             activity_id::vipShop,           activity_id::dailyDiamonds,
                             activity_id::pointsShop,        activity_id::investPlan,
                             activity_id::mealStamina,       activity_id::giftCodes,
                             activity_id::invitation,        activity_id::dailyFirstRecharge,
                             activity_id::singleRecharge,    activity_id::cumulativeRecharge,
                             activity_id::crazyFeedback,     activity_id::unlockGift,
                             activity_id::firstRechargeGift, activity_id::hatching};
/// Those that a new role finds running for a week.
constexpr int limitedWeek[] = {
    activity_id::limitedMonthCards, activity_id::limitedCumulative,  activity_id::limitedSingle,
    activity_id::limitedUnlockGift, activity_id::limitedUnlockGift2, activity_id::everySingle,
    activity_id::luckyBags,         activity_id::ticketLottery,      activity_id::numberGuessing};

/// When each activity closes, and the newbie event's first day.
struct ActivityCalendar {
    /// 0 is closed; an activity without an entry follows its default.
    std::map<int, int64_t> closesAt;
    // The midnight that began day 1; 0 when the event does not run.
    int64_t newbieStart = 0;
    /// Each limited activity's share of the counter RICHRANKNUM.
    std::map<int, int> limitedWork;
};
// A field added to one of these structs has to be named in its description too, or code that goes
// by the description does not see it.
BOOST_DESCRIBE_STRUCT(ActivityCalendar, (), (closesAt, newbieStart, limitedWork))

struct MonthCards {
    /// Days of card 1 that have been paid for, and claimed.
    int daysBought = 0;
    int claims = 0;
    // Held against today's midnight by claimedToday; 0 stands for a card not claimed yet.
    int64_t mcLastGotTime = 0;
    // Unlike card 1 this one has no count of days: once set, it can be claimed once a day.
    bool diamondCard = false;
    int64_t zsLastGotTime = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCards, (), (daysBought, claims, mcLastGotTime, diamondCard, zsLastGotTime))

struct GoldPurchases {
    // Reached through role.today and not role.state, as the limit it is held against is a day's.
    int made = 0;
};
BOOST_DESCRIBE_STRUCT(GoldPurchases, (), (made))

struct DailyGift {
    /// The day of the run that was last claimed, from 1.
    int claimedDay = 0;
    // The midnight that began the run; 0 until dailyGiftDay first needs it.
    int64_t runStart = 0;
};
BOOST_DESCRIBE_STRUCT(DailyGift, (), (claimedDay, runStart))

struct LevelGifts {
    // Levels, not row numbers, as the client claims by level.
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(LevelGifts, (), (claimed))

struct NewbieTasks {
    // Task ids. taskState looks here first, so an id in this list counts as claimed whatever the
    // progress.
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(NewbieTasks, (), (claimed))

/// What the player has done since the newbie event began, by event.
struct NewbieCounts {
    // Keyed by the number of the Event, so a change in the order of that enumeration would give
    // counts already held another meaning.
    std::map<int, int> counts;
};
BOOST_DESCRIBE_STRUCT(NewbieCounts, (), (counts))

/// The event that each kind of newbie task counts.
constexpr std::pair<int, Event> countedKinds[] = {
    {newbie_kind::recharge, Event::recharge},
    {103, Event::winStage},
    {104, Event::draw},
    {106, Event::adventure},
    {107, Event::strengthen},
    {108, Event::challengeTower},
    {109, Event::levelUpCard},
    {110, Event::evolveCard},
    {112, Event::fightWorldBoss},
    {113, Event::spendDiamonds},
};
// Not among the counted kinds, because power is read from the role's property and not added up
// from events.
constexpr int powerKind = 111;

bool contains(std::span<const int> ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Three cases in order: an id that is not runnable is closed whatever the calendar says; an entry
// in the calendar decides next; without one, a permanent activity has twenty years left and any
// other none.
int64_t timeLeft(Role& role, int id) {
    if (!contains(runnable, id)) return 0;
    const auto& closes = role.state<ActivityCalendar>().closesAt;
    const auto found = closes.find(id);
    if (found == closes.end()) return contains(permanent, id) ? 20 * 365 * secondsADay : 0;
    // A closed activity's entry of 0 lies far in the past and is lifted to 0 here, so the result
    // is not negative.
    return std::max<int64_t>(found->second - now(), 0);
}

bool isOpen(Role& role, int id) {
    return timeLeft(role, id) > 0;
}

}  // namespace

int64_t activityTimeLeft(Role& role, int id) {
    return timeLeft(role, id);
}

// The start is not stored but counted back from the closing time. An activity with an hour left is
// therefore taken to have opened 6 days and 23 hours ago, and moving its end moves its start.
// Permanent ones give 0 even with an entry.
int64_t activityStart(Role& role, int id) {
    const auto& closes = role.state<ActivityCalendar>().closesAt;
    const auto found = closes.find(id);
    if (found == closes.end() || contains(permanent, id)) return 0;
    return found->second - limitedRun;
}

// Keeps each share and adds them all up anew, so that reporting the same count twice does not
// count it twice. Shares of 2 and 3 make 5; setting the second to 0 leaves 2. A negative count is
// kept as 0.
void setLimitedWork(Role& role, int id, int count) {
    auto& work = role.state<ActivityCalendar>().limitedWork;
    work[id] = std::max(count, 0);
    int sum = 0;
    for (const int share : work | std::views::values) sum += share;
    role.setProperty(RICHRANKNUM, sum);
}

namespace {

/// 1 to 7 while the newbie event runs, else 0.
int newbieDay(Role& role) {
    const int64_t start = role.state<ActivityCalendar>().newbieStart;
    if (start <= 0) return 0;
    // Counted between midnights, so the hour plays no part: with a start on Monday's midnight,
    // Wednesday is 2 + 1 = day 3. The eighth day falls out of the range and gives 0, as does a
    // start that lies ahead.
    const int64_t days = (midnightOf(now()) - start) / secondsADay + 1;
    return days >= 1 && days <= newbieDays ? int(days) : 0;
}

// One open row of the hub is enough to show its entry. Rows that are not runnable do not count,
// since isOpen turns them down.
bool limitedOpen(Role& role) {
    constexpr int limitedHub = 3;
    return std::ranges::any_of(conf().active->getallactive(), [&](const ActiveRow* row) {
        return row->actType == limitedHub && isOpen(role, row->id);
    });
}

// The month cards.

int monthCardSign(const MonthCards& cards) {
    // 0 is not bought, 1 has days left to claim and 2 is used up: 30 days bought with 12 claimed
    // give 1, with 30 claimed 2.
    if (cards.daysBought == 0) return 0;
    return cards.claims < cards.daysBought ? 1 : 2;
}

// Goes by the calendar day and not by 24 hours: a claim at 23:59 leaves the next one free a minute
// later.
bool claimedToday(int64_t lastClaim) {
    return lastClaim >= midnightOf(now());
}

// Adds two conditions as 0 or 1, so the result is the number of cards that can be claimed now, 2
// at most.
int claimableMonthCards(const MonthCards& cards) {
    return (monthCardSign(cards) == 1 && !claimedToday(cards.mcLastGotTime)) +
           (cards.diamondCard && !claimedToday(cards.zsLastGotTime));
}

MonthCardsReply sendMonthCards(Role& role, const MonthCardsRequest&) {
    const MonthCards& cards = role.state<MonthCards>();
    // The limited offer's countdown goes before the ordinary one as long as that offer runs.
    const int64_t offer = isOpen(role, activity_id::limitedMonthCards)
                              ? timeLeft(role, activity_id::limitedMonthCards)
                              : timeLeft(role, activity_id::monthCards);
    // The day shown for card 1 follows from what is left of it: 30 bought and 12 claimed give 30 -
    // (30 - 12) = 12.
    return {.curTime = int32_t(now()),
            .leftTime = int32_t(offer),
            .mcBuySign = monthCardSign(cards),
            .mcCurDay = monthCardDays - (cards.daysBought - cards.claims),
            .mcLastGotTime = int32_t(cards.mcLastGotTime),
            .zsBuySign = cards.diamondCard,
            .zsLastGotTime = int32_t(cards.zsLastGotTime)};
}

MonthCardClaimReply claimMonthCard(Role& role, const MonthCardClaimRequest& request) {
    require(isOpen(role, activity_id::monthCards));
    MonthCards& cards = role.state<MonthCards>();
    // The request numbers the cards from 0, the configuration from 1. Any other number is refused
    // on the next line.
    const bool first = request.reqType == 0;
    require(first || request.reqType == 1);
    if (first) {
        // Card 1 is used up by claims and not by dates, so a day without a claim costs nothing:
        // the claims that remain stay open for later days.
        require(monthCardSign(cards) == 1 && !claimedToday(cards.mcLastGotTime));
        cards.mcLastGotTime = now();
        ++cards.claims;
    } else {
        require(cards.diamondCard && !claimedToday(cards.zsLastGotTime));
        cards.zsLastGotTime = now();
    }
    const int paid = required(conf().Act2Charge->getMonthItem(first ? 1 : 2)).award_gold;
    role.grant(Currency::diamonds, paid);
    role.replyFirst();
    role.pushAgain(READND_MONTH_SHOW);
    return {.reqType = request.reqType,
            .mcLastGotTime = int32_t(cards.mcLastGotTime),
            .zsLastGotTime = int32_t(cards.zsLastGotTime),
            .curTime = int32_t(now()),
            .gotZs = paid};
}

/// A payment of a card's price buys it.
void buyMonthCard(Role& role, int yuan) {
    MonthCards& cards = role.state<MonthCards>();
    const MonthCardRow* first = conf().Act2Charge->getMonthItem(1);
    const MonthCardRow* second = conf().Act2Charge->getMonthItem(2);
    // Only a payment of exactly the card's price counts, compared in diamonds; other amounts leave
    // the cards as they are.
    if (first && yuan * diamondsAYuan == first->con_gold) {
        // A card that has run out starts again; one that runs gets thirty days more.
        if (monthCardSign(cards) == 2) cards.daysBought = cards.claims;
        // Bought again with 30 days paid and 12 claimed, the card stands at 60, which leaves 48
        // claims.
        cards.daysBought += monthCardDays;
    }
    if (second && yuan * diamondsAYuan == second->con_gold) cards.diamondCard = true;
}

// The gold purchase.

int goldPurchasesLeft(Role& role) {
    // Held at 0 in case the limit is below what has already been bought today.
    return std::max(vipLimit(role, vipPurchaseCap) - role.today<GoldPurchases>().made, 0);
}

ZhaocaiReply sendGoldPurchases(Role& role, const ZhaocaiRequest&) {
    require(isOpen(role, activity_id::goldPurchase));
    return {.zCount = goldPurchasesLeft(role), .maxCount = vipLimit(role, vipPurchaseCap)};
}

int rollMultiplier() {
    const int roll = rng().between(1, 100);
    // Of the rolls 1 to 100, 80 give 1, 12 give 2, 6 give 3 and 2 give 4, which makes 1.3 on
    // average.
    return roll <= 80 ? 1 : roll <= 92 ? 2 : roll <= 98 ? 3 : 4;
}

ZhaocaiBuyReply buyGold(Role& role, const ZhaocaiBuyRequest& request) {
    require(isOpen(role, activity_id::goldPurchase));
    const int left = goldPurchasesLeft(role);
    // With 4 purchases left a request may ask for 1 to 4, with 30 left for 1 to 10. Zero and
    // negative counts are refused, so the price below is worked out for a real batch.
    require(request.count >= 1 && request.count <= std::min(largestBatch, left));
    // A reference into the day's tally, so the sum added at the end is what later requests see.
    int& made = role.today<GoldPurchases>().made;
    // The price depends on how many were bought before this batch, so the tally may only grow
    // after it. The whole batch is paid for before any gold is granted.
    role.spend(Currency::diamonds, conf().buyprice->getZhaocaiTotal(made, request.count),
               status::notEnoughDiamonds);
    ZhaocaiBuyReply reply;
    const int gold = conf().zhaocai->getJb(role.level());
    // Each purchase of the batch rolls for itself, and the reply lists the rolls one by one for
    // the client to show.
    for (int i = 0; i < request.count; ++i) {
        const int multiplier = rollMultiplier();
        reply.moneyJbCrit.push_back({multiplier, gold * multiplier});
        role.grant(Currency::gold, int64_t{gold} * multiplier);
    }
    // Comes before the reply's count is worked out, or the client would be told the number left
    // before this batch.
    made += request.count;
    role.did(Event::buyGold, request.count);
    reply.zCount = goldPurchasesLeft(role);
    return reply;
}

// The daily gift: one day of the run a day, the run starting again after its last day.

int dailyGiftDay(Role& role) {
    // Not a mere query: it starts the run when there is none, and starts it over, with nothing
    // claimed, once the last configured day has passed.
    DailyGift& gift = role.state<DailyGift>();
    const int days = int(conf().active->tthlConf.size());
    if (gift.runStart <= 0 || days == 0) gift.runStart = midnightOf(now());
    // The day follows the calendar, whether or not gifts were claimed: three midnights after the
    // start it is day 4.
    int today = int((midnightOf(now()) - gift.runStart) / secondsADay) + 1;
    // With seven configured days the eighth begins a new run as day 1. The claimed day must go
    // back to 0 with it, or the old 7 would bar the whole new run.
    if (today > days) {
        gift = {.claimedDay = 0, .runStart = midnightOf(now())};
        today = 1;
    }
    return today;
}

DailyGiftReply sendDailyGift(Role& role, const DailyGiftRequest&) {
    require(isOpen(role, activity_id::dailyGift));
    // Asked before claimedDay is read, as it may begin a new run and clear that field.
    const int today = dailyGiftDay(role);
    const bool claimed = role.state<DailyGift>().claimedDay >= today;
    // The sign is 2 for claimed and 1 for waiting, and the days are those already past, so day 1
    // is sent as 0.
    return {.sign = claimed ? 2 : 1, .days = today - 1, .leftTime = int32_t(untilMidnight())};
}

DailyGiftClaimReply claimDailyGift(Role& role, const DailyGiftClaimRequest&) {
    require(isOpen(role, activity_id::dailyGift));
    const int today = dailyGiftDay(role);
    DailyGift& gift = role.state<DailyGift>();
    // A missed day is not made up: a role that last claimed on day 1 gets the gift of day 3 on day
    // 3, and day 2 is gone.
    require(gift.claimedDay < today);
    gift.claimedDay = today;
    const TthlRow& row = required(conf().active->tthlConf.find(today));
    role.replyFirst();
    role.pushAgain(READND_TTHL_REDP);
    return {.items = role.grant(row.gifts), .lastAwardTime = int32_t(now())};
}

// The level gift.

IntMap levelAwards(Role& role) {
    // Holds the levels reached and not yet claimed, each with the value 1. At level 25, with gifts
    // at 10, 20 and 30 and the first claimed, only 20 is in it. The red point is the size of this
    // map.
    IntMap awards;
    const auto& claimed = role.state<LevelGifts>().claimed;
    for (const LevelGiftRow* row : conf().bigGift->getData())
        if (row->level <= role.level() && !contains(claimed, row->level)) awards[row->level] = 1;
    return awards;
}

LevelGiftReply sendLevelGifts(Role& role, const LevelGiftRequest&) {
    require(isOpen(role, activity_id::levelGift));
    return {.awards = levelAwards(role)};
}

LevelGiftClaimReply claimLevelGift(Role& role, const LevelGiftClaimRequest& request) {
    constexpr int32_t alreadyClaimed = 21070011, levelTooLow = 21070012;
    require(isOpen(role, activity_id::levelGift));
    const LevelGiftRow& row = required(conf().bigGift->atLevel(request.level));
    auto& claimed = role.state<LevelGifts>().claimed;
    // Tested before the level, and with a status of its own, so that the client can tell a
    // repeated claim from one made too early.
    require(!contains(claimed, row.level), alreadyClaimed);
    require(row.level <= role.level(), levelTooLow);
    claimed.push_back(row.level);
    role.grant(row.gifts);
    return {.level = row.level};
}

// The newbie tasks.

/// Recharges in tenths of a yuan.
int taskProgress(Role& role, const NewbieTaskRow& row) {
    // Level and power are what the role has now, including what it gained before the event; the
    // other kinds count only what has been done.
    if (row.type == newbie_kind::level) return role.level();
    if (row.type == powerKind) return role.property(POWER);
    const auto kind = std::ranges::find(countedKinds, row.type, &std::pair<int, Event>::first);
    // A kind that no event counts stays at 0 instead of failing the whole list.
    if (kind == std::end(countedKinds)) return 0;
    const int count = role.state<NewbieCounts>().counts[int(kind->second)];
    // A recharge counted as 6 is compared and shown as 60.
    return row.type == newbie_kind::recharge ? count * 10 : count;
}

// One number carries either a state or, for tasks of ctype 1 still under way, the progress so far.
// Other tasks show 0 until they can be claimed.
int32_t taskState(Role& role, const NewbieTaskRow& row) {
    if (contains(role.state<NewbieTasks>().claimed, row.id)) return newbie_task::claimed;
    const int progress = taskProgress(role, row);
    if (progress >= row.cons) return newbie_task::claimable;
    return row.ctype == 1 ? progress : 0;
}

// Empty for a day without a row, and ids that have no task row are left out, so a gap in the
// configuration does not fail the request.
IntMap tasksOf(Role& role, int dayNumber) {
    IntMap tasks;
    if (const NewbieDayRow* opened = conf().StartServer->getConfOpen().find(dayNumber))
        for (const int id : opened->open_tasks)
            if (const NewbieTaskRow* row = conf().StartServer->getConfTask().find(id))
                tasks[id] = taskState(role, *row);
    return tasks;
}

IntMap claimableByDay(Role& role) {
    IntMap counts;
    // Goes only as far as today, so the tasks of days to come raise no red point. When the event
    // does not run, newbieDay is 0 and the map stays empty.
    for (int dayNumber = 1; dayNumber <= newbieDay(role); ++dayNumber) {
        const IntMap tasks = tasksOf(role, dayNumber);
        counts[dayNumber] = int(std::ranges::count(tasks | std::views::values, newbie_task::claimable));
    }
    return counts;
}

NewbieDayReply sendNewbieDay(Role& role, const NewbieDayRequest& request) {
    const int current = newbieDay(role);
    require(current > 0);
    // A request for day 0 means today. On day 3 the days 1 to 3 can be shown, and day 4 is
    // refused.
    const int shown = request.dayType == 0 ? current : request.dayType;
    require(shown >= 1 && shown <= current);
    // The midnight after the seventh day: at noon on day 7, 43,200 seconds are left.
    const int64_t end = role.state<ActivityCalendar>().newbieStart + newbieDays * secondsADay;
    return {.curDay = current,
            .leftTime = int32_t(end - now()),
            .taskMap = tasksOf(role, shown),
            .redMap = claimableByDay(role)};
}

NewbieClaimReply claimNewbieTask(Role& role, const NewbieClaimRequest& request) {
    const int current = newbieDay(role);
    require(current > 0);
    const NewbieTaskRow& row = required(conf().StartServer->getConfTask().find(request.taskId));
    bool offered = false;
    // Looks through the days reached so far, as earlier tasks stay open to claim, while one from a
    // later day is refused even if its goal has been met.
    for (int dayNumber = 1; dayNumber <= current; ++dayNumber)
        offered |= tasksOf(role, dayNumber).contains(row.id);
    require(offered && taskState(role, row) == newbie_task::claimable);
    // Noted before the reply is built, because the counts in the reply are worked out from this
    // list and would still include the task.
    role.state<NewbieTasks>().claimed.push_back(row.id);
    role.replyFirst();
    role.pushAgain(NEWBIE_RED);
    return {.taskMap = {{row.id, newbie_task::claimed}},
            .redMap = claimableByDay(role),
            .items = role.grant(row.awards)};
}

// The switches and the flags.

ActivitySwitchReply sendSwitches(Role& role, const ActivitySwitchRequest&) {
    // Answers for each configured row, 1 for open and 2 for closed, so rows that are not runnable
    // reach the client as switched off.
    ActivitySwitchReply reply;
    for (const ActiveRow* row : conf().active->getallactive())
        reply.acts[row->id] = isOpen(role, row->id) ? 1 : 2;
    return reply;
}

/// The properties that show the entries: set when an activity opens or closes, and at login.
void showEntries(Role& role) {
    role.setProperty(RICHRANK, limitedOpen(role));
    role.setProperty(EVERY_SINGLE_OFF, isOpen(role, activity_id::everySingle));
    role.setProperty(NEWBIE_OPEN, newbieDay(role) > 0);
}

// Works each counter out from the state instead of adjusting it, so it can run after any change,
// in any order. Closed activities show 0, apart from the month cards with their own value for
// hidden.
void countRedPoints(Role& role) {
    const MonthCards& cards = role.state<MonthCards>();
    role.setProperty(READND_MONTH_SHOW,
                     isOpen(role, activity_id::monthCards) ? claimableMonthCards(cards) : monthCardsHidden);
    role.setProperty(REAND_ZHAOCAI, isOpen(role, activity_id::goldPurchase) ? goldPurchasesLeft(role) : 0);
    role.setProperty(REAND_DENGJIJL,
                     isOpen(role, activity_id::levelGift) ? int(levelAwards(role).size()) : 0);
    const bool giftWaits =
        isOpen(role, activity_id::dailyGift) && role.state<DailyGift>().claimedDay < dailyGiftDay(role);
    role.setProperty(READND_TTHL_REDP, giftWaits);
    int newbie = 0;
    // Adds up the days, as the property holds a single number while the newbie screen has one for
    // each day.
    for (const int count : claimableByDay(role) | std::views::values) newbie += count;
    role.setProperty(NEWBIE_RED, newbie);
}

// Gives a new role the closing times of what runs for a limited time. Permanent activities get no
// entry and rest on the default in timeLeft.
void startCalendar(Role& role) {
    ActivityCalendar& calendar = role.state<ActivityCalendar>();
    for (const int id : limitedWeek) calendar.closesAt[id] = now() + limitedRun;
    calendar.closesAt[activity_id::notices] = now() + 10 * secondsADay;
    for (const int id : weekLong) calendar.closesAt[id] = now() + 7 * secondsADay;
    for (const int tab : {activity_id::doubleRecharge, activity_id::doubleSign, activity_id::doubleWheel})
        calendar.closesAt[tab] = now() + 7 * secondsADay;
    for (const int id : {activity_id::expansion, activity_id::awakening, activity_id::loginGift,
                         activity_id::yearCelebration})
        calendar.closesAt[id] = now() + 10 * secondsADay;
    // Midnight and not the present moment, so the day the role was made is day 1 in full: made on
    // Monday at 22:00, it is on day 2 two hours later.
    calendar.newbieStart = midnightOf(now());
}

/// activity ID open SECONDS | activity ID close | newbie DAY
void phase(const Command& line) {
    Role& role = line.role();
    auto& closes = role.state<ActivityCalendar>().closesAt;
    const int id = line.number(1);
    // "activity ID open 3600" closes it an hour from now; any word but "open" closes it at once.
    // The entry does not open an activity that is not runnable.
    closes[id] = line.word(2) == "open" ? now() + line.number(3) : 0;
    showEntries(role);
}

void setNewbieDay(const Command& line) {
    Role& role = line.role();
    const int dayNumber = line.number(1);
    // Day 3 puts the start two days before today's midnight, which newbieDay reads as 2 + 1 = 3; 0
    // or less ends the event. Counts and claimed tasks stay as they are.
    role.state<ActivityCalendar>().newbieStart =
        dayNumber > 0 ? midnightOf(now()) - (dayNumber - 1) * secondsADay : 0;
    showEntries(role);
}

}  // namespace

void setActivityTime(Role& role, int id, int64_t seconds) {
    // Closing writes 0 and does not remove the entry, since without an entry a permanent activity
    // would be open again by default.
    role.state<ActivityCalendar>().closesAt[id] = seconds > 0 ? now() + seconds : 0;
    showEntries(role);
}

// The console commands and the handlers work on the same state, so what a command changes shows in
// the next reply.
void installActivity(Rules& rules) {
    rules.on(sendSwitches);
    rules.on(sendMonthCards);
    rules.on(claimMonthCard);
    rules.on(sendGoldPurchases);
    rules.on(buyGold);
    rules.on(sendDailyGift);
    rules.on(claimDailyGift);
    rules.on(sendLevelGifts);
    rules.on(claimLevelGift);
    rules.on(sendNewbieDay);
    rules.on(claimNewbieTask);
    rules.onNewRole.add(startCalendar);
    rules.onLogin.add([](Role& role, RoleDataReply&) { showEntries(role); });
    // Needed because the newbie event ends with a change of day, without any request that would
    // set its property.
    rules.onNewDay.add(showEntries);
    rules.onPayment.add(buyMonthCard);
    // Adds the number of times and not 1, so a batch of ten gold purchases counts as ten. Events
    // that no newbie task asks for are counted as well.
    rules.onEvent.add(
        [](Role& role, Event event, int times) { role.state<NewbieCounts>().counts[int(event)] += times; });
    rules.onChange.add(countRedPoints);
    rules.command("activity ID open|close [SECONDS]", phase);
    rules.command("newbie DAY", setNewbieDay);
}

}  // namespace gb::dev
