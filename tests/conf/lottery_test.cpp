/*
 * Pins the shipped lottery tables to known values: the dice board's cells, pages and awards, and
 * the two editions of the lucky star dial. The tests read through the accessors on conf(), so they
 * cover the lookup rules as well as the data. A deliberate change to a table has to be followed
 * here.
 */
#include <ranges>

#include "conf/activity/active.h"
#include "conf/lottery/monopoly.h"
#include "support/model_test.h"

namespace gb {
namespace {

using LotteryTables = ModelTest;

TEST_F(LotteryTables, TheBoardsSettingsPagesAndAwardsAnswerAndMissingOnesAreAbsent) {
    const MonopolyConf& board = *conf().Monopoly;
    EXPECT_EQ(board.getDiceMoney(), 50);
    // A page holds ten cells, so the page is (cell - 1) / 10 + 1: cell 10 is on page 1, cell 11 on
    // page 2.
    for (const auto& [cell, page] : {std::pair{1, 1}, {10, 1}, {11, 2}, {40, 4}})
        EXPECT_EQ(board.getMapPage(cell), page);
    // 0 and 41 lie just outside the path of 40 cells.
    for (const int missing : {0, 41, -1}) {
        EXPECT_FALSE(board.getMapPage(missing));
        EXPECT_FALSE(board.getMapType(missing));
        EXPECT_TRUE(board.getParadeMap(missing).first.empty());
    }
    EXPECT_EQ(board.getMapType(4), 7);
    EXPECT_EQ(board.getMapType(33), 6);

    ASSERT_TRUE(board.getRankAward(1));
    EXPECT_EQ(board.getRankAward(1), board.getRankAward(1));
    EXPECT_EQ(*board.getRankAward(1), *board.getRankAward(2));
    EXPECT_EQ(board.getRankAward(10)->front(), (Reward{221023003, 2}));
    EXPECT_FALSE(board.getRankAward(11));
    EXPECT_FALSE(board.getRankAward(0));

    const auto tours = board.getTourAward();
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(tours.size(), 10u);
    EXPECT_EQ(tours[3]->desc, "巡回10次");
    EXPECT_EQ(tours.back()->tour_amount, 100);
    EXPECT_EQ(board.getParadeShop().find(1005)->original_price, 10500);
}

TEST_F(LotteryTables, ThePathRunsInNumericOrderAndShowsFourPagesFromTheCellsOwn) {
    const MonopolyConf& board = *conf().Monopoly;
    const auto cells = board.getAllParadeMap();
    ASSERT_EQ(cells.size(), 40u);
    // Sorted as text, cell 10 would come before cell 2; this holds the path to numeric order.
    for (size_t i = 0; i < cells.size(); ++i) ASSERT_EQ(cells[i]->id, int(i) + 1);

    const auto [all, allPages] = board.getParadeMap(1);
    EXPECT_EQ(all.size(), 40u);
    EXPECT_EQ(allPages, (std::vector{1, 2, 3, 4}));
    // Cell 35 is on page 4, the last, so the view starts at that page's first cell, 31, and has
    // only ten cells to show.
    const auto [last, lastPages] = board.getParadeMap(35);
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(last.front()->id, 31);
    EXPECT_EQ(lastPages, std::vector{4});
}

TEST_F(LotteryTables, BothLuckyStarEditionsHoldTheirDialAndDifferOnlyInTheirTopPrize) {
    const activeConf& tables = *conf().active;
    for (int id = lucky_star_row::itemList; id <= lucky_star_row::lucky_star_level_limit; ++id) {
        const NameValueRow* first = tables.getLuckItem(id);
        const NameValueRow* second = tables.getLuckItem2(id);
        ASSERT_TRUE(first && second) << id;
        EXPECT_EQ(first->name, second->name);
        // The top prizes are the one row allowed to differ; their item ids are compared further
        // down.
        if (id != lucky_star_row::rank_items) {
            EXPECT_EQ(first->value.wholes(), second->value.wholes()) << id;
        }
    }
    const ConfValue& cells = tables.getLuckItem(lucky_star_row::itemList)->value;
    ASSERT_EQ(cells.size(), 16);
    // ConfValue counts from one, so this is the second entry of the eighth cell.
    EXPECT_EQ(cells.at(8).at(2).whole(), -2);
    EXPECT_EQ(cells.at(3).at(3).whole(), 1);
    int weights = 0;
    for (const ConfValue& cell : cells.list()) weights += cell.at(6).whole();
    // The sixth entry of each cell is its weight. With a sum of 10000, a weight of 100 is a chance
    // of 1%.
    EXPECT_EQ(weights, 10000);
    EXPECT_EQ(tables.getLuckItem(lucky_star_row::rank_items)->value.at(1).rewards().front().id, 231007028);
    EXPECT_EQ(tables.getLuckItem2(lucky_star_row::rank_items)->value.at(1).rewards().front().id, 231007025);
    EXPECT_EQ(tables.getLuckItem(lucky_star_row::treasure_lucky_value)->value.wholes(),
              (std::vector{5, 20, 50, 100, 200}));
    EXPECT_FALSE(tables.getLuckItem(18));
}

}  // namespace
}  // namespace gb
