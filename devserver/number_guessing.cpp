/*
 * Runs a game in which a role guesses a hidden number within a range that widens with each hit.
 * The handlers that show or play a puzzle first call rangeOf, which starts the range afresh in a
 * new period; sendPuzzle then draws a number and guess charges for a try, compares it and scores.
 * Coins and the puzzle live in the role's lasting state, free guesses and scores in its daily
 * state. The ranking is worked out on request from the role's scores and computed ones for the
 * bots.
 */
#include "message/cash.h"

#include <algorithm>

#include "conf/activity/activity_ids.h"
#include "conf/lottery/cash.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/random.h"
#include "message/login.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int freeGuessesADay = 3;
/// The keypad types three digits once a number passes 100, so a range stops short of four.
constexpr int largestMaximum = 999;
/// The most points that another player scores in a period.
constexpr int othersBest = 12;
constexpr int podium = 3;
constexpr int veteranCoins = 20;

/// The player's coins and the puzzle that runs.
struct Guessing {
    // Outlasts periods: rangeOf resets the puzzle but leaves the coins alone.
    int coins = 0;
    /// By row of cash_quota, how often it has paid.
    std::map<int, int> quotaPaid;
    /// The start of the period that the range belongs to, as a moment.
    int64_t periodStart = 0;
    // The highest number that can be hidden; 0 until rangeOf first sets it up.
    int maximum = 0;
    /// 0 while no puzzle runs.
    int hidden = 0;
    // The guesses at the running puzzle. Its length also counts the tries, so it must be emptied
    // whenever a puzzle ends or starts.
    std::vector<CashGuess> history;
};
// Code that walks the described members sees only those listed here, so a new field must be added
// to the list too.
BOOST_DESCRIBE_STRUCT(Guessing, (), (coins, quotaPaid, periodStart, maximum, hidden, history))

struct GuessingDay {
    int freeUsed = 0;
    /// The player's score, by the hour at which its period starts.
    std::map<int, int> scores;
};
BOOST_DESCRIBE_STRUCT(GuessingDay, (), (freeUsed, scores))

int setting(cash_setting::Id id) {
    return conf().CashConf->setting(id);
}

int timeOfDay() {
    return wallClock().timeOfDay(now());
}

/// The period that holds the present moment; none outside the day's periods.
std::optional<CashPeriod> currentPeriod() {
    const int time = timeOfDay();
    // The end is exclusive, so a moment shared by two adjoining periods belongs to the later one.
    for (const CashPeriod& period : conf().CashConf->schedule().periods)
        if (period.start <= time && time < period.end) return period;
    return std::nullopt;
}

/// A new period starts with the first range again.
Guessing& rangeOf(Role& role) {
    Guessing& game = role.state<Guessing>();
    const std::optional<CashPeriod> period = currentPeriod();
    // Midnight is part of the value, so the same period tomorrow counts as a new one.
    const int64_t start = period ? midnightOf(now()) + period->start : 0;
    // Between periods the old range stays. A range first set up there stores a start of 0, which
    // differs from the next period's start and so is reset again then.
    if (game.maximum <= 0 || (period && start != game.periodStart)) {
        game.periodStart = start;
        game.maximum = std::min(setting(cash_setting::first_max_number), largestMaximum);
        // An unfinished puzzle goes with its range, since its number could lie above the new
        // maximum.
        game.hidden = 0;
        game.history.clear();
    }
    return game;
}

CashStock stockOf(Role& role, const Guessing& game) {
    return {.curMaxValue = game.maximum,
            .leftFree = std::max(freeGuessesADay - role.today<GuessingDay>().freeUsed, 0),
            .coinNum = game.coins};
}

void startPuzzle(Role& role, Guessing& game) {
    const int forced = takeForcedOutcome(role, "guess").value_or(0);
    // A forced number is brought into the range: 500 with a maximum of 100 hides 100. The result
    // is at least 1, which keeps 0 free to mean no puzzle.
    game.hidden = forced > 0 ? std::clamp(forced, 1, game.maximum) : rng().between(1, game.maximum);
    game.history.clear();
}

