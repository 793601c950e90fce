/*
 * Shows several rankings and takes the player's praises for the places in them. The level, power
 * and praise ranks are rebuilt from the bots and the player on each request, so the order is never
 * stored, only the praises. RankingPraises lives in the role's lasting state, and PraiseRanks in
 * its state for the day. A praise handler checks the activity, the place and the praises left
 * before it records the praise and grants diamonds. countBadges then turns the praises left into
 * badge numbers, using the same limits.
 */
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
#include "message/login.h"
#include "message/rich_rank.h"

// The ranking activities: the level and power rankings, the guild competition and the praise ranks.

namespace gb::dev {
namespace {

using namespace property_index;

// The level and power rankings: the bots and the player, by level or by power.

struct RankingPraises {
    /// By kind: the praises made.
    std::map<int, int> made;
    /// By kind, then by place: the praises received.
    std::map<int, IntMap> received;
};
BOOST_DESCRIBE_STRUCT(RankingPraises, (), (made, received))

constexpr int rankedPlaces = 6;

// Only 0 and 1 are kinds. Any other number would pass as the power ranking here and in
// rankingValue, so the handlers check the requested type before they call either.
int rankingActivity(int kind) {
    return kind == 0 ? activity_id::levelRanking : activity_id::powerRanking;
}

int64_t rankingValue(Role& role, int kind) {
    return kind == 0 ? role.level() : role.property(POWER);
}

// The player goes in ahead of the bots and the sort is stable, so on equal values the player takes
// the better place. Pointers are sorted so that no role is copied or moved. With fewer than five
// bots the list is simply shorter than six rows.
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
    // Reading through operator[] adds an empty entry for a kind that has not been praised yet, so
    // the reply shows 0 praises and an empty map. This is why the state is taken by a mutable
    // reference.
    RankingPraises& praises = role.state<RankingPraises>();
    return {.remainTime = int32_t(left),
            .clearingTime = now() + left,
            .rankList = rankingOf(role, request.type),
            .praiseCount = praises.made[request.type],
            .totalPraiseMap = praises.received[request.type]};
}

// All checks come before the first change, so a refused praise costs nothing. Praises are counted
// by place and not by name: when the order shifts, a total stays with the place and passes to
// whoever holds it next.
ActivityRankPraiseReply praiseRanked(Role& role, const ActivityRankPraiseRequest& request) {
    constexpr int32_t noPraiseLeft = 21070025, settling = 21070028;
    require(request.type == 0 || request.type == 1);
    const int64_t left = activityTimeLeft(role, rankingActivity(request.type));
    // Praising stops once a day or less is left, although sendRanking still shows the ranking
    // until the end.
    require(left > secondsADay, settling);
    // Places count from 1. The ranking is built again to learn how many rows there really are, as
    // few bots make it shorter than six.
    require(request.index >= 1 && request.index <= int(rankingOf(role, request.type).size()));
    RankingPraises& praises = role.state<RankingPraises>();
    // A reference into the map, so the increment below is stored and the reply returns the new
    // count.
    int& made = praises.made[request.type];
    require(made < praiseLimit(), noPraiseLeft);
    ++made;
    ++praises.received[request.type][request.index];
    role.grant(Currency::diamonds, conf().Sys->getValue("act_level_rank_praise_get_diamond").whole());
    return {.praiseCount = made, .totalPraiseMap = praises.received[request.type]};
}
// The guild competition: made-up guilds.

struct RivalGuild {
    std::string_view name;
    int level;
    std::string_view leader;
    int stage;
    int power;
};

// The rank sent to the client is the position in this table, not a sort by power. Rows therefore
// have to stay in descending order of power, and a new guild belongs at the spot its power gives
// it.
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
// The bots leave one place over, so the list has an empty last row until the player's own recharge
// fills it.
constexpr int botPlaces = praisePlaces - 1;

// The rich rank reads its settings from one table and every other rank from the other. A setting
// that is not found counts as 0, which for the daily praises means that none can be made.
int praiseSetting(int rank, std::string_view name) {
    const ConfValue* value = rank == activity_id::richRank ? conf().ActiveVar->getValueByName(name)
                                                           : conf().OpenActVar->getValueByName(name);
    return value ? value->whole() : 0;
}

int dailyPraises(int rank) {
    return praiseSetting(rank, rank == activity_id::richRank ? "today_zan" : "open_act_qmth_dz");
}

// Held at 0 in case the configured number drops below the praises already made today.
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
    // Yesterday's list starts one bot further on, so the same bots do not hold the same places on
    // both days.
    const int firstBot = yesterday ? 1 : 0;
    for (int k = 0; k < botPlaces; ++k) {
        // The remainder wraps around when there are fewer than five bots, so a bot may then hold
        // several places. At least one bot has to exist, or this would divide by zero.
        const Role& bot = others[size_t(firstBot + k) % others.size()];
        // The amounts fall with k: 60000, 30000, 20000, 15000 and 12000 today, and 1200 more on
        // each for yesterday.
        holders.push_back({bot.profile().name, bot.profile().sex, 60000 / (k + 1) + (yesterday ? 1200 : 0)});
    }
    // The player takes part only in today's list and only with a recharge above 0. With 25000 it
    // lands third, between 30000 and 20000. Added last before a stable sort, it comes after a bot
    // with the same amount.
    if (const int own = rechargedDiamonds(role); !yesterday && own > 0)
        holders.push_back({role.profile().name, role.profile().sex, own});
    std::ranges::stable_sort(holders, std::greater{}, &PraiseHolder::diamonds);
    holders.resize(std::min(holders.size(), size_t(praisePlaces)));

