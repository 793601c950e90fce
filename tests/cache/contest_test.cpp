/*
 * Feeds server replies into the contest cache and checks what its getters then hold. Page replies
 * merge by member, daily awards and likes are patched in place, and the countdown and purchases
 * alter the kept records without a new full reply. The last two tests leave the cache and look at
 * stage rules and shop tables.
 */
#include "cache/contest.h"

#include "conf/contest/lwds.h"
#include "support/model_test.h"

namespace gb {
namespace {

class TournamentModel : public ModelTest {
protected:
    static ContestGroupReply page(int maxPage, std::initializer_list<uint32_t> members) {
        ContestGroupReply record{.selfRank = 3, .maxPage = maxPage, .groupId = 2};
        for (const uint32_t member : members) record.lwdsArrays.push_back({{0, member}, "选手", 100});
        return record;
    }

    // Bound while the fixture is constructed, so the ModelTest constructor must already have made
    // the cache ready.
    ContestCache& contest = *cache().Contest;
};

TEST_F(TournamentModel, LaterGroupPagesAddOnlyNewMembers) {
    EXPECT_FALSE(contest.getMaxPage());
    contest.keepGroup(page(3, {1, 2}), 1);
    contest.keepGroup(page(3, {3, 4}), 2);
    // The same page arriving twice must not list members 3 and 4 again: the total stays at 2 + 2 =
    // 4.
    contest.keepGroup(page(3, {3, 4}), 2);
    EXPECT_EQ(contest.getGroupInfo().lwdsArrays.size(), 4u);
    EXPECT_EQ(contest.getCurpage(), 2);
    EXPECT_EQ(contest.getMaxPage(), 3);
    contest.keepGroup(page(1, {5}), 1);
    EXPECT_EQ(contest.getGroupInfo().lwdsArrays.size(), 1u) << "page 1 starts the list afresh";
}

TEST_F(TournamentModel, DaysPassedWithoutAPayoutGetTheFreeOne) {
    // On day 3, day 1 is past with 0 and becomes 1, day 2 keeps its 2, and day 3 is still running,
    // so its 0 stays.
    contest.keepSetMsg({.currDay = 3, .awards = {{1, 0}, {2, 2}, {3, 0}}});
    EXPECT_EQ(contest.getSetMsg().awards, (IntMap{{1, 1}, {2, 2}, {3, 0}}));
    contest.resetSetMsg({.today = 4, .zanType = 3});
    EXPECT_EQ(contest.getDay(), 4);
    EXPECT_EQ(contest.getSetMsg().awards.at(4), 3);
}

TEST_F(TournamentModel, AChampionAfterNoneIsShownAndLikesAreCopied) {
    contest.keepWinnerNullMsg();
    EXPECT_TRUE(contest.getIswinnernull());
    contest.keepWinnerMsg({.roleName = "凌霄", .zanCount = 4, .flag = 1});
    EXPECT_FALSE(contest.getIswinnernull());
    EXPECT_TRUE(contest.getIsWinner());
    contest.resetWinnerMsg({.isZan = 1, .zanCount = 5, .zanType = 2});
    EXPECT_EQ(contest.getWinnerMsg().zanCount, 5);
    EXPECT_EQ(contest.getWinnerMsg().roleName, "凌霄");
}

TEST_F(TournamentModel, APurchaseMarksItsGoodsAndTheClockStopsAtZero) {
    contest.keepShop({.shopList = {{17, 0}, {18, 0}}});
    contest.updateBuy(18);
    // An id that is not on sale must not be inserted; the map still has two entries afterwards.
    contest.updateBuy(99);
    EXPECT_EQ(contest.getShop().shopList, (IntMap{{17, 0}, {18, 1}}));
    contest.keepContest({.dsState = contest_stage::signUp, .lastTime = 2});
    // Five seconds off a remaining two gives 0, not -3.
    contest.countDown(5);
    EXPECT_EQ(contest.getContest().lastTime, 0);
    contest.updateInfo();
    EXPECT_EQ(contest.getContest().dsState, contest_stage::signedUp);
}

TEST_F(TournamentModel, StagesShowTheirSlots) {
    using namespace contest_stage;
    for (const auto& [stage, slots] :
         {std::pair{signUp, 8}, {lateGroups, 8}, {semiBets, 4}, {final, 2}, {ended, 1}})
        EXPECT_EQ(contest_stage::slots(stage), slots) << stage;
    EXPECT_TRUE(isFighting(quarterFinals));
    EXPECT_FALSE(isFighting(finalBets));
}

TEST_F(TournamentModel, TheShopTablesGiveEightGoodsATabCheaperForBetterPlaces) {
    const LWDSawardsconf& tables = *conf().Contest;
    EXPECT_EQ(tables.getShoplist().size(), 5u);
    EXPECT_EQ(tables.getAllItemaward().size(), 5u);
    const auto champion = tables.getShopItemByShopID(1);
    const auto entrants = tables.getShopItemByShopID(5);
    ASSERT_EQ(champion.size(), 8u);
    ASSERT_EQ(entrants.size(), 8u);
    // Goods are compared by position, so both tabs must list them in the same order.
    for (size_t i = 0; i < champion.size(); ++i) EXPECT_LT(champion[i]->buyprice, entrants[i]->buyprice);
    ASSERT_TRUE(tables.getShopItemById(33));
    EXPECT_EQ(tables.getShopItemById(33)->shopid, 5);
    EXPECT_FALSE(tables.getItemByIndex(4));
    ASSERT_TRUE(tables.getItemByIndex(3));
    EXPECT_EQ(tables.getItemByIndex(3)->cost, 2520);
}

}  // namespace
}  // namespace gb
