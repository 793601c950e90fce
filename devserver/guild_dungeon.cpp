/*
 * Answers the requests about a guild's shared stage. The stage, its hit points and the damage list
 * sit in `Guild`, where every member's fights meet, while a member's own fights, purchases and
 * claims sit in his role state. A fight wears the hit points down and moves the stage on at zero.
 * Boxes and chapter rewards are not stored as owed: they are worked out on each request from how
 * far the stage has come, less what the member has claimed. The red points come from the same
 * helpers, so they agree with what a claim would accept.
 */
#include <algorithm>
#include <ranges>

#include "conf/buy_price.h"
#include "conf/guild/guild.h"
#include "conf/registry.h"
#include "devserver/battle/battle.h"
#include "devserver/guild.h"
#include "devserver/rules.h"
#include "message/battle.h"

// The guild dungeon: the stage that the whole guild attacks, the member's daily fights, the boxes of the
// stages that he fought, the chapters' rewards and the two rankings.

namespace gb::dev {
namespace {

constexpr int fightsADay = 5;
constexpr int purchasesADay = 5;
constexpr int rankingPage = 10;
constexpr int dungeonRankingSize = 20;
// A fallen stage is followed by one with this many. `Guild::stageHp` starts from its own literal
// 100, so the two must be changed together.
constexpr int fullHp = 100;
/// Each stage's monsters are this much stronger than the last one's.
constexpr int64_t firstStagePower = 30'000, powerPerStage = 12'000;
/// Property ids of the red points.
constexpr int dungeonPoint = 40707, chapterRewardPoint = 40708, chapterJustCleared = 40743;

/// The member's part in the dungeon of the guild that he is in now.
struct GuildDungeonPart {
    // Tells which guild the lists below refer to; `partOf` compares it and drops them when it
    // differs.
    Id64 guild;
    /// The stages that he has fought; once they fall their boxes are his.
    std::vector<int> fought;
    std::vector<int> boxesClaimed;
    std::vector<int> chaptersClaimed;
};
// Boost.Describe sees only the members named here, so a new field must be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(GuildDungeonPart, (), (guild, fought, boxesClaimed, chaptersClaimed))

struct GuildDungeonDay {
    // Both counters only rise; what is left is worked out in `fightsLeft`, where a purchase adds
    // one fight.
    int fights = 0;
    int bought = 0;
};
BOOST_DESCRIBE_STRUCT(GuildDungeonDay, (), (fights, bought))

bool holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Keeps the list free of duplicates, so fighting the same stage five times still records it once.
void note(std::vector<int>& list, int value) {
    if (!holds(list, value)) list.push_back(value);
}

// Starts an empty record when the stored one belongs to another guild, so stages fought elsewhere
// earn no boxes here. Reach the state through this function, not through `role.state`, or the old
// guild's lists would be read.
GuildDungeonPart& partOf(Role& role, const Guild& guild) {
    GuildDungeonPart& part = role.state<GuildDungeonPart>();
    if (part.guild != guild.id) part = {.guild = guild.id};
    return part;
}

// Integer division gives one more purchase for every three vip levels: vip 7 gives 5 + 7 / 3 = 7.
int maxPurchases(const Role& role) {
    return purchasesADay + role.vip() / 3;
}

// With two fights bought and six fought, 5 + 2 - 6 leaves 1.
int fightsLeft(Role& role) {
    const GuildDungeonDay& day = role.today<GuildDungeonDay>();
    return std::max(0, fightsADay + day.bought - day.fights);
}

IntMap claimableBoxes(Role& role, const Guild& guild) {
    GuildDungeonPart& part = partOf(role, guild);
    IntMap boxes;
    for (const int stage : part.fought) {
        // Stage ids rise as the guild advances, so a smaller id means a fallen stage. The current
        // stage stays out, however often he fought it.
        if (stage < guild.stage && !holds(part.boxesClaimed, stage)) boxes[stage] = 1;
    }
    return boxes;
}

/// Cleared chapters: 1 while the member may claim the reward, 2 once he has.
IntMap chapterRewards(Role& role, const Guild& guild) {
    const GuildDungeonPart& part = partOf(role, guild);
    IntMap rewards;
    for (const GuildChapterRow& chapter : conf().guild->getGuildFbAll()) {
        // Needs the table in ascending id order, since the first chapter not yet cleared ends the
        // loop. The guild's present chapter is left out too. Having fought in a chapter is not
        // asked for here, unlike for the boxes.
        if (chapter.id >= guild_fb::chapterOfStage(guild.stage)) break;
        rewards[chapter.id] =
            holds(part.chaptersClaimed, chapter.id) ? chapter_reward::claimed : chapter_reward::claimable;
    }
    return rewards;
}

GuildDungeonRecord record(Role& role, const Guild& guild) {
    const int purchases = maxPurchases(role);
    return {.fbId = guild.stage,
            .fbCount = fightsLeft(role),
            .canBuyCount = std::max(0, purchases - role.today<GuildDungeonDay>().bought),
            .maxBuyCount = purchases,
            .currHp = guild.stageHp,
            .maxHp = fullHp,
            .gkAwards = claimableBoxes(role, guild)};
}

/// The stage after this one: the next of its chapter, or the first of the next chapter.
int nextStage(int stageId) {
    const int chapter = guild_fb::chapterOfStage(stageId);
    if (guild_fb::stageNumber(stageId) < guild_fb::stagesPerChapter) return stageId + 1;
    return guild_fb::stageId(chapter + 1, 1);
}

// Counts stages through all chapters, so the strength keeps climbing across a chapter's end. The
// first stage of chapter 1 has ordinal 1 and 30'000, the second 42'000.
int64_t powerOf(int stageId) {
    const int chapter = guild_fb::chapterOfStage(stageId) % guild_fb::chapterBase;
    const int ordinal = (chapter - 1) * guild_fb::stagesPerChapter + guild_fb::stageNumber(stageId);
    return firstStagePower + powerPerStage * (ordinal - 1);
}

// Adds a zeroed entry at a member's first blow. The reference points into `guild.damage`, so it
// must not be kept over another call that may add an entry.
GuildDamage& damageOf(Guild& guild, Id64 roleId) {
    const auto found = std::ranges::find(guild.damage, roleId, &GuildDamage::roleId);
    if (found != guild.damage.end()) return *found;
    return guild.damage.emplace_back(GuildDamage{.roleId = roleId});
}

GuildDungeonReply dungeon(Role& role, const GuildDungeonRequest&) {
    return {.record = record(role, guilds::of(role))};
}

GuildFightReply fightStage(Role& role, const GuildFightRequest& request) {
    Guild& guild = guilds::of(role);
    require(guild.level >= 2, status::illegal);
    // Another member may have felled the stage since the client last looked; the fight is then
    // refused instead of landing on the next stage.
    require(request.fId == guild.stage, battle_status::guildStageOver);
    const GuildFubenRow& stage =
        required(conf().guild->getGuildFb(guild.stage), battle_status::guildStageOver);
    const GuildChapterRow& chapter =
        required(conf().guild->getGuildChapter(guild_fb::chapterOfStage(guild.stage)));
    require(fightsLeft(role) > 0, guild_status::noFightsLeft);
    // Counted before the battle, so a lost one uses up a fight too.
    ++role.today<GuildDungeonDay>().fights;
    // Must come before the stage can advance below, so that whoever strikes the last blow also
    // gets the fallen stage's box.
    note(partOf(role, guild).fought, guild.stage);

    FightReport report = fight(role, monsters(stage.army, powerOf(guild.stage)));
    // A lost battle still wears the stage down, only less. Three won ones fell a full stage even
    // at the lowest blow, 3 * 34 = 102.
    const int blow = report.won() ? rng().between(34, 60) : rng().between(6, 16);
    guild.stageHp = std::max(0, guild.stageHp - blow);
    const bool fell = guild.stageHp == 0;
    // The reply's win means that the stage fell, not that the battle was won; the blow has been
    // chosen from the battle's own result by now.
    report.win = fell ? 1 : 0;
    // Uses the power of the stage just attacked, so it has to precede the advance. A blow of 40 on
    // 30'000 gives 120'000 plus up to 999. The 64-bit factor keeps the product from overflowing an
    // int.
    const int64_t damage = int64_t{blow} * powerOf(guild.stage) / 10 + rng().between(0, 999);
    GuildDamage& mine = damageOf(guild, role.profile().id);
    mine.damage += damage;
    ++mine.fightsToday;
    role.grant(Currency::contribution, chapter.money_gx);
    if (GuildMemberState* self = guilds::member(guild, role.profile().id)) {
        self->todayPoint += chapter.money_gx;
        self->totalPoint += chapter.money_gx;
    }
    guilds::addNews(guild, guilds::News::attacked, {role.profile().name, damage});
    if (fell) {
        const int before = guild_fb::chapterOfStage(guild.stage);
        guild.stage = nextStage(guild.stage);
        guild.stageHp = fullHp;
        if (guild_fb::chapterOfStage(guild.stage) != before) {
            // Set only for the member whose blow cleared the chapter, with the full chapter id;
            // the news line takes the number without its base.
            role.setProperty(chapterJustCleared, before);
            guilds::addNews(guild, guilds::News::cleared, {before % guild_fb::chapterBase});
        }
    }
    // Stage and hit points are read after the advance: when the stage fell, the reply names the
    // next one at full hit points.
    return {.fightReport = std::move(report),
            .fId = guild.stage,
            .maxHp = fullHp,
            .currHp = guild.stageHp,
            .hitStr = std::to_string(damage),
            .guildPoint = chapter.money_gx};
}

GuildStageBoxReply claimBox(Role& role, const GuildStageBoxRequest& request) {
    Guild& guild = guilds::of(role);
    // One test refuses a stage that he never fought, one still standing and a box already taken.
    require(claimableBoxes(role, guild).contains(request.fbId), guild_status::notClaimable);
    const GuildFubenRow& stage = required(conf().guild->getGuildFb(request.fbId), guild_status::notClaimable);
    note(partOf(role, guild).boxesClaimed, request.fbId);
    for (const WeightedReward& award : stage.awards) role.grant(award.id, award.amount);
    return {.fbId = request.fbId};
}

GuildBuyFightReply buyFight(Role& role, const GuildBuyFightRequest&) {
    GuildDungeonDay& day = role.today<GuildDungeonDay>();
    require(day.bought < maxPurchases(role), status::purchaseLimit);
    // Priced by the number of the purchase being made, so the day's first asks for price 1.
    role.spend(Currency::diamonds, conf().buyprice->getGuildFBPrice(day.bought + 1));
    ++day.bought;
    return {.canBuyCount = maxPurchases(role) - day.bought, .fbCount = fightsLeft(role)};
}

GuildChapterRewardsReply rewards(Role& role, const GuildChapterRewardsRequest&) {
    return {.fbAwards = chapterRewards(role, guilds::of(role))};
}

GuildChapterClaimReply claimChapter(Role& role, const GuildChapterClaimRequest& request) {
    Guild& guild = guilds::of(role);
    // Claimed, uncleared and unknown chapters all fail the check below, the last two by being
    // absent from the map.
    const IntMap states = chapterRewards(role, guild);
    const auto state = states.find(request.cId);
    require(state != states.end() && state->second == chapter_reward::claimable, guild_status::notClaimable);
    const GuildChapterRow& chapter = required(conf().guild->getGuildChapter(request.cId));
    note(partOf(role, guild).chaptersClaimed, request.cId);
    return {.items = role.grant(chapter.award), .cId = request.cId};
}

GuildBattleLogReply battleLog(Role& role, const GuildBattleLogRequest&) {
    Guild& guild = guilds::of(role);
    std::vector<GuildDamage> ranked = guild.damage;
    // Works on the copy: a member who left drops out of the ranking, but his entry stays in the
    // guild. It also guarantees that the member lookup in the loop finds someone.
    std::erase_if(ranked, [&](const GuildDamage& entry) { return !guilds::member(guild, entry.roleId); });
    std::ranges::stable_sort(ranked, std::greater{}, &GuildDamage::damage);
    GuildBattleLogReply reply;
    for (const GuildDamage& entry : ranked) {
        const GuildMemberState& member = *guilds::member(guild, entry.roleId);
        const Role* other = guilds::roleOf(entry.roleId);
        // The list's size before the push gives the rank, so the first entry gets 1. Members
        // without a role are shown from the figures stored in the guild.
        reply.hitRankList.push_back({.rank = static_cast<int32_t>(reply.hitRankList.size()) + 1,
                                     .roleId = entry.roleId,
                                     .roleIcon = other ? other->property(Role::headCode) : member.head,
                                     .roleName = other ? other->profile().name : member.name,
                                     .todayCount = entry.fightsToday,
                                     .hitStr = std::to_string(entry.damage),
                                     .vipLevel = other ? other->vip() : member.vip});
    }
    return reply;
}

// Prefers the role's current name to the one stored with the member, and gives an empty name when
// nobody holds the leader's job.
std::string leaderOf(const Guild& guild) {
    const auto leader = std::ranges::find(guild.members, guild_job::leader, &GuildMemberState::job);
    if (leader == guild.members.end()) return "";
    const Role* role = guilds::roleOf(leader->roleId);
    return role ? role->profile().name : leader->name;
}

/// The guilds by level and experience, or by how far they have come in the dungeon.
std::vector<const Guild*> rankedGuilds(bool byDungeon) {
    std::vector<const Guild*> ranked;
    for (const Guild& guild : guilds::all()) ranked.push_back(&guild);
    // The hit points are negated because fewer left means further along: on the same stage, 40
    // left (-40) ranks above 70 left (-70). Ties keep the order of `guilds::all()`. The pointers
    // refer into that vector, so they must not outlive a change to it.
    std::ranges::stable_sort(ranked, std::greater{}, [byDungeon](const Guild* guild) {
        return byDungeon ? std::pair(guild->stage, -guild->stageHp) : std::pair(guild->level, guild->exp);
    });
    return ranked;
}

// Places count from 1; 0 means that the guild is not in the list.
int placeOf(const std::vector<const Guild*>& ranked, Id64 id) {
    const auto found = std::ranges::find(ranked, id, &Guild::id);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

GuildRankingReply ranking(Role& role, const GuildRankingRequest& request) {
    const Guild& own = guilds::of(role);
    const std::vector<const Guild*> ranked = rankedGuilds(false);
    // Pages count from 1. The check keeps the subtraction below from going negative before it
    // becomes a `size_t`.
    require(request.pageIndex >= 1);
    GuildRankingReply reply{
        .selfRank = placeOf(ranked, own.id),
        .pageMax = std::max<int>(1, (static_cast<int>(ranked.size()) + rankingPage - 1) / rankingPage)};
    for (size_t place = size_t(request.pageIndex - 1) * rankingPage;
         place < ranked.size() && place < size_t(request.pageIndex) * rankingPage; ++place) {
        const Guild& guild = *ranked[place];
        reply.rankInfos.push_back({.rank = static_cast<int32_t>(place) + 1,
                                   .guildId = guild.id,
                                   .guildIcon = guild.icon,
                                   .guildLevel = guild.level,
                                   .adminName = leaderOf(guild),
                                   .guildName = guild.name,
                                   .guildCount = static_cast<int32_t>(guild.members.size()),
                                   .guildFbId = guild.stage});
    }
    return reply;
}

GuildDungeonRankingReply dungeonRanking(Role& role, const GuildDungeonRankingRequest&) {
    const Guild& own = guilds::of(role);
    const std::vector<const Guild*> ranked = rankedGuilds(true);
    GuildDungeonRankingReply reply{.selfRank = placeOf(ranked, own.id)};
    for (size_t place = 0; place < ranked.size() && place < dungeonRankingSize; ++place) {
        const Guild& guild = *ranked[place];
        const int rank = static_cast<int>(place) + 1;
        // Places beyond the rewarded ones are listed with an award of 0, as is a place without a
        // row.
        const GuildRankAwardRow* award =
            rank <= guild_fb::rewardedPlaces ? conf().guild->getRankReward(rank) : nullptr;
        reply.rankInfos.push_back({.rank = rank,
                                   .guildIcon = guild.icon,
                                   .guildLevel = guild.level,
                                   .adminName = leaderOf(guild),
                                   .guildName = guild.name,
                                   .awardZs = award ? award->money_zs : 0,
                                   .guildFbId = guild.stage});
    }
    return reply;
}

/// The dots of the dungeon and of the chapters' rewards.
void showDungeon(Role& role) {
    // Uses `find` instead of `of`, because this runs on changes of roles that have no guild, and
    // those must not be refused.
    Guild* guild = guilds::find(role.profile().guildId);
    if (!guild || !guilds::member(*guild, role.profile().id)) return;
    const bool boxes = !claimableBoxes(role, *guild).empty();
    role.setProperty(dungeonPoint, fightsLeft(role) > 0 || boxes ? 1 : 0);
    const IntMap chapters = chapterRewards(role, *guild);
    // Holds the number of chapters waiting to be claimed, where the dungeon's point is just 0 or
    // 1.
    role.setProperty(chapterRewardPoint,
                     static_cast<int>(std::ranges::count(chapters | std::views::values,
                                                         int32_t{chapter_reward::claimable})));
}

void newDay(Role& role) {
    if (Guild* guild = guilds::find(role.profile().guildId)) {
        // Feeds the count shown in the battle log; the fights left come from `GuildDungeonDay`.
        // The damage total carries on.
        for (GuildDamage& entry : guild->damage) entry.fightsToday = 0;
    }
}

}  // namespace

// The handlers have internal linkage, so one that is not registered here cannot be reached.
void installGuildDungeon(Rules& rules) {
    rules.on(dungeon);
    rules.on(fightStage);
    rules.on(claimBox);
    rules.on(buyFight);
    rules.on(rewards);
    rules.on(claimChapter);
    rules.on(battleLog);
    rules.on(ranking);
    rules.on(dungeonRanking);
    rules.onChange.add(showDungeon);
    rules.onNewDay.add(newDay);
}

}  // namespace gb::dev
