#include "message/ticket_lottery.h"

#include <algorithm>

#include "conf/activity/activity_ids.h"
#include "conf/table.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace gb::dev {
namespace {

/// Each evening's draw, in seconds after midnight.
constexpr int64_t drawTime = 21 * 3600;
constexpr int pageSize = 28;
/// A period's tickets are numbered from its number times this, plus one.
constexpr int ticketsAPeriod = 100000;
/// What the other players have bought when a period opens, and with each recharge of the player's.
constexpr int othersAtOpening[] = {150, 300};
constexpr int othersBetween[] = {0, 30};
/// The answer never comes below 2: 0 ends the client's countdown and 1 makes it ask at once.
constexpr int64_t shortestCountdown = 2;

/// How a recharge buys tickets, and how many diamonds it adds to the pool.
struct LuckyQuotaRow {
    int id = 0;
    int quota = 0;
    int tickey_num = 0;
    int put_zs = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyQuotaRow, (), (id, quota, tickey_num, put_zs))

/// A prize tier: how many tickets win it, and each one's share of the pool in hundredths.
struct LuckyTierRow {
    int id = 0;
    std::string desc;
    int num = 0;
    int zsCoef = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyTierRow, (), (id, desc, num, zsCoef))

struct TicketLottery {
    /// The coming draw's, from 1; 0 before the role first looked.
    int period = 0;
    bool ended = false;
    int64_t nextDraw = 0;
    /// Tickets sold in the period, the player's among them.
    int sold = 0;
    int pool = 0;
    std::vector<int32_t> mine;
    int lastPeriod = 0;
    std::vector<int32_t> lastMine;
    std::vector<LotteryWinner> lastWinners;
};
BOOST_DESCRIBE_STRUCT(TicketLottery, (),
                      (period, ended, nextDraw, sold, pool, mine, lastPeriod, lastMine, lastWinners))

/// The first draw after a moment.
int64_t drawAfter(int64_t time) {
    const int64_t evening = midnightOf(time) + drawTime;
    return evening > time ? evening : evening + secondsADay;
}

void openPeriod(TicketLottery& lottery) {
    lottery.sold = rng().between(othersAtOpening[0], othersAtOpening[1]);
    lottery.pool = lottery.sold;
    lottery.mine.clear();
}

int32_t ticketNumber(const TicketLottery& lottery, int index) {
    return lottery.period * ticketsAPeriod + index;
}

std::string holderOf(Role& role, const TicketLottery& lottery, int32_t ticket) {
    if (std::ranges::find(lottery.mine, ticket) != lottery.mine.end()) return role.profile().name;
    const std::span<Role> others = bots();
    return others.empty() ? std::string() : others[size_t(ticket) % others.size()].profile().name;
}

/// The winning tickets in place order. The console can put the player's first ticket at a place, or keep
/// all of the player's tickets out.
std::vector<int32_t> drawTickets(Role& role, const TicketLottery& lottery, int winners) {
    std::vector<int32_t> field;
    for (int index = 1; index <= lottery.sold; ++index) field.push_back(ticketNumber(lottery, index));
    const std::optional<int> forced = takeForcedOutcome(role, "ticket");
    if (forced)
        std::erase_if(field, [&](int32_t ticket) { return std::ranges::count(lottery.mine, ticket) > 0; });
    rng().shuffle(field);
    field.resize(std::min<size_t>(field.size(), size_t(winners)));
    if (forced && *forced >= 1 && *forced <= winners && !lottery.mine.empty()) {
        const auto place = std::min<size_t>(size_t(*forced - 1), field.size());
        field.insert(field.begin() + ptrdiff_t(place), lottery.mine.front());
        field.resize(std::min<size_t>(field.size(), size_t(winners)));
    }
    return field;
}

void draw(Role& role, TicketLottery& lottery) {
    static const Table<LuckyTierRow> tiers("lucky_tickey");
    int winners = 0;
    for (const LuckyTierRow& tier : tiers) winners += tier.num;
    const std::vector<int32_t> drawn = drawTickets(role, lottery, winners);
    std::vector<LotteryWinner> list;
    int64_t won = 0;
    auto ticket = drawn.begin();
    for (const LuckyTierRow& tier : tiers) {
        const int32_t share = int32_t(int64_t(lottery.pool) * tier.zsCoef / 100);
        for (int i = 0; i < tier.num && ticket != drawn.end(); ++i, ++ticket) {
            list.push_back({.rank = int32_t(list.size() + 1),
                            .tickey = *ticket,
                            .roleName = holderOf(role, lottery, *ticket),
                            .gotZs = share});
            if (std::ranges::count(lottery.mine, *ticket) > 0) won += share;
        }
    }
    if (won > 0) role.grant(Currency::diamonds, won);
    lottery.lastPeriod = lottery.period;
    lottery.lastMine = lottery.mine;
    lottery.lastWinners = std::move(list);
}

/// Holds the draws that have fallen due since the role last looked.
TicketLottery& catchUp(Role& role) {
    constexpr int longestRun = 60;
    TicketLottery& lottery = role.state<TicketLottery>();
    const int64_t left = activityTimeLeft(role, activity_id::ticketLottery);
    if (left <= 0 || lottery.ended) return lottery;
    const int64_t closes = now() + left;
    if (lottery.period == 0) {
        lottery.period = 1;
        lottery.nextDraw = drawAfter(activityStart(role, activity_id::ticketLottery));
        openPeriod(lottery);
    }
    for (int run = 0; run < longestRun && !lottery.ended && now() >= lottery.nextDraw; ++run) {
        draw(role, lottery);
        ++lottery.period;
        lottery.nextDraw += secondsADay;
        openPeriod(lottery);
    }
    if (lottery.nextDraw > closes) lottery.ended = true;
    return lottery;
}

LotteryInfoReply sendLottery(Role& role, const LotteryInfoRequest&) {
    require(activityOpen(role, activity_id::ticketLottery));
    const TicketLottery& lottery = catchUp(role);
    const LotteryWinner* special = lottery.lastWinners.empty() ? nullptr : &lottery.lastWinners.front();
    return {
        .awardDownTime = int32_t(lottery.ended ? 0 : std::max(lottery.nextDraw - now(), shortestCountdown)),
        .actLeftTime = int32_t(activityTimeLeft(role, activity_id::ticketLottery)),
        .tickyNum = int32_t(lottery.mine.size()),
        .peiod = lottery.ended ? lotteryEnded : lottery.period,
        .lastSpecialTickey = special ? special->tickey : 0,
        .lastSpecialName = special ? special->roleName : std::string(),
        .specGotZs = special ? special->gotZs : 0,
        .zsPool = lottery.ended ? 0 : lottery.pool};
}

/// A page of a list, the last one for a page beyond it.
TicketPage pageOf(const std::vector<int32_t>& tickets, int asked) {
    const int pages = std::max(1, int((tickets.size() + pageSize - 1) / pageSize));
    const int page = std::clamp(asked, 1, pages);
    const auto first = tickets.begin() + std::min<ptrdiff_t>((page - 1) * pageSize, std::ssize(tickets));
    const auto last = first + std::min<ptrdiff_t>(pageSize, tickets.end() - first);
    return {.pageNum = page, .tickeyNum = int32_t(tickets.size()), .tickeyList = {first, last}};
}

MyTicketsReply sendMyTickets(Role& role, const MyTicketsRequest& request) {
    require(activityOpen(role, activity_id::ticketLottery));
    MyTicketsReply reply;
    static_cast<TicketPage&>(reply) = pageOf(catchUp(role).mine, request.pageNum);
    return reply;
}

DrawnTicketsReply sendDrawnTickets(Role& role, const DrawnTicketsRequest& request) {
    require(activityOpen(role, activity_id::ticketLottery));
    DrawnTicketsReply reply;
    static_cast<TicketPage&>(reply) = pageOf(catchUp(role).lastMine, request.pageNum);
    return reply;
}

LotteryWinnersReply sendWinners(Role& role, const LotteryWinnersRequest&) {
    require(activityOpen(role, activity_id::ticketLottery));
    const TicketLottery& lottery = catchUp(role);
    return {.peiod = lottery.lastPeriod, .awardUsers = lottery.lastWinners};
}

/// Each diamond that a recharge buys is a ticket, while draws are still to come.
void buyTickets(Role& role, int yuan) {
    static const Table<LuckyQuotaRow> quotas("lucky_quota");
    TicketLottery& lottery = catchUp(role);
    if (!activityOpen(role, activity_id::ticketLottery) || lottery.ended) return;
    const LuckyQuotaRow* bought = nullptr;
    for (const LuckyQuotaRow& row : quotas)
        if (row.quota <= int64_t{yuan} * 10 && (!bought || row.quota > bought->quota)) bought = &row;
    if (!bought) return;
    const int others = rng().between(othersBetween[0], othersBetween[1]);
    lottery.sold += others;
    lottery.pool += others;
    for (int i = 0; i < bought->tickey_num; ++i)
        lottery.mine.push_back(ticketNumber(lottery, ++lottery.sold));
    lottery.pool += bought->put_zs;
}

}  // namespace

void installTicketLottery(Rules& rules) {
    rules.on(sendLottery);
    rules.on(sendMyTickets);
    rules.on(sendDrawnTickets);
    rules.on(sendWinners);
    rules.onPayment.add(buyTickets);
}

}  // namespace gb::dev
