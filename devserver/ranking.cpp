#include <algorithm>
#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/active_var.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/ranking.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/bots.h"
#include "devserver/command.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "message/activity.h"
#include "message/consume_gift.h"
#include "message/login.h"
#include "message/rich_rank.h"

// The spending, ranking and purchase activities: the daily spend gifts, the update gifts, the level and
// power rankings, the purchase palaces, the guild competition, the egg and the praise ranks.

namespace gb::dev {
namespace {

using namespace property_index;

namespace refusal {
constexpr int32_t soldOut = 21070027;
}  // namespace refusal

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
    require(activityOpen(role, activity_id::spendGifts));
    return {.dayCostZs = role.today<SpentToday>().diamonds,
            .awardSigns = spendTierStates(role),
            .leftTime = int32_t(std::min(dailyCountdown(), activityTimeLeft(role, activity_id::spendGifts)))};
}

ConsumeGiftClaimReply claimSpendGift(Role& role, const ConsumeGiftClaimRequest& request) {
    require(activityOpen(role, activity_id::spendGifts));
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
    require(activityOpen(role, activity_id::updateGift));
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
    reply.remainTime = int32_t(activityTimeLeft(role, activity_id::updateGift));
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
    return kind == 0 ? activity_id::levelRanking : activity_id::powerRanking;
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
    require(left > secondsADay, settling);
    require(request.index >= 1 && request.index <= int(rankingOf(role, request.type).size()));
    RankingPraises& praises = role.state<RankingPraises>();
    int& made = praises.made[request.type];
    require(made < praiseLimit(), noPraiseLeft);
    ++made;
    ++praises.received[request.type][request.index];
    role.grant(Currency::diamonds, conf().Sys->getValue("act_level_rank_praise_get_diamond").whole());
    return {.praiseCount = made, .totalPraiseMap = praises.received[request.type]};
}

// The purchase palaces: their counts start afresh each day.

struct PalacePurchases {
    /// By palace activity, then by row.
    std::map<int, IntMap> bought;
};
BOOST_DESCRIBE_STRUCT(PalacePurchases, (), (bought))

const PalaceTableConf& palaceTable(int palace) {
    if (palace == activity_id::limitedPalace) return *conf().Palace;
    return *conf().OpenActJHSD;
}

IntMap purchasesLeft(Role& role, int palace) {
    IntMap left;
    IntMap& bought = role.today<PalacePurchases>().bought[palace];
    for (const PalaceRow& row : palaceTable(palace).getData())
        left[row.id] = std::max(row.count - bought[row.id], 0);
    return left;
}

template <class Reply>
Reply sendPalace(Role& role, int palace) {
    const int64_t left = activityTimeLeft(role, palace);
    require(left > 0);
    return {.canBuys = purchasesLeft(role, palace),
            .lastTime = int32_t(left),
            .todayTime = int32_t(std::min(dailyCountdown(), left))};
}

template <class Reply, class Request>
Reply buyInPalace(Role& role, const Request& request, int palace) {
    require(activityOpen(role, palace));
    require(request.buyCount == 1);
    const PalaceRow& row = required(palaceTable(palace).find(request.buyId));
    int& bought = role.today<PalacePurchases>().bought[palace][row.id];
    require(bought < row.count, refusal::soldOut);
    role.spend(Currency::diamonds, row.price, status::notEnoughDiamonds);
    ++bought;
    return {.items = role.grant(row.gifts)};
}

PalaceInfoReply sendLimitedPalace(Role& role, const PalaceInfoRequest&) {
    return sendPalace<PalaceInfoReply>(role, activity_id::limitedPalace);
}

PalaceBuyReply buyInLimitedPalace(Role& role, const PalaceBuyRequest& request) {
    return buyInPalace<PalaceBuyReply>(role, request, activity_id::limitedPalace);
}

OpenPalaceInfoReply sendOpenPalace(Role& role, const OpenPalaceInfoRequest&) {
    return sendPalace<OpenPalaceInfoReply>(role, activity_id::openPalace);
}

OpenPalaceBuyReply buyInOpenPalace(Role& role, const OpenPalaceBuyRequest& request) {
    return buyInPalace<OpenPalaceBuyReply>(role, request, activity_id::openPalace);
}

// The guild competition: made-up guilds.

struct RivalGuild {
    std::string_view name;
    int level;
    std::string_view leader;
    int stage;
    int power;
};

constexpr RivalGuild rivals[] = {
    {"星河议会", 12, "凌霄", 0, 2860000},      {"苍穹之翼", 10, "苏小满", 500504, 2410000},
    {"琉璃城", 9, "北辰", 500403, 1980000},    {"暮光旅团", 8, "白露", 500302, 1650000},
    {"青岚阁", 6, "阿岩", 500204, 1120000},    {"糖果铺子", 4, "糖豆", 500103, 760000},
    {"追风骑士团", 3, "追风", 500102, 430000}, {"茉莉花开", 2, "小茉莉", 500101, 210000},
};

GuildCompetitionReply sendGuildRank(Role& role, const GuildCompetitionRequest&) {
    const int64_t left = activityTimeLeft(role, activity_id::guildCompetition);
    require(left > 0);
    GuildCompetitionReply reply{.lastTime = int32_t(left)};
    int rank = 0;
    for (const RivalGuild& guild : rivals)
        reply.actGuildzbList.push_back({.rank = ++rank,
                                        .gName = std::string(guild.name),
                                        .gLevel = guild.level,
                                        .roleName = std::string(guild.leader),
                                        .fbJindu = guild.stage,
                                        .gPower = guild.power});
    return reply;
}

// The egg: recharge steps pay hammers, and a strike spends them for prizes drawn by weight.

struct EggHammers {
    int used = 0;
    /// The next strike's blows all land on a prize that can be critical, and are.
    bool critical = false;
};
BOOST_DESCRIBE_STRUCT(EggHammers, (), (used, critical))

/// An entry of the egg's prizes: item, amount, chance of a critical in percent, its bonus in percent,
/// weight.
struct EggPrize {
    int mId;
    int amount;
    int critical;
    int bonus;
    int weight;
};

std::vector<EggPrize> eggPrizes() {
    std::vector<EggPrize> prizes;
    const ConfValue* entries = conf().ActiveVar->getValueByName("zadan");
    if (!entries) return prizes;
    for (const ConfValue& entry : entries->list())
        prizes.push_back({entry.at(1).whole(), entry.at(2).whole(), entry.at(3).whole(), entry.at(4).whole(),
                          entry.at(5).whole()});
    return prizes;
}

const EggPrize* drawPrize(const std::vector<EggPrize>& prizes) {
    int total = 0;
    for (const EggPrize& entry : prizes) total += entry.weight;
    int roll = rng().between(1, std::max(total, 1));
    for (const EggPrize& entry : prizes) {
        if ((roll -= entry.weight) <= 0) return &entry;
    }
    return &prizes.back();
}

/// The first prize that can be critical, or the last.
const EggPrize* luckyPrize(const std::vector<EggPrize>& prizes) {
    const auto found = std::ranges::find_if(prizes, [](const EggPrize& entry) { return entry.critical > 0; });
    return found != prizes.end() ? &*found : &prizes.back();
}

bool stepReached(Role& role, const HitEggRow& step) {
    return role.state<Recharged>().diamonds >= step.money_zs;
}

int hammersLeft(Role& role) {
    int earned = 0;
    for (const HitEggRow* step : conf().HitEgg->getMoneyData())
        if (stepReached(role, *step)) earned += step->hammer;
    return std::max(earned - role.state<EggHammers>().used, 0);
}

HitEggInfoReply sendEgg(Role& role, const HitEggInfoRequest&) {
    const int64_t left = activityTimeLeft(role, activity_id::hitEgg);
    require(left > 0);
    HitEggInfoReply reply{.zdCount = hammersLeft(role),
                          .lastTime = int32_t(left),
                          .sumMoneyZs = role.state<Recharged>().diamonds};
    for (const HitEggRow* step : conf().HitEgg->getMoneyData())
        reply.awards[step->id] = stepReached(role, *step);
    return reply;
}

HitEggReply strikeEgg(Role& role, const HitEggRequest& request) {
    constexpr int32_t noHammers = 21070026;
    require(activityOpen(role, activity_id::hitEgg), activityEnded);
    require(request.dztype == 1 || request.dztype == 10);
    require(hammersLeft(role) >= request.dztype, noHammers);
    const std::vector<EggPrize> prizes = eggPrizes();
    require(!prizes.empty());
    role.state<EggHammers>().used += request.dztype;
    const bool lucky = std::exchange(role.state<EggHammers>().critical, false);
    HitEggReply reply;
    for (int blow = 0; blow < request.dztype; ++blow) {
        const EggPrize* prize = lucky ? luckyPrize(prizes) : drawPrize(prizes);
        const bool critical = prize->critical > 0 && (lucky || rng().between(1, 100) <= prize->critical);
        const int amount =
            critical ? prize->amount + std::max(prize->amount * prize->bonus / 100, 1) : prize->amount;
        for (const RewardInfo& granted : role.grant(prize->mId, amount)) {
            reply.awards.push_back(granted);
            reply.bjs.push_back(critical ? prize->bonus : 0);
        }
    }
    reply.zdCount = hammersLeft(role);
    role.replyFirst();
    role.pushAgain(RICHRANKNUM);
    return reply;
}

// The praise ranks: the bots and the player, once it has recharged, hold the places by their recharges, the
// last place stays free until then, and the player praises each holder once a day for diamonds.

struct PraiseRanks {
    /// By ranking activity: the places praised today.
    std::map<int, std::vector<int>> praised;
    /// By ranking activity, then by place: the praises received.
    std::map<int, IntMap> received;
};
BOOST_DESCRIBE_STRUCT(PraiseRanks, (), (praised, received))

constexpr int praisePlaces = 6;
constexpr int botPlaces = praisePlaces - 1;

int praiseSetting(int rank, std::string_view name) {
    const ConfValue* value = rank == activity_id::richRank ? conf().ActiveVar->getValueByName(name)
                                                           : conf().OpenActVar->getValueByName(name);
    return value ? value->whole() : 0;
}

int dailyPraises(int rank) {
    return praiseSetting(rank, rank == activity_id::richRank ? "today_zan" : "open_act_qmth_dz");
}

int praisesLeft(Role& role, int rank) {
    return std::max(dailyPraises(rank) - int(role.today<PraiseRanks>().praised[rank].size()), 0);
}

struct PraiseHolder {
    std::string name;
    int sex = 0;
    int diamonds = 0;
};

/// Today's places, or yesterday's, by the holders' recharges.
std::vector<PraiseRankRow> praiseRows(Role& role, int rank, bool yesterday) {
    std::vector<PraiseHolder> holders;
    const std::span<Role> others = bots();
    const int firstBot = yesterday ? 1 : 0;
    for (int k = 0; k < botPlaces; ++k) {
        const Role& bot = others[size_t(firstBot + k) % others.size()];
        holders.push_back({bot.profile().name, bot.profile().sex, 60000 / (k + 1) + (yesterday ? 1200 : 0)});
    }
    if (const int own = role.state<Recharged>().diamonds; !yesterday && own > 0)
        holders.push_back({role.profile().name, role.profile().sex, own});
    std::ranges::stable_sort(holders, std::greater{}, &PraiseHolder::diamonds);
    holders.resize(std::min(holders.size(), size_t(praisePlaces)));

    std::vector<PraiseRankRow> rows;
    for (int place = 1; place <= praisePlaces; ++place) {
        if (place > std::ssize(holders)) {
            rows.push_back({.index = place});
            continue;
        }
        const PraiseHolder& holder = holders[size_t(place - 1)];
        rows.push_back(
            {.index = place,
             .roleName = holder.name,
             .roleSex = holder.sex,
             .dianZan = yesterday ? 40 - 6 * place : role.today<PraiseRanks>().received[rank][place],
             .czZs = holder.diamonds});
    }
    return rows;
}

template <class Reply>
Reply sendPraiseRank(Role& role, int rank) {
    const int64_t left = activityTimeLeft(role, rank);
    require(left > 0);
    return {.lastTime = int32_t(left),
            .todayTime = int32_t(std::min(dailyCountdown(), left)),
            .todayZan = praisesLeft(role, rank),
            .sumMoneyZs = role.state<Recharged>().diamonds,
            .qmthList = praiseRows(role, rank, false)};
}

template <class Reply>
Reply praisePlace(Role& role, int rank, int place) {
    constexpr int32_t noPraiseLeft = 21070025, praisedAlready = 21070028, levelTooLow = 21070029;
    require(activityOpen(role, rank), activityEnded);
    if (rank == activity_id::openPraise)
        require(role.level() >= praiseSetting(rank, "open_act_qmth_dz_level"), levelTooLow);
    require(place >= 1 && place <= praisePlaces &&
            !praiseRows(role, rank, false)[size_t(place - 1)].roleName.empty());
    require(praisesLeft(role, rank) > 0, noPraiseLeft);
    std::vector<int>& praised = role.today<PraiseRanks>().praised[rank];
    require(!std::ranges::count(praised, place), praisedAlready);
    praised.push_back(place);
    ++role.today<PraiseRanks>().received[rank][place];
    const ConfValue* award = rank == activity_id::richRank
                                 ? conf().ActiveVar->getValueByName("qmdz_dz_award_zs")
                                 : conf().OpenActVar->getValueByName("open_act_qmdz_dz_award");
    const int diamonds = award ? award->at(1).at(2).whole() : 0;
    role.grant(Currency::diamonds, diamonds);
    role.replyFirst();
    role.pushAgain(rank == activity_id::richRank ? RICHRANKNUM : OPEN_ACT_PRAISE);
    return {
        .todayZan = praisesLeft(role, rank), .awardZs = diamonds, .qmthList = praiseRows(role, rank, false)};
}

RichRankReply sendRichRank(Role& role, const RichRankRequest&) {
    return sendPraiseRank<RichRankReply>(role, activity_id::richRank);
}

RichRankPraiseReply praiseInRichRank(Role& role, const RichRankPraiseRequest& request) {
    return praisePlace<RichRankPraiseReply>(role, activity_id::richRank, request.index);
}

OpenPraiseRankReply sendOpenPraiseRank(Role& role, const OpenPraiseRankRequest&) {
    return sendPraiseRank<OpenPraiseRankReply>(role, activity_id::openPraise);
}

OpenPraiseReply praiseInOpenRank(Role& role, const OpenPraiseRequest& request) {
    return praisePlace<OpenPraiseReply>(role, activity_id::openPraise, request.index);
}

YesterdayRankReply sendYesterdayRank(Role& role, const YesterdayRankRequest&) {
    require(activityOpen(role, activity_id::openPraise));
    std::vector<PraiseRankRow> rows = praiseRows(role, activity_id::openPraise, true);
    std::ranges::reverse(rows);
    return {.preList = rows};
}

// The badges.

void countBadges(Role& role) {
    const bool spending = activityOpen(role, activity_id::spendGifts);
    const IntMap spendSigns = spending ? spendTierStates(role) : IntMap{};
    role.setProperty(READND_XFHL_REDP,
                     int(std::ranges::count(spendSigns | std::views::values, spend_tier::claimable)));
    const IntMap giftSigns = activityOpen(role, activity_id::updateGift) ? updateGiftStates(role) : IntMap{};
    role.setProperty(UPDATE_GIFT_RP,
                     int(std::ranges::count(giftSigns | std::views::values, update_gift::claimable)));
    for (const int kind : {0, 1}) {
        const bool praising = activityTimeLeft(role, rankingActivity(kind)) > secondsADay;
        const int left = praising ? std::max(praiseLimit() - role.state<RankingPraises>().made[kind], 0) : 0;
        role.setProperty(kind == 0 ? RANK_LEVEL : RANK_POWER, left);
    }
    const bool praising = activityOpen(role, activity_id::richRank);
    setLimitedWork(role, activity_id::richRank, praising ? praisesLeft(role, activity_id::richRank) : 0);
    setLimitedWork(role, activity_id::hitEgg,
                   activityOpen(role, activity_id::hitEgg) ? hammersLeft(role) : 0);
    role.setProperty(OPEN_ACT_PRAISE, activityOpen(role, activity_id::openPraise)
                                          ? praisesLeft(role, activity_id::openPraise)
                                          : 0);
}

void countEvent(Role& role, Event event, int times) {
    if (event == Event::spendDiamonds) role.today<SpentToday>().diamonds += times;
    if (event == Event::recharge) role.state<Recharged>().diamonds += times * diamondsAYuan;
}

/// egg critical: the next strike's prizes are critical.
void makeEggCritical(const Command& line) {
    require(line.word(1) == "critical");
    line.role().state<EggHammers>().critical = true;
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
    rules.on(sendLimitedPalace);
    rules.on(buyInLimitedPalace);
    rules.on(sendOpenPalace);
    rules.on(buyInOpenPalace);
    rules.on(sendGuildRank);
    rules.on(sendEgg);
    rules.on(strikeEgg);
    rules.on(sendRichRank);
    rules.on(praiseInRichRank);
    rules.on(sendOpenPraiseRank);
    rules.on(praiseInOpenRank);
    rules.on(sendYesterdayRank);
    rules.onEvent.add(countEvent);
    rules.onChange.add(countBadges);
    rules.command("spent DIAMONDS", setSpentToday);
    rules.command("egg critical", makeEggCritical);
}

}  // namespace gb::dev
