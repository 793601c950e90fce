/*
 * Tests the guild cache from search and application to hall, members, shop and ranking, then the
 * guild tables and some view helpers. The hall record is the precondition for much of it: points,
 * level and head count live there, and points set before it arrives are ignored. Paged lists take
 * the page number as a separate argument and add only what is new, while a new search starts over.
 */
#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "conf/text.h"
#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "support/model_test.h"

namespace gb {
namespace {

using GuildState = ModelTest;

GuildSearchEntry guildNamed(uint32_t id, std::string name) {
    return {.guildId = {9, id}, .guildName = std::move(name)};
}

TEST_F(GuildState, PushesBeforeTheHallChangeNothing) {
    GulildCache& guild = *cache().Guild;
    guild.setGuildPoint(500);
    guild.setGuildLevel(3);
    EXPECT_EQ(guild.getGuildPoint(), 0);
    EXPECT_FALSE(guild.getGuildBaseInfo());

    guild.setGuildBaseInfo(
        {.guildName = "凌霄阁", .guildLevel = 2, .guildCount = 5, .job = guild_job::member});
    guild.setGuildPoint(500);
    guild.setGuildBaseGuildCount();
    // The reply overwrites the figures it carries, 500 points becoming 700, and leaves the name
    // alone because it has none to give.
    guild.updateBaseinfo(
        {.guildExp = 40, .guildPoint = 700, .guildLevel = 3, .guildCount = 9, .guildGonggao = "嗨"});
    EXPECT_EQ(guild.getGuildBaseInfo()->guildExp, 40);
    EXPECT_EQ(guild.getGuildPoint(), 700);
    EXPECT_EQ(guild.getGuildCount(), 9);
    EXPECT_EQ(guild.getGuildBaseInfo()->guildName, "凌霄阁");
}

TEST_F(GuildState, SearchPagesAddOnlyNewGuildsAndANewSearchForgetsApplications) {
    GulildCache& guild = *cache().Guild;
    guild.KeepSearch({.guildList = {guildNamed(1, "甲"), guildNamed(2, "乙")}, .maxPage = 3}, true, 1);
    guild.keepAdd({.guildId = {9, 1}, .isOk = 1});
    EXPECT_TRUE(guild.hasApplied(guild.getSearchData()[0]));

    // A page whose guilds are all listed still counts as received.
    guild.KeepSearch({.guildList = {guildNamed(2, "乙")}, .maxPage = 3}, false, 2);
    EXPECT_EQ(guild.getCurpage(), 2);
    guild.KeepSearch({.guildList = {guildNamed(3, "丙"), guildNamed(1, "甲")}, .maxPage = 3}, false, 3);
    ASSERT_EQ(guild.getSearchData().size(), 3u);
    EXPECT_EQ(guild.getSearchData()[2].guildName, "丙");
    EXPECT_EQ(guild.getCurpage(), 3);

    // Guild 1 is found again, but the true flag marks a new search, so the application kept for it
    // must be gone.
    guild.KeepSearch({.guildList = {guildNamed(1, "甲")}, .maxPage = 1}, true, 1);
    EXPECT_FALSE(guild.getAdd({9, 1}));
    EXPECT_FALSE(guild.hasApplied(guild.getSearchData()[0]));
    EXPECT_EQ(guild.getCurpage(), 1);
    EXPECT_EQ(guild.getMaxPage(), 1);
}

TEST_F(GuildState, MembersSetTheOfficeAndLeaveByIdOnly) {
    GulildCache& guild = *cache().Guild;
    guild.setGuildBaseInfo({.guildCount = 3, .job = guild_job::member});
    // The own id has to come from the player cache, since KeepMemberInfo finds the player's office
    // by matching it.
    const Id64 self = cache().Player->getRoleId();
    guild.KeepMemberInfo(
        {{.roleId = {9, 7}, .job = guild_job::leader}, {.roleId = self, .job = guild_job::vice}});
    EXPECT_EQ(guild.getSelfJob(), guild_job::vice);

    // The head count comes from the hall record, 3, not from the two listed members, and drops
    // only when the id is found.
    guild.removeMember({9, 99});
    EXPECT_EQ(guild.getGuildCount(), 3);
    guild.removeMember({9, 7});
    EXPECT_EQ(guild.getGuildCount(), 2);
    EXPECT_EQ(guild.getMemberInfo().size(), 1u);

    guild.keepShenhe({{.roleId = {9, 1}}, {.roleId = {9, 2}}});
    guild.delShenHe({9, 2}, guild_review::accept);
    EXPECT_EQ(guild.getShenhe().size(), 1u);
    // Refusing all empties the list even though id 5 is not in it.
    guild.delShenHe({9, 5}, guild_review::refuseAll);
    EXPECT_TRUE(guild.getShenhe().empty());
}

TEST_F(GuildState, RewardsRankingAndGoodsChangeOnlyWhatIsListed) {
    GulildCache& guild = *cache().Guild;
    guild.KeepFBReward({{5001, chapter_reward::claimable}});
    // 5002 was never listed, so the update must not add it to the map.
    guild.updateFBReward(5002);
    guild.updateFBReward(5001);
    EXPECT_EQ(guild.getFBreward(), (IntMap{{5001, chapter_reward::claimed}}));

    guild.KeepRankInfo({.rankInfos = {{.guildId = {9, 1}}}, .selfRank = 4, .pageMax = 2}, 1);
    // The second page repeats guild 1 and brings rank 9; the guild is not doubled, and the own
    // rank from page 1, 4, stays.
    guild.KeepRankInfo({.rankInfos = {{.guildId = {9, 1}}, {.guildId = {9, 2}}}, .selfRank = 9, .pageMax = 2},
                       2);
    EXPECT_EQ(guild.getRankInfoData().size(), 2u);
    EXPECT_EQ(guild.getRankmyself(), 4);
    EXPECT_EQ(guild.getCurRankpage(), 2);

    // An empty hall record is enough for money_gx to be kept as guild points; without one they
    // would stay 0.
    guild.setGuildBaseInfo({});
    guild.keepShopMsg(
        {.itemInfos = {{.index = 3, .propertys = {{goods_property::purchasesLeft, 5}}}}, .money_gx = 800});
    guild.setShopitemInfo(3, 4);
    EXPECT_EQ(guild.getShopList()[0].propertys[0].value, 4);
    EXPECT_EQ(guild.getGuildPoint(), 800);
}

TEST_F(GuildState, TablesAnswerByLevelChapterAndPrize) {
    const GuildConf& tables = *conf().guild;
    // Level 10 is the last: its row has a member limit but no experience towards a next level.
    // Level 11 has no row and is logged.
    EXPECT_FALSE(tables.getExp(10));
    EXPECT_EQ(tables.getLimitCount(10), 38);
    EXPECT_EQ(tables.getExp(1), 1710);
    EXPECT_FALSE(tables.getExp(11));
    EXPECT_TRUE(log_.logged("11"));
    const auto chests = tables.getReward(1);
    ASSERT_TRUE(chests);
    EXPECT_EQ(chests->size(), 4u);
    EXPECT_EQ(chests->begin()->first, 20);
    EXPECT_EQ(chests->rbegin()->first, 80);

    EXPECT_EQ(tables.getMaxChapterIdx(), 6);
    EXPECT_TRUE(tables.isForbiden(6));
    EXPECT_FALSE(tables.isForbiden(1) || tables.isForbiden(-3));
    EXPECT_EQ(tables.getGuildFb(500101)->model, 631500201);
    EXPECT_EQ(guildProgressText(500203), "第2章50%");
    EXPECT_EQ(guildProgressText(999901), "100%");

    EXPECT_EQ(tables.getAllTechList().size(), 20u);
    EXPECT_TRUE(tables.getTechList(1)->grand);
    EXPECT_EQ(tables.getTechZS(1), 30);
    EXPECT_EQ(tables.getTechZS(99), 135);
    EXPECT_EQ(tables.getTechTimes().max_reset, 4);
    EXPECT_EQ(tables.getMaxRecord(), 10);
    EXPECT_EQ(tables.shopRows().size(), 56u);
    EXPECT_FALSE(tables.getShopItem(6));
    EXPECT_EQ(tables.getRankReward(10)->money_zs, 90);
    EXPECT_EQ(tables.getQifuitem(3)->add_gongxian, 11250);
}

TEST_F(GuildState, LastOnlineRoundsUpMinutesAndToTheNearestHourOrDay) {
    Texts texts;
    const Current<Texts> currentTexts{texts};
    // Minutes round up, so 59 seconds are 1 and 3599 are 60. Hours and days go to the nearest:
    // 5399 seconds are just under 1.5 hours and give 1, 5400 give 2. Adding half a day to
    // INT32_MAX in a 32-bit int would overflow, so that case guards the top.
    for (const auto& [seconds, key, number] : {std::tuple{0, "GUILD_DEC_ONLINE_1", 0},
                                               {59, "HSUI_DESC23", 1},
                                               {3599, "HSUI_DESC23", 60},
                                               {3600, "HSUI_DESC24", 1},
                                               {5399, "HSUI_DESC24", 1},
                                               {5400, "HSUI_DESC24", 2},
                                               {86400, "HSUI_DESC25", 1},
                                               {INT32_MAX, "HSUI_DESC25", 24855}}) {
        EXPECT_EQ(lastOnlineText(seconds), number ? tr(key, number) : tr(key)) << seconds;
    }
}

TEST_F(GuildState, OrdersBreakTiesByTheirLaterKeys) {
    std::vector<GuildMember> members{
        {.roleId = {3, 0}, .job = 3, .power = 10, .totalPoint = 5, .lastTime = 60},
        {.roleId = {1, 0}, .job = 1, .power = 10, .totalPoint = 5, .lastTime = 0},
        {.roleId = {2, 0}, .job = 3, .power = 90, .totalPoint = 1, .lastTime = 0}};
    const auto highs = [&] {
        std::vector<uint32_t> order;
        for (const GuildMember& member : members) order.push_back(member.roleId.high);
        return order;
    };
    // Each sort works on the result of the one before, so an equal pair must be settled by later
    // keys and not by where it stood. Here 2 and 3 share job 3, and 2 has the higher power and the
    // smaller lastTime.
    GuildMemberView::sortBy(members, 1, GuildMemberView::membersTab);
    EXPECT_EQ(highs(), (std::vector<uint32_t>{1, 2, 3}));
    GuildMemberView::sortBy(members, 2, GuildMemberView::membersTab);
    EXPECT_EQ(highs(), (std::vector<uint32_t>{1, 3, 2}));
    GuildMemberView::sortBy(members, 3, GuildMemberView::membersTab);
    EXPECT_EQ(highs(), (std::vector<uint32_t>{2, 1, 3}));
}

TEST_F(GuildState, TheThresholdFieldBecomesAWholeNumberWithinTheWire) {
    // Halves round up, 12.5 to 13, and text that is no number gives 0, as do negatives. Fourteen
    // nines fit a double's range and are cut to INT32_MAX, whereas 1e400 is beyond it and gives 0.
    for (const auto& [typed, threshold] : {std::pair{"12.5", 13},
                                           {"12.4", 12},
                                           {"abc", 0},
                                           {"", 0},
                                           {" 300 ", 300},
                                           {"-5", 0},
                                           {"99999999999999", INT32_MAX},
                                           {"1e400", 0}}) {
        EXPECT_EQ(thresholdOf(typed), threshold) << typed;
    }
}

}  // namespace
}  // namespace gb
