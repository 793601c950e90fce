// The tournament's champion: who reigns, his likes, the payouts that he sets for the five days of his reign,
// and the champions before him.

#include <algorithm>

#include "conf/contest/lwds.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/contest.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "engine/base/clock.h"
#include "message/contest.h"
#include "message/mail.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int reignDays = 5;
constexpr int freePayout = 1;
constexpr int64_t daySeconds = 86'400;
/// The likes that a bot's reign has gathered before the player looks.
constexpr int botLikes = 1'286;
/// How many champions reigned before this one.
constexpr size_t earlierChampions = 4;

struct ChampionState {
    /// The role that reigns; empty for the strongest bot.
    Id64 championId;
    /// No tournament has ended yet.
    bool none = false;
    /// When the reign began, on the server's clock; 0 until the first look.
    int64_t crownedAt = 0;
    /// Day of the reign to the payout set for it, 0 while none is.
    std::map<int, int> payouts;
    int zanCount = botLikes;
};
BOOST_DESCRIBE_STRUCT(ChampionState, (), (championId, none, crownedAt, payouts, zanCount))

struct LikeToday {
    bool liked = false;
};
BOOST_DESCRIBE_STRUCT(LikeToday, (), (liked))

int64_t localDay(int64_t time) {
    return (time + wallClock().utcOffset(time)) / daySeconds;
}

/// A reign that nobody has looked at yet starts now; a bot's has its first payouts set.
ChampionState& reignOf(Role& role) {
    ChampionState& state = role.state<ChampionState>();
    if (state.crownedAt == 0) {
        state.crownedAt = wallClock().now();
        if (!state.championId) state.payouts = {{1, 2}};
    }
    return state;
}

Role* championOf(Role& role) {
    const ChampionState& state = reignOf(role);
    if (state.none) return nullptr;
    if (!state.championId) return bots().empty() ? nullptr : &bots().front();
    return state.championId == role.profile().id ? &role : findPlayer(state.championId);
}

/// The day of the reign, 1 to 5.
int currentDay(Role& role) {
    const ChampionState& state = reignOf(role);
    const int64_t passed = localDay(wallClock().now()) - localDay(state.crownedAt);
    return int(std::clamp<int64_t>(passed + 1, 1, reignDays));
}

/// Days gone by without a payout keep the free one.
std::map<int, int>& payoutsOf(Role& role) {
    std::map<int, int>& payouts = reignOf(role).payouts;
    const int today = currentDay(role);
    for (int day = 1; day <= reignDays; ++day) {
        int& payout = payouts[day];
        if (day < today && payout == 0) payout = freePayout;
    }
    return payouts;
}

/// The day that the next payout is for; past the reign's last when all are set.
int nextUnsetDay(Role& role) {
    int last = 0;
    for (const auto& [day, payout] : payoutsOf(role))
        if (payout != 0) last = std::max(last, day);
    return last + 1;
}

int todaysPayout(Role& role) {
    const int payout = payoutsOf(role)[currentDay(role)];
    return payout == 0 ? freePayout : payout;
}

bool reigns(Role& role) {
    return championOf(role) == &role;
}

ChampionReply champion(Role& role, const ChampionRequest&) {
    const Role& king = required(championOf(role), contest_status::noChampion);
    return {.roleId = king.profile().id,
            .roleIcon = king.property(Role::headCode),
            .roleName = king.profile().name,
            .zanCount = reignOf(role).zanCount,
            .zanType = todaysPayout(role),
            .isZan = role.today<LikeToday>().liked ? 1 : 0,
            .flag = reigns(role) ? 1 : 0};
}

LikeSettingsReply settings(Role& role, const LikeSettingsRequest&) {
    LikeSettingsReply reply{.currDay = currentDay(role)};
    for (const auto& [day, payout] : payoutsOf(role)) reply.awards[day] = payout;
    return reply;
}

LikeReply like(Role& role, const LikeRequest&) {
    require(championOf(role) != nullptr, contest_status::noChampion);
    bool& liked = role.today<LikeToday>().liked;
    require(!liked);
    liked = true;
    const int payout = todaysPayout(role);
    const LwdsWinnerRow& row = required(conf().Contest->getItemByIndex(payout));
    role.grant(Currency::gold, row.zan_jb);
    const int count = ++reignOf(role).zanCount;
    return {.isZan = 1, .zanCount = count, .zanType = payout};
}

SaveLikeReply setPayout(Role& role, const SaveLikeRequest& request) {
    require(reigns(role));
    const int day = nextUnsetDay(role);
    require(request.day == day && day <= reignDays);
    const LwdsWinnerRow& row = required(conf().Contest->getItemByIndex(request.zanType));
    role.spend(Currency::diamonds, row.cost);
    role.grant(row.reward);
    payoutsOf(role)[day] = request.zanType;
    return {.today = day, .zanType = request.zanType};
}

ContestRankEntry entryOf(const Role& player, int rank) {
    return {.rank = rank,
            .roleName = player.profile().name,
            .roleId = player.profile().id,
            .guildName = player.profile().guildName,
            .sex = player.property(Role::headCode)};
}

/// The reigning champion first, then those before him, who are the bots.
ContestRankReply ranks(Role& role, const ContestRankRequest&) {
    const Role* king = championOf(role);
    require(king != nullptr, contest_status::noChampion);
    ContestRankReply reply;
    reply.ranks.push_back(entryOf(*king, 1));
    for (const Role& bot : bots()) {
        if (reply.ranks.size() > earlierChampions) break;
        if (&bot != king) reply.ranks.push_back(entryOf(bot, int(reply.ranks.size()) + 1));
    }
    // Listed from the oldest reign, as the server keeps them.
    std::ranges::reverse(reply.ranks);
    return reply;
}

/// A like waits while there is a champion not liked today; a payout while the champion has a day to set.
void lightRedPoints(Role& role) {
    const bool known = championOf(role) != nullptr;
    role.setProperty(REAND_XUNSHOUWANG, known && !role.today<LikeToday>().liked ? 1 : 0);
    role.setProperty(REAND_XUNSHOUWANGSET, known && reigns(role) && nextUnsetDay(role) <= reignDays ? 1 : 0);
}

void crown(const Command& line) {
    Role& role = line.role();
    const std::string& who = line.word(1);
    require(who == "me" || who == "bot" || who == "none");
    ChampionState& state = role.state<ChampionState>();
    state = {.championId = who == "me" ? role.profile().id : Id64{}, .none = who == "none", .zanCount = 0};
    state.crownedAt = wallClock().now();
    role.today<LikeToday>().liked = false;
    if (who == "bot") state.zanCount = botLikes;
    if (who != "none") {
        deliverMail(role, {.mtype = mail_kind::contestResult,
                           .titleStr = "驯兽师大赛战报",
                           .contentStr = who == "me" ? "恭喜你夺得本届驯兽师大赛冠军，成为驯兽师之王！"
                                                     : "本届驯兽师大赛已经结束，快去看看驯兽师之王是谁吧！"});
    }
}

}  // namespace

std::optional<ContestUser> reigningChampion(Role& role) {
    const Role* king = championOf(role);
    if (!king) return std::nullopt;
    const RoleInfo info = king->info();
    return ContestUser{.index = 1, .roleName = info.roleName, .sex = info.sex, .roleId = info.roleId};
}

void installContestChampion(Rules& rules) {
    rules.on(champion);
    rules.on(settings);
    rules.on(like);
    rules.on(setPayout);
    rules.on(ranks);
    rules.onChange.add(lightRedPoints);
    rules.command("champion me|bot|none", crown);
}

}  // namespace gb::dev
