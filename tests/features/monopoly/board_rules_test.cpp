/*
 * Checks three board rules on plain values, without a running game: where the camera stops for a
 * height and a cell, how a ranking is filled up to ten places, and in what order lap rewards are
 * listed. Each test hands made-up rows or numbers to a free function and compares what comes back.
 * The camera cases share the board's constants and a helper that turns a percent back into a
 * height.
 */
#include <gtest/gtest.h>

#include "conf/lottery/tour_award.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_rank_view.h"
#include "features/monopoly/tour_awards_view.h"

namespace gb {
namespace {

constexpr float pageHeight = 1280;
constexpr int pages = 4, cells = 40;

/// The y that gives the raw percent v on the board of four pages.
float heightFor(int v) {
    // The half percent puts y midway between two whole percents, so float error cannot tip the
    // result: v = 97 gives 2.5 / 100 * 5120 = 128.
    return (100 - float(v) - 0.5f) / 100 * pageHeight * pages;
}

TEST(MonopolyCamera, RoundsTheEndsAndLeavesRoomAtTheTurns) {
    struct Case {
        int raw;
        int curStep;
        int percent;
    };
    // The cell counts as well as the height: raw 40 becomes 38 on cell 27 but stays 40 on cell 17.
    for (const auto& [raw, curStep, percent] :
         {Case{97, 3, 100}, Case{99, 1, 100}, Case{20, 12, 18}, Case{7, 15, 5}, Case{5, 15, 0},
          Case{50, 14, 50}, Case{31, 13, 31}, Case{40, 27, 38}, Case{40, 17, 40}}) {
        EXPECT_EQ(monoCameraPercent(heightFor(raw), pageHeight, pages, cells, curStep), percent)
            << "raw " << raw << " on cell " << curStep;
    }
    for (int curStep = 36; curStep <= 40; ++curStep)
        EXPECT_EQ(monoCameraPercent(heightFor(60), pageHeight, pages, cells, curStep), 0) << curStep;
    EXPECT_EQ(monoCameraPercent(100, 0, pages, cells, 1), 100) << "a board without pages stays at the bottom";
}

TEST(MonopolyRanking, FillsTenPlacesInOrder) {
    const auto list = monoRankList({{.rankId = 3, .name = "丙"},
                                    {.rankId = 1, .name = "甲"},
                                    {.rankId = 2, .name = "乙"},
                                    {.rankId = 4, .name = "丁"}});
    ASSERT_EQ(list.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list[i].rankId, i + 1);
    EXPECT_EQ(list[0].name, "甲");
    EXPECT_TRUE(list[4].name.empty()) << "places nobody holds are fillers";
}

TEST(MonopolyLapRewards, ReadyFirstThenUnearnedThenClaimed) {
    std::vector<TourAwardRow> rows(5);
    for (int i = 0; i < 5; ++i) rows[i].id = i + 1;
    std::vector<const TourAwardRow*> pointers;
    for (const TourAwardRow& row : rows) pointers.push_back(&row);
    // Rows 3 and 5 have no entry among the states and come out with state 2, between the 1 and the
    // 0.
    const auto order = tourAwardOrder(pointers, {{1, 0}, {2, 1}, {4, 7}});
    std::vector<std::pair<int, int>> shown;
    for (const auto& [row, state] : order) shown.emplace_back(row->id, state);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {5, 2}, {1, 0}}))
        << "a state that is neither 0 nor 1 is left out";
}

}  // namespace
}  // namespace gb
