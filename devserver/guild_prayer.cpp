/*
 * Runs two guild features whose state is split between the shared Guild and the role's own day. A
 * prayer raises the guild's progress, count and lines and marks the day of the member who prayed.
 * claimable then weighs that shared progress against the member's own claimed chests, and the
 * record, the claim and the notice property all rely on its answer. The shop counts purchases by
 * role and day, so one member's buying leaves the limits of others alone.
 */
#include <algorithm>

#include "conf/guild/guild.h"
#include "conf/registry.h"
#include "devserver/chance.h"
#include "devserver/guild.h"
#include "devserver/rules.h"

// The guild's prayer, once a day and member, and the chests that the guild's progress opens; and the guild
// shop, whose goods the guild's level unlocks and the member's contribution pays for.

namespace gb::dev {
namespace {

constexpr int prayerPoint = 40706;
constexpr int goldKind = 1;
constexpr int mostLines = 5;
constexpr int goodsLeft = 40103, goodsState = 40105, goodsContribution = 40106, goodsDiamonds = 40107;

struct GuildPrayerDay {
    /// The kind prayed, 0 for none.
    int kind = 0;
    // Thresholds of the chests taken, not their positions, so a claim still counts if the guild
    // changes level and the new table has the same threshold.
    std::vector<int> chestsClaimed;
};
// Reflection sees only the members listed here, so a new field must be added to the list as well.
BOOST_DESCRIBE_STRUCT(GuildPrayerDay, (), (kind, chestsClaimed))

struct GuildShopDay {
    std::map<int, int> bought;
};
BOOST_DESCRIBE_STRUCT(GuildShopDay, (), (bought))

/// Most prayers gain what the table says; some twice or three times as much.
int crit() {
    // Rolls of 1 to 5 give three times, 6 to 20 twice and 21 to 100 once: chances of 5, 15 and 80
    // in a hundred.
    const int roll = rng().between(1, 100);
    return roll <= 5 ? 3 : roll <= 20 ? 2 : 1;
}

std::vector<int> thresholds(const Guild& guild) {
    std::vector<int> reached;
    // A level without a chest table yields no thresholds, and so nothing to claim.
    if (const auto chests = conf().guild->getReward(guild.level)) {
        for (const auto& [threshold, items] : *chests) reached.push_back(threshold);
    }
    return reached;
}

std::vector<int32_t> claimable(Role& role, const Guild& guild) {
    const GuildPrayerDay& day = role.today<GuildPrayerDay>();
    std::vector<int32_t> open;
    for (const int threshold : thresholds(guild)) {
        // With progress 40 and chests at 20, 40 and 60, of which 20 is taken, only 40 is open.
        if (threshold <= guild.prayerProgress && std::ranges::count(day.chestsClaimed, threshold) == 0)
            open.push_back(threshold);
    }
    return open;
}

GuildPrayerRecord prayerRecord(Role& role, const Guild& guild) {
    return {.guildName = guild.name,
            .guildLevel = guild.level,
            .guildExp = guild.exp,
            .guildPoint = role.balance(Currency::contribution),
            .qfJindu = guild.prayerProgress,
            .qfAwardId = guild.level,
            .qfRenshu = guild.prayers,
            .isQf = role.today<GuildPrayerDay>().kind,
            .qfAwards = claimable(role, guild),
            .qfInfos = guild.prayerLines};
}

GuildPrayerReply prayerState(Role& role, const GuildPrayerRequest&) {
    return {.record = prayerRecord(role, guilds::of(role))};
}

GuildPrayReply pray(Role& role, const GuildPrayRequest& request) {
    Guild& guild = guilds::of(role);
    const GonghuiQifuRow& kind = required(conf().guild->getQifuitem(request.qf));
    GuildPrayerDay& day = role.today<GuildPrayerDay>();
    require(day.kind == 0, guild_status::alreadyPrayed);
    // Payment comes before the day's mark and the gains, so a refusal here leaves the member free
    // to pray and the guild unchanged.
    role.spend(kind.type == goldKind ? Currency::gold : Currency::diamonds, kind.cost);
    day.kind = kind.id;
    // One roll serves both experience and contribution. Progress is added without it, so a
    // threefold prayer brings the chests no closer than a plain one.
    const int times = crit();
    guild.prayerProgress += kind.add_jingdu;
    ++guild.prayers;
    guilds::addExp(guild, kind.add_exp * times);
    role.grant(Currency::contribution, int64_t{kind.add_gongxian} * times);
    if (GuildMemberState* self = guilds::member(guild, role.profile().id)) {
        self->todayPoint += kind.add_gongxian * times;
        self->totalPoint += kind.add_gongxian * times;
    }
    const std::string line = fmt::format("{}虔诚祈福，公会进度+{}", role.profile().name, kind.add_jingdu);
    guild.prayerLines.insert(guild.prayerLines.begin(), line);
    // The newest line stands first, so cutting the tail drops the oldest.
    if (guild.prayerLines.size() > mostLines) guild.prayerLines.resize(mostLines);
    constexpr std::string_view kindNames[] = {"铜香祈福", "银香祈福", "金香祈福"};
    // Ids 1 to 3 become positions 0 to 2; the clamp keeps other ids inside the array, so 5 would
    // take the third name.
    const std::string_view kindName = kindNames[std::clamp(kind.id, 1, 3) - 1];
    guilds::addNews(
        guild, guilds::News::prayed,
        {role.profile().name, kindName, kind.add_jingdu, kind.add_exp * times, kind.add_gongxian * times});
    // isCrit carries the multiplier itself, 1 for a plain prayer, not a yes or no.
    return {.record = prayerRecord(role, guild), .isCrit = times, .base = guilds::baseFields(guild, role)};
}

GuildPrayerChestReply claimChest(Role& role, const GuildPrayerChestRequest& request) {
    Guild& guild = guilds::of(role);
    // This covers a threshold not reached, one already taken and one absent at the guild's present
    // level. It also shows that getReward has a table for that level, which the dereference below
    // needs.
    require(std::ranges::count(claimable(role, guild), request.qfKey) == 1, guild_status::nothingToClaim);
    const auto chests = conf().guild->getReward(guild.level);
    const auto chest = chests->find(request.qfKey);
    require(chest != chests->end(), guild_status::nothingToClaim);
    role.today<GuildPrayerDay>().chestsClaimed.push_back(request.qfKey);
    for (const PrayerChestItem& item : chest->second) role.grant(item.id, item.amount);
    return {};
}

GuildGoods goodsOf(Role& role, const Guild& guild, const GuildShopRow& row) {
    // Indexing adds a zero entry for goods not yet bought today; the floor keeps the number left
    // from going negative.
    const int left = std::max(0, row.buy_count - role.today<GuildShopDay>().bought[row.id]);
    return {.index = row.id,
            .mId = row.item_id,
            .propertys = {{goodsLeft, left},
                          {goodsState, guild.level >= row.guild_level ? 1 : 0},
                          {goodsContribution, row.money_gx},
                          {goodsDiamonds, row.money_zs.value_or(0)}}};
}

GuildShopReply shop(Role& role, const GuildShopRequest&) {
    const Guild& guild = guilds::of(role);
    GuildShopReply reply{.money_gx = role.balance(Currency::contribution)};
    for (const GuildShopRow& row : conf().guild->shopRows())
        reply.itemInfos.push_back(goodsOf(role, guild, row));
    return reply;
}

GuildBuyReply buy(Role& role, const GuildBuyRequest& request) {
    Guild& guild = guilds::of(role);
    const GuildShopRow& row = required(conf().guild->getShopItem(request.index));
    require(guild.level >= row.guild_level, status::illegal);
    // A reference into the map, so the addition after payment updates the day's count in place and
    // the reply shows the new remainder.
    int& bought = role.today<GuildShopDay>().bought[row.id];
    // The lower bound keeps zero and negative amounts away from the prices. With a limit of 5 and
    // 3 bought, 1 or 2 pass.
    require(request.amount >= 1 && request.amount <= row.buy_count - bought, status::purchaseLimit);
    role.spend(Currency::contribution, int64_t{row.money_gx} * request.amount, status::notEnoughContribution);
    if (row.money_zs.value_or(0) > 0) role.spend(Currency::diamonds, int64_t{*row.money_zs} * request.amount);
    bought += request.amount;
    role.grant(row.item_id, row.amount * request.amount);
    return {.index = row.id, .buyCount = row.buy_count - bought, .base = guilds::baseFields(guild, role)};
}

void showPrayer(Role& role) {
    Guild* guild = guilds::find(role.profile().guildId);
    // The guild id in the profile is not enough; the guild must also list the role as a member.
    if (!guild || !guilds::member(*guild, role.profile().id)) return;
    const bool due = role.today<GuildPrayerDay>().kind == 0 || !claimable(role, *guild).empty();
    role.setProperty(prayerPoint, due ? 1 : 0);
}

/// A new period of prayer begins.
void newDay(Role& role) {
    Guild* guild = guilds::find(role.profile().guildId);
    if (!guild) return;
    guild->prayerProgress = 0;
    guild->prayers = 0;
    guild->prayerLines.clear();
}

}  // namespace

void installGuildPrayer(Rules& rules) {
    rules.on(prayerState);
    rules.on(pray);
    rules.on(claimChest);
    rules.on(shop);
    rules.on(buy);
    rules.onChange.add(showPrayer);
    rules.onNewDay.add(newDay);
}

}  // namespace gb::dev