    std::vector<PraiseRankRow> rows;
    for (int place = 1; place <= praisePlaces; ++place) {
        // A place without a holder still gets a row, with its index and an empty name. The reply
        // thus has six rows in every case, and praisePlace recognises a free place by that empty
        // name.
        if (place > std::ssize(holders)) {
            rows.push_back({.index = place});
            continue;
        }
        const PraiseHolder& holder = holders[size_t(place - 1)];
        // Yesterday's praises are made up from the place: 34 for the first, 28 for the second,
        // down to 10 for the fifth. Today's are the ones the player really gave.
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
    // The daily countdown is cut to the time left, so on the last day it does not run past the end
    // of the activity.
    return {.lastTime = int32_t(left),
            .todayTime = int32_t(std::min(dailyCountdown(), left)),
            .todayZan = praisesLeft(role, rank),
            .sumMoneyZs = rechargedDiamonds(role),
            .qmthList = praiseRows(role, rank, false)};
}

template <class Reply>
Reply praisePlace(Role& role, int rank, int place) {
    constexpr int32_t noPraiseLeft = 21070025, praisedAlready = 21070028, levelTooLow = 21070029;
    require(activityOpen(role, rank), activityEnded);
    // The minimum level holds for the open praise rank alone; the rich rank has none.
    if (rank == activity_id::openPraise)
        require(role.level() >= praiseSetting(rank, "open_act_qmth_dz_level"), levelTooLow);
    // The range test has to come first, as it guards the index into the rows. A free place cannot
    // be praised.
    require(place >= 1 && place <= praisePlaces &&
            !praiseRows(role, rank, false)[size_t(place - 1)].roleName.empty());
    require(praisesLeft(role, rank) > 0, noPraiseLeft);
    std::vector<int>& praised = role.today<PraiseRanks>().praised[rank];
    // Each place takes one praise a day. The check is by place, so a holder who moves to another
    // place can be praised there again.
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
    // The client gets yesterday's list from the last place to the first, so the empty sixth row
    // leads.
    std::ranges::reverse(rows);
    return {.preList = rows};
}

// The badges.

void countBadges(Role& role) {
    for (const int kind : {0, 1}) {
        // The same limit as in praiseRanked, so the badge goes out when praises stop being
        // accepted and not a day later.
        const bool praising = activityTimeLeft(role, rankingActivity(kind)) > secondsADay;
        const int left = praising ? std::max(praiseLimit() - role.state<RankingPraises>().made[kind], 0) : 0;
        role.setProperty(kind == 0 ? RANK_LEVEL : RANK_POWER, left);
    }
    const bool praising = activityOpen(role, activity_id::richRank);
    setLimitedWork(role, activity_id::richRank, praising ? praisesLeft(role, activity_id::richRank) : 0);
    role.setProperty(OPEN_ACT_PRAISE, activityOpen(role, activity_id::openPraise)
                                          ? praisesLeft(role, activity_id::openPraise)
                                          : 0);
}

}  // namespace

void installRanking(Rules& rules) {
    rules.on(sendRanking);
    rules.on(praiseRanked);
    rules.on(sendGuildRank);
    rules.on(sendRichRank);
    rules.on(praiseInRichRank);
    rules.on(sendOpenPraiseRank);
    rules.on(praiseInOpenRank);
    rules.on(sendYesterdayRank);
    rules.onChange.add(countBadges);
}

}  // namespace gb::dev