/// Another player's score in a period, which grows as the period runs.
int othersScore(size_t bot, int hour, int time, const CashPeriod& period) {
    const uint32_t day = uint32_t(midnightOf(now()) / 86400);
    // Unsigned arithmetic wraps, and the same day, hour and bot give the same hash. So these
    // scores need no storage and do not jump between requests.
    uint32_t hash = (day * 31u + uint32_t(hour)) * 2654435761u + uint32_t(bot) * 40503u;
    hash ^= hash >> 15;
    const int best = int(hash % othersBest) + 1;
    // The share of the period that has run, held at 1 after its close; the lower bound of 1
    // prevents a division by zero.
    const double run =
        std::clamp(double(time - period.start) / std::max(period.close() - period.start, 1), 0.0, 1.0);
    // Rounded down: a best of 8 at 0.4 of the period gives 3.
    return int(best * run);
}

/// Each started period's best three, strongest first; a player without points is not ranked.
std::vector<CashRanked> ranking(Role& role) {
    std::vector<CashRanked> ranked;
    const int time = timeOfDay();
    const auto& scores = role.today<GuessingDay>().scores;
    for (const CashPeriod& period : conf().CashConf->schedule().periods) {
        if (!period.started(time)) continue;
        std::vector<CashRanked> field;
        const auto own = scores.find(period.hour());
        // The player goes in before the bots, and the stable sort then keeps him ahead of a bot
        // with the same score.
        if (own != scores.end()) field.push_back({period.hour(), role.profile().name, own->second});
        const std::span<Role> others = bots();
        for (size_t bot = 0; bot < others.size(); ++bot)
            field.push_back(
                {period.hour(), others[bot].profile().name, othersScore(bot, period.hour(), time, period)});
        std::erase_if(field, [](const CashRanked& entry) { return entry.score <= 0; });
        std::ranges::stable_sort(field, std::greater{}, &CashRanked::score);
        // The smaller size is taken so that a short field is not filled up with blank entries.
        field.resize(std::min<size_t>(field.size(), podium));
        ranked.insert(ranked.end(), field.begin(), field.end());
    }
    return ranked;
}

CashInfoReply sendInfo(Role& role, const CashInfoRequest&) {
    require(activityOpen(role, activity_id::numberGuessing));
    const Guessing& game = rangeOf(role);
    CashInfoReply reply;
    // Assigns only the CashStock part of the reply; the other fields are filled below.
    static_cast<CashStock&>(reply) = stockOf(role, game);
    const CashSchedule schedule = conf().CashConf->schedule();
    if (const auto latest = schedule.latestStartedBefore(timeOfDay() + 1)) {
        const auto& scores = role.today<GuessingDay>().scores;
        const auto own = scores.find(schedule.periods[size_t(*latest)].hour());
        reply.curScore = own == scores.end() ? 0 : own->second;
    }
    reply.leftTime = int32_t(activityTimeLeft(role, activity_id::numberGuessing));
    int lastHour = -1;
    for (const CashRanked& entry : ranking(role)) {
        // The ranking keeps an hour's rows together, strongest first, so the first row of each
        // hour is its winner. Hours 12, 12, 12, 18 give two entries.
        if (entry.hour == lastHour) continue;
        lastHour = entry.hour;
        reply.rankInfo.push_back({entry.hour, entry.name});
    }
    return reply;
}

CashPuzzleReply sendPuzzle(Role& role, const CashPuzzleRequest& request) {
    require(activityOpen(role, activity_id::numberGuessing));
    Guessing& game = rangeOf(role);
    // Giving up only clears the puzzle; a later request draws the next. A running puzzle is not
    // drawn again, so its history comes back and the player can go on.
    if (request.type == puzzle_request::giveUp) {
        game.hidden = 0;
        game.history.clear();
    } else if (game.hidden == 0 && currentPeriod()) {
        startPuzzle(role, game);
    }
    CashPuzzleReply reply;
    static_cast<CashStock&>(reply) = stockOf(role, game);
    reply.hisNumList = game.history;
    return reply;
}

