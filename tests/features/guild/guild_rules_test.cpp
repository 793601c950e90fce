/*
 * Checks the calculations behind the guild screens: reward order, map and stage scrolling, ranking
 * rewards, prayer chests, tech prices and shop pages. The functions are called directly with small
 * inputs, without opening a view. Several take ids that carry a chapter in the first four digits
 * and a stage in the last two, so 500103 is stage 3 of chapter 5001.
 */
#include "conf/guild/guild.h"
#include "features/guild/guild_fb.h"
#include "features/guild/guild_fb_enter.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_science.h"
#include "features/guild/guild_shop_view.h"
#include "features/guild/guild_two_rank.h"
#include "support/model_test.h"

namespace gb {
namespace {

using GuildScreenRules = ModelTest;

// Reduces the entries to pairs of chapter and status, keeping their order, so one comparison
// covers both sorting and states.
std::vector<std::pair<int, int>> statesOf(const std::vector<ChapterRewardEntry>& entries) {
    std::vector<std::pair<int, int>> states;
    for (const ChapterRewardEntry& entry : entries) states.emplace_back(entry.cId, entry.status);
    return states;
}

TEST_F(GuildScreenRules, ChapterRewardsSortClaimableFirstAndLeaveOutTheEndMarker) {
    using enum chapter_reward::Value;
    EXPECT_EQ(
        statesOf(guild_rewards::entries({{5002, 1}}, 5003)),
        (std::vector<std::pair<int, int>>{
            {5002, claimable}, {5003, unreached}, {5004, unreached}, {5005, unreached}, {5001, claimed}}));
    // Without states, the chapters below the current one count as claimed; an odd state as claimed too.
    EXPECT_EQ(statesOf(guild_rewards::entries({}, 5004)),
              (std::vector<std::pair<int, int>>{
                  {5004, unreached}, {5005, unreached}, {5001, claimed}, {5002, claimed}, {5003, claimed}}));
    EXPECT_EQ(guild_rewards::entries({{5003, 7}}, 5004).back().cId, 5003);
}

TEST_F(GuildScreenRules, TheMapsGatesAndTheStageScreensScroll) {
    EXPECT_EQ(guild_map::gateHeight(1), 305);
    EXPECT_EQ(guild_map::firstChapterInView(0), 0);
    EXPECT_EQ(guild_map::firstChapterInView(126), 1);
    EXPECT_EQ(guild_map::firstChapterInView(1200), 3);
    // The map is at least as tall as its view; five chapters need 2105, more than the 900 in view.
    EXPECT_EQ(guild_map::mapHeight(1, 900), 900);
    EXPECT_EQ(guild_map::mapHeight(5, 900), 2105);

    EXPECT_EQ(guild_stages::progressOf(500103, 5001), 3);
    // 500201 already lies in chapter 5002, so 5001 counts as passed whatever the stage number.
    EXPECT_EQ(guild_stages::progressOf(500201, 5001), guild_stages::passed);
    // Stage 1 or a passed chapter opens at the bottom, and on a tall screen stage 4 at the top; the current
    // cell stands as high above the foot of a short view as of a tall one.
    EXPECT_EQ(guild_stages::scrollPercent(115 + 220 * 6, 830), 0);
    for (const float view : {520.f, 830.f}) {
        EXPECT_EQ(guild_stages::scrollPercent(115, view), 100);
        EXPECT_EQ(guild_stages::scrollPercent(200, view), 100);
        for (const float cell : {555.f, 115.f + 220 * 6}) {
            // How far content 1910 high can scroll in this view.
            const float range = 1910 - view;
            // 100 percent is the bottom, so this turns the percentage back into a distance from
            // the foot: 100 gives 0, and 0 gives the whole range.
            const float foot = range - range * guild_stages::scrollPercent(cell, view) / 100;
            // The cell should stand 200 above the foot unless the scroll runs out. Cell 555 gives
            // 355 in both views; cell 1435 would need 1235, but a view of 830 has only 1080.
            EXPECT_NEAR(foot, std::min(cell - 200, range), 0.01) << view << " " << cell;
        }
    }
}

TEST_F(GuildScreenRules, RankRewardsAndProgressTexts) {
    for (const auto& [rank, reward] : {std::pair{1, "500"}, {10, "90"}, {11, ""}, {0, "0"}})
        EXPECT_EQ(guild_ranking::ownReward(rank), reward) << rank;
    // Stage 3 reads 50% and stage 1 reads 0%, so the stage being played is not counted as done.
    EXPECT_EQ(guildProgressText(500103), "第1章50%");
    EXPECT_EQ(guildProgressText(500101), "第1章0%");
    EXPECT_EQ(guildProgressText(509901), "100%");
}

TEST_F(GuildScreenRules, PrayerChestsAreReachedAtTheirThreshold) {
    const GuildPrayerRecord record{.qfJindu = 40, .qfAwards = {40}};
    EXPECT_EQ(guild_prayer::chestStatus(40, record), GuildGetitem::claimable);
    // The chest at 20 is reached but not listed in qfAwards, which makes it claimed; the list
    // holds the chests still to collect.
    EXPECT_EQ(guild_prayer::chestStatus(20, record), GuildGetitem::claimed);
    EXPECT_EQ(guild_prayer::chestStatus(60, record), GuildGetitem::unreached);
}

TEST_F(GuildScreenRules, TechCupsPriceRiseAndThePreviewCentresTheGrandPrize) {
    // The price stops rising at its last entry, so 8 and 9 opened both cost 135.
    for (const auto& [opened, price] : {std::pair{0, 0}, {1, 30}, {2, 45}, {8, 135}, {9, 135}})
        EXPECT_EQ(guild_tech::nextPrice(opened), price) << opened;
    EXPECT_EQ(guild_tech::resetsLeft(3), 1);
    EXPECT_EQ(guild_tech::resetsLeft(5), 0);
    // The ids are sorted, then the first trades places with the middle one: 1 moves to the fifth
    // of nine places and 5 to the front.
    EXPECT_EQ(guild_tech::previewOrder({10, 9, 1, 2, 3, 4, 5, 6, 7}),
              (std::vector<int>{5, 2, 3, 4, 1, 6, 7, 9, 10}));
}

TEST_F(GuildScreenRules, ShopPagesFollowTheTableAndLeaveOutUnknownGoods) {
    const std::vector<GuildGoods> goods{
        {.index = 27}, {.index = 3}, {.index = 6}, {.index = 21}, {.index = 1}};
    const auto pages = guild_shop::pages(goods);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.at(1).size(), 2u);
    // Index 1 came last in the goods, so a page does not keep the order of arrival.
    EXPECT_EQ(pages.at(1)[0].index, 1);
    EXPECT_EQ(pages.at(2)[0].index, 21);
    EXPECT_EQ(guild_shop::property({.propertys = {{40103, 4}}}, 40103), 4);
    // A property that is not listed reads as 0.
    EXPECT_EQ(guild_shop::property({}, 40103), 0);
}

}  // namespace
}  // namespace gb
