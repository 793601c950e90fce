#include <algorithm>
#include <ranges>

#include "conf/activity/active.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/command.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"
#include "message/activity.h"
#include "message/consume_gift.h"
#include "message/login.h"

// The daily spend gifts, the update gifts and the level and power rankings.

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int64_t day = 86400;
constexpr int diamondsAYuan = 10;
/// The least that a daily countdown is sent, so that a client never asks twice in one second.
constexpr int64_t shortestDailyTimer = 2;

namespace activity {
constexpr int levelRanking = 1029;
constexpr int powerRanking = 1030;
constexpr int updateGift = 1042;
constexpr int spendGifts = 4001;
}  // namespace activity

int64_t now() {
    return wallClock().now();
}

int64_t secondsToMidnight() {
    Date date = wallClock().toDate(now());
    date.hour = date.minute = date.second = 0;
    return std::max(wallClock().toTime(date) + day - now(), shortestDailyTimer);
}

/// Diamonds recharged since the role began, which the update gifts count.
struct Recharged {
    int diamonds = 0;
};
BOOST_DESCRIBE_STRUCT(Recharged, (), (diamonds))

// The daily spend gifts.

struct SpentToday {
    int diamonds = 0;
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(SpentToday, (), (diamonds, claimed))

int32_t spendTierState(Role& role, const QuotaGiftRow& tier) {
    const SpentToday& spent = role.today<SpentToday>();
    if (std::ranges::count(spent.claimed, tier.id)) return spend_tier::claimed;
    return spent.diamonds >= tier.quota ? spend_tier::claimable : spend_tier::notReached;
}

IntMap spendTierStates(Role& role) {
    IntMap signs;
    for (const QuotaGiftRow* tier : conf().active->getXfhl())
        signs[tier->quota] = spendTierState(role, *tier);
    return signs;
}

ConsumeGiftReply sendSpendGifts(Role& role, const ConsumeGiftRequest&) {
    require(activityOpen(role, activity::spendGifts));
    return {.dayCostZs = role.today<SpentToday>().diamonds,
            .awardSigns = spendTierStates(role),
            .leftTime = int32_t(std::min(secondsToMidnight(), activityTimeLeft(role, activity::spendGifts)))};
}

ConsumeGiftClaimReply claimSpendGift(Role& role, const ConsumeGiftClaimRequest& request) {
    require(activityOpen(role, activity::spendGifts));
    const auto tiers = conf().active->getXfhl();
    const auto tier =
        std::ranges::find_if(tiers, [&](const QuotaGiftRow* row) { return row->id - 1 == request.gotType; });
    require(tier != tiers.end() && spendTierState(role, **tier) == spend_tier::claimable);
    role.today<SpentToday>().claimed.push_back((*tier)->id);
    role.replyFirst();
    role.pushAgain(READND_XFHL_REDP);
    return {
        .awardSigns = spendTierStates(role), .gotType = request.gotType, .items = role.grant((*tier)->gifts)};
}

// The update gifts.

struct UpdateGifts {
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(UpdateGifts, (), (claimed))

IntMap updateGiftStates(Role& role) {
    IntMap signs;
    for (const QuotaGiftRow& gift : conf().active->update_gift) {
        if (std::ranges::count(role.state<UpdateGifts>().claimed, gift.id))
            signs[gift.id] = update_gift::claimed;
        else if (role.state<Recharged>().diamonds >= gift.quota)
            signs[gift.id] = update_gift::claimable;
    }
    return signs;
}

UpdateGiftReply answerUpdateGift(Role& role, const UpdateGiftRequest& request) {
    require(activityOpen(role, activity::updateGift));
    UpdateGiftReply reply{.type = request.type};
    if (request.type == 1) {
        const QuotaGiftRow& gift = required(conf().active->update_gift.find(request.index));
        require(updateGiftStates(role)[gift.id] == update_gift::claimable);
        role.state<UpdateGifts>().claimed.push_back(gift.id);
        reply.itemList = role.grant(gift.gifts);
        role.replyFirst();
        role.pushAgain(UPDATE_GIFT_RP);
    } else {
        require(request.type == 0);
    }
    reply.remainTime = int32_t(activityTimeLeft(role, activity::updateGift));
    reply.signMap = updateGiftStates(role);
    return reply;
}

// The level and power rankings: the bots and the player, by level or by power.

struct RankingPraises {
    /// By kind: the praises made.
    std::map<int, int> made;
    /// By kind, then by place: the praises received.
    std::map<int, IntMap> received;
};
BOOST_DESCRIBE_STRUCT(RankingPraises, (), (made, received))

constexpr int rankedPlaces = 6;

int rankingActivity(int kind) {
    return kind == 0 ? activity::levelRanking : activity::powerRanking;
}

int64_t rankingValue(Role& role, int kind) {
    return kind == 0 ? role.level() : role.property(POWER);
}

std::vector<ActivityRankRow> rankingOf(Role& role, int kind) {
    std::vector<Role*> ranked{&role};
    for (Role& bot : bots()) ranked.push_back(&bot);
    std::ranges::stable_sort(ranked, std::greater{}, [kind](Role* one) { return rankingValue(*one, kind); });
    std::vector<ActivityRankRow> rows;
    for (Role* one : ranked | std::views::take(rankedPlaces))
        rows.push_back({.playerName = one->profile().name,
                        .guildName = one->profile().guildName,
                        .value = rankingValue(*one, kind),
                        .sex = one->profile().sex});
    return rows;
}

int praiseLimit() {
    return conf().Sys->getValue("act_level_rank_praise_count").whole();
}

ActivityRankReply sendRanking(Role& role, const ActivityRankRequest& request) {
    require(request.type == 0 || request.type == 1);
    const int64_t left = activityTimeLeft(role, rankingActivity(request.type));
    require(left > 0);
    RankingPraises& praises = role.state<RankingPraises>();
    return {.remainTime = int32_t(left),
            .clearingTime = now() + left,
            .rankList = rankingOf(role, request.type),
            .praiseCount = praises.made[request.type],
            .totalPraiseMap = praises.received[request.type]};
}

ActivityRankPraiseReply praiseRanked(Role& role, const ActivityRankPraiseRequest& request) {
    constexpr int32_t noPraiseLeft = 21070025, settling = 21070028;
    require(request.type == 0 || request.type == 1);
    const int64_t left = activityTimeLeft(role, rankingActivity(request.type));
    require(left > day, settling);
    require(request.index >= 1 && request.index <= int(rankingOf(role, request.type).size()));
    RankingPraises& praises = role.state<RankingPraises>();
    int& made = praises.made[request.type];
    require(made < praiseLimit(), noPraiseLeft);
    ++made;
    ++praises.received[request.type][request.index];
    role.grant(Currency::diamonds, conf().Sys->getValue("act_level_rank_praise_get_diamond").whole());
    return {.praiseCount = made, .totalPraiseMap = praises.received[request.type]};
}

// The badges.

void countBadges(Role& role) {
    const bool spending = activityOpen(role, activity::spendGifts);
    const IntMap spendSigns = spending ? spendTierStates(role) : IntMap{};
    role.setProperty(READND_XFHL_REDP,
                     int(std::ranges::count(spendSigns | std::views::values, spend_tier::claimable)));
    const IntMap giftSigns = activityOpen(role, activity::updateGift) ? updateGiftStates(role) : IntMap{};
    role.setProperty(UPDATE_GIFT_RP,
                     int(std::ranges::count(giftSigns | std::views::values, update_gift::claimable)));
    for (const int kind : {0, 1}) {
        const bool praising = activityTimeLeft(role, rankingActivity(kind)) > day;
        const int left = praising ? std::max(praiseLimit() - role.state<RankingPraises>().made[kind], 0) : 0;
        role.setProperty(kind == 0 ? RANK_LEVEL : RANK_POWER, left);
    }
}

void countEvent(Role& role, Event event, int times) {
    if (event == Event::spendDiamonds) role.today<SpentToday>().diamonds += times;
    if (event == Event::recharge) role.state<Recharged>().diamonds += times * diamondsAYuan;
}

/// spent DIAMONDS: what the role has spent today.
void setSpentToday(const Command& line) {
    line.role().today<SpentToday>().diamonds = line.number(1);
}

}  // namespace

void installRanking(Rules& rules) {
    rules.on(sendSpendGifts);
    rules.on(claimSpendGift);
    rules.on(answerUpdateGift);
    rules.on(sendRanking);
    rules.on(praiseRanked);
    rules.onEvent.add(countEvent);
    rules.onChange.add(countBadges);
    rules.command("spent DIAMONDS", setSpentToday);
}

}  // namespace gb::dev