/// Whether the player can still guess today.
void markGuesses(Role& role) {
    if (!activityOpen(role, activity_id::numberGuessing)) return role.setProperty(CASH_AWARD, 0);
    // Reads the state directly, so that updating the mark never resets the range.
    const Guessing& game = role.state<Guessing>();
    const bool free = role.today<GuessingDay>().freeUsed < freeGuessesADay;
    role.setProperty(CASH_AWARD, free || game.coins >= setting(cash_setting::every_cost_coin));
}

/// A free guess first, then coins.
void payForGuess(Role& role, Guessing& game) {
    GuessingDay& today = role.today<GuessingDay>();
    if (today.freeUsed < freeGuessesADay) return void(++today.freeUsed);
    const int cost = setting(cash_setting::every_cost_coin);
    // Checked before the subtraction, so the coins cannot fall below 0 here.
    require(game.coins >= cost, status::notEnoughCount);
    game.coins -= cost;
}

CashGuessReply guess(Role& role, const CashGuessRequest& request) {
    require(activityOpen(role, activity_id::numberGuessing));
    Guessing& game = rangeOf(role);
    const std::optional<CashPeriod> period = currentPeriod();
    require(period && period->guessing(timeOfDay()) && game.hidden > 0);
    require(request.guestNum >= 1 && request.guestNum <= game.maximum);
    // Paid only after the checks above, so a refused guess costs nothing.
    payForGuess(role, game);
    CashGuessReply reply;
    const bool hit = request.guestNum == game.hidden;
    game.history.push_back({request.guestNum, hit                              ? guess_result::hit
                                              : request.guestNum > game.hidden ? guess_result::tooHigh
                                                                               : guess_result::tooLow});
    reply.guestResult = game.history.back().result;
    // Copied before the history is cleared below, so the reply to a last guess still shows the
    // whole puzzle.
    reply.hisNumList = game.history;
    if (hit) {
        reply.items = role.grant(conf().CashConf->getCashCommonConf(cash_setting::match_awards).rewards());
        role.today<GuessingDay>().scores[period->hour()] += setting(cash_setting::award_score);
        // With a step of 100, a maximum of 950 would become 999.
        game.maximum = std::min(game.maximum + setting(cash_setting::every_step_number), largestMaximum);
    }
    // The guess just made is already in the history, so it counts towards the limit.
    if (hit || int(game.history.size()) >= setting(cash_setting::allow_error_times)) {
        game.hidden = 0;
        game.history.clear();
    }
    // Taken last, so that the reply carries the coins and free guesses left and the widened range.
    static_cast<CashStock&>(reply) = stockOf(role, game);
    markGuesses(role);
    return reply;
}

CashRankReply sendRanks(Role& role, const CashRankRequest&) {
    require(activityOpen(role, activity_id::numberGuessing));
    return {.rankInfo = ranking(role)};
}

/// Single recharges pay coins while the game runs, each row as often as the table lets it.
void earnCoins(Role& role, int yuan) {
    if (!activityOpen(role, activity_id::numberGuessing)) return;
    Guessing& game = role.state<Guessing>();
    const CashQuotaRow* earned = nullptr;
    for (const CashQuotaRow* row : conf().CashConf->getCashConf()) {
        // Later rows replace earlier ones, so one payment earns at most one row: the last in table
        // order that it reaches and that can still pay. A payment of 6 reaches a quota of 60 but
        // not 61.
        if (row->quota <= int64_t{yuan} * 10 && game.quotaPaid[row->id] < row->active_recharge_times)
            earned = row;
    }
    if (!earned) return;
    ++game.quotaPaid[earned->id];
    game.coins += earned->coin_num;
    markGuesses(role);
}

}  // namespace

void installNumberGuessing(Rules& rules) {
    rules.on(sendInfo);
    rules.on(sendPuzzle);
    rules.on(guess);
    rules.on(sendRanks);
    rules.onPayment.add(earnCoins);
    rules.onVeteran.add([](Role& role) { role.state<Guessing>().coins = veteranCoins; });
    // The mark is set again at login and on a new day, when the free guesses may have come back
    // without any guess or payment.
    rules.onLogin.add([](Role& role, RoleDataReply&) { markGuesses(role); });
    rules.onNewDay.add(markGuesses);
}

}  // namespace gb::dev
