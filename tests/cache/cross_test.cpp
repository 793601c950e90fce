/*
 * Covers the cross cache, which keeps the ladder record, paged lists, bracket entries and the
 * machine's bag between replies. Typically a full record is set, then partial replies or countdown
 * calls follow, and the test checks which fields moved and which stayed. Coins are shared with
 * another cache: a fight result must reach Fortune as well. The final test reads the tier and
 * stake tables directly.
 */
#include "cache/cross.h"

#include "cache/fortune.h"
#include "conf/cross/cross.h"
#include "support/model_test.h"

namespace gb {
namespace {

class CrossModel : public ModelTest {
protected:
    CrossCache& cross = *cache().Cross;
};

TEST_F(CrossModel, FightsComeBackOnTheCallAfterTheCountdownShowsZero) {
    cross.regainFights(15, 1800);
    EXPECT_EQ(cross.getFigthCount(), 0) << "nothing before the first ladder record";
    cross.setKFdata({.figthCount = 12, .nextFightCountTime = 1});
    // The countdown goes from 1 to 0 here and the count stays at 12. The next call finds 0, adds
    // the fight and starts again from 1800.
    cross.regainFights(15, 1800);
    EXPECT_EQ(cross.getKFdata().nextFightCountTime, 0);
    EXPECT_EQ(cross.getFigthCount(), 12);
    cross.regainFights(15, 1800);
    EXPECT_EQ(cross.getFigthCount(), 13);
    EXPECT_EQ(cross.getKFdata().nextFightCountTime, 1800);
    // 15 equals the limit, so the 20 seconds left are reset to 1800 rather than run down to an
    // extra fight.
    cross.setFigthCount(15);
    cross.getKFdata().nextFightCountTime = 20;
    cross.regainFights(15, 1800);
    EXPECT_EQ(cross.getKFdata().nextFightCountTime, 1800) << "a full count stands at the full length";
    cross.regainFights(0, 1800);
    EXPECT_EQ(cross.getFigthCount(), 15) << "without a limit nothing is regained";
}

TEST_F(CrossModel, ASeriesFillsInOrderAndItsEndIsToldOnce) {
    // Entry 3 is the one still pending, so the series is open until resetDjs(true) writes a win
    // (1) into it.
    cross.setKFdata({.roleDw = 4, .djs = {{1, series::won}, {2, series::lost}, {3, series::pending}}});
    EXPECT_FALSE(cross.getlastDjs());
    cross.resetDjs(true);
    EXPECT_EQ(cross.getKFdata().djs, (IntMap{{1, 1}, {2, 2}, {3, 1}}));
    EXPECT_TRUE(cross.getlastDjs());
    cross.resetDjs(false);
    EXPECT_EQ(cross.getKFdata().djs.at(3), series::won) << "nothing left to mark";
    // 4 is the tier set above, hence no change; 5 is higher and 3 is lower.
    cross.isDwUp(4);
    EXPECT_EQ(cross.getisDwUp(), tier_change::none);
    cross.isDwUp(5);
    EXPECT_EQ(cross.getisDwUp(), tier_change::promoted);
    cross.isDwUp(std::nullopt);
    EXPECT_EQ(cross.getisDwUp(), tier_change::promoted) << "a result without a tier changes nothing";
    cross.isDwUp(3);
    EXPECT_EQ(cross.getisDwUp(), tier_change::demoted);
    cross.setisDwUp();
    EXPECT_EQ(cross.getisDwUp(), tier_change::none);
}

TEST_F(CrossModel, AFightResultMovesCoinsIntoThePurseAndCopiesWhatItHas) {
    cross.setKFdata({.roleDw = 2, .pointShu = 10, .figthCount = 4, .canBuyCount = 3, .shenhuen = 300});
    // The 120 coins are added to 300, whereas pointShu is replaced by 25 and pwCount becomes the
    // fight count. The reply has no tier, so roleDw stays 2.
    cross.resetself({.shVal = 120, .pwCount = 3, .pointShu = 25, .winRate = 60});
    EXPECT_EQ(cross.getKFdata().shenhuen, 420);
    EXPECT_EQ(cache().Fortune->getSh(), 420);
    EXPECT_EQ(cross.getKFdata().roleDw, 2);
    EXPECT_EQ(cross.getKFdata().pointShu, 25);
    EXPECT_EQ(cross.getFigthCount(), 3);
    cross.reduceBuy();
    cross.reduceBuy();
    cross.reduceBuy();
    cross.reduceBuy();
    EXPECT_EQ(cross.getcanBuyCount(), 0) << "never below 0";
}

TEST_F(CrossModel, PagesOfOneTabMergeAndAnotherTabOrPageOneStartsAfresh) {
    const auto page = [](std::initializer_list<int> groups, int maxPage) {
        SecondGroupsReply reply{.selfRank = 4, .maxPage = maxPage, .groupId = 2};
        for (const int group : groups) reply.lwdsArrays.push_back({.arrayId = group});
        return reply;
    };
    EXPECT_EQ(cross.getMaxPage(), 1);
    cross.setPageData(page({1, 2}, 3), 0, 1);
    cross.setPageData(page({3}, 3), 0, 2);
    EXPECT_EQ(cross.getPageData().lwdsArrays.size(), 3u);
    // This is page 2, yet the tab changed from 0 to 1, so the three groups of the old tab must go.
    cross.setPageData(page({7}, 2), 1, 2);
    EXPECT_EQ(cross.getPageData().lwdsArrays.size(), 1u) << "the other tab replaces the list";
    EXPECT_EQ(cross.getMaxPage(), 2);
    cross.setPageData(page({8}, 2), 1, 1);
    EXPECT_EQ(cross.getPageData().lwdsArrays.front().arrayId, 8);
    cross.setPageVideoData({.videoArrays = {{.arrayId = 1}}, .maxPage = 2}, 1, 1);
    cross.setPageVideoData({.videoArrays = {{.arrayId = 2}}, .maxPage = 2}, 1, 2);
    EXPECT_EQ(cross.getPageVideoData().videoArrays.size(), 2u);
}

TEST_F(CrossModel, ABracketEntryOfNoPlaceOrOfAPlaceAgainIsDroppedAsItComes) {
    // Places run from 1 to 16, so 0, 17 and -1 are out. The second 9 loses to the first even
    // though their other fields differ, and arrival order is kept: 9, 1, 16.
    const std::vector<Finalist> entries{{.index = 9, .win = 8, .roleName = "first nine"},
                                        {.index = 0, .win = 1},
                                        {.index = 17, .win = 1},
                                        {.index = 1, .win = 16, .roleName = "first one"},
                                        {.index = 9, .win = 1, .roleName = "second nine"},
                                        {.index = -1},
                                        {.index = 16, .win = 2, .roleName = "sixteen"}};
    const auto kept = [](const std::vector<Finalist>& list) {
        std::vector<std::pair<int, std::string>> names;
        for (const Finalist& entry : list) names.emplace_back(entry.index, entry.roleName);
        return names;
    };
    const std::vector<std::pair<int, std::string>> firstOfEach{
        {9, "first nine"}, {1, "first one"}, {16, "sixteen"}};
    cross.setWinData({.rankUkings = entries, .state = 2, .nextTime = 60});
    EXPECT_EQ(kept(cross.getWinData().rankUkings), firstOfEach);
    EXPECT_EQ(cross.getWinData().nextTime, 60);
    cross.setWin_2_Data({.rankUkings = entries, .state = 3, .arrId = 4});
    EXPECT_EQ(kept(cross.getWin_2_Data().rankUkings), firstOfEach);
    EXPECT_EQ(cross.getWin_2_Data().arrId, 4);
}

TEST_F(CrossModel, TheMachinesBagGrowsByDrawsAndLosesEachEntryOnce) {
    cross.setSh_Data({.lzId = 1, .resNum = 900, .spNum = 5, .items = {{1, 400000000}, {2, 400012001}}});
    // Drawn entries are appended, 2 + 1 = 3, while resNum replaces the coins and is not added to
    // them.
    cross.updateSh_data(MachineDrawReply{.lzId = 2, .resNum = 700, .gots = {{3, 400022001}}});
    EXPECT_EQ(cross.getSh_Data().items.size(), 3u);
    EXPECT_EQ(cross.getShValue(), 700);
    // Index 3 is listed twice. The second mention finds nothing and must not take entry 2 with it.
    cross.delete_data(SellDrawsReply{.resNum = 800, .spNum = 9, .changeList = {{1, 0}, {3, 0}, {3, 0}}});
    ASSERT_EQ(cross.getSh_Data().items.size(), 1u);
    EXPECT_EQ(cross.getSh_Data().items.front().index, 2);
    EXPECT_EQ(cross.getSpNum(), 9);
    cross.delete_data(TakeDrawsReply{.changeList = {{2, 0}}});
    EXPECT_TRUE(cross.getSh_Data().items.empty());
    EXPECT_EQ(cross.getShValue(), 800) << "a collection without coins keeps them";
}

TEST_F(CrossModel, TiersAndStakesAreLookedUpByTheirKeys) {
    const CrossTierRow* unranked = conf().Cross->getDwItem(0);
    ASSERT_TRUE(unranked);
    EXPECT_EQ(unranked->name, "未定级");
    EXPECT_EQ(unranked->jjs_count, 5);
    EXPECT_FALSE(conf().Cross->getDwItem(999));
    EXPECT_EQ(conf().Cross->getCaiItem(2)->moneys, (std::vector<int>{280000, 480000, 1000000}));
    // Each stake of Cross2 here is half of the one in Cross, so the two tables must not be
    // swapped.
    EXPECT_EQ(conf().Cross2->getCaiItem(2)->moneys, (std::vector<int>{140000, 240000, 500000}));
    EXPECT_EQ(conf().Cross->getSh_Item(5)->cost, 1000);
    // Tier 0 has a row of its own, so the walk starts there instead of at 1.
    for (int tier = 0; tier <= 26; ++tier) EXPECT_TRUE(conf().Cross->getDwItem(tier)) << tier;
}

}  // namespace
}  // namespace gb
