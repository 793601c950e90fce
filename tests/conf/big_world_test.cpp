/*
 * Covers the geometry of the diamond-shaped world map and the tables that describe what stands on
 * it. The geometry tests turn grid ids, cells and panel points into one another and need no
 * tables, so they run without the fixture. The table tests read the shipped map and its rows
 * through conf(), and one of them swaps the map file around an early read to see which content the
 * accessor serves.
 */
#include "conf/big_world/big_world.h"

#include <filesystem>
#include <map>

#include "support/model_test.h"

namespace gb {
namespace {

using WorldTables = ModelTest;

// 200 by 200 cells of 256 by 128 make a panel of 51200 by 25600, from which the numbers below
// follow.
const MapGeometry shipped(200, 200, 256, 128);

TEST(MapGeometry, GridIdsAndCellsMeet) {
    EXPECT_EQ(shipped.cellOf(1), (Cell{0, 0}));
    EXPECT_EQ(shipped.cellOf(40000), (Cell{199, 199}));
    // Ids start at 1 and run along x first: id = y * 200 + x + 1, so 201 is the first cell of the
    // second row. An id out of range gives cell 0,0, the same answer as id 1.
    EXPECT_EQ(shipped.cellOf(201), (Cell{0, 1}));
    for (const int bad : {0, -5, 40001}) EXPECT_EQ(shipped.cellOf(bad), (Cell{0, 0}));
    // 37 shares no factor with the row length of 200, so the samples reach every column and not
    // the same few.
    for (int id = 1; id <= shipped.cellCount(); id += 37) EXPECT_EQ(shipped.gridIdOf(shipped.cellOf(id)), id);
}

TEST(MapGeometry, EveryCentreLiesInItsOwnDiamond) {
    // Each step in x moves a centre by +128, +64 and each step in y by -128, +64. That puts the
    // top cell in the middle of the panel and cell 0,199 at 25600 - 199 * 128 = 128.
    EXPECT_EQ(shipped.centreOf({0, 0}), (PanelPoint{25600, 64}));
    EXPECT_EQ(shipped.centreOf({199, 0}), (PanelPoint{25600 + 199 * 128, 12800}));
    EXPECT_EQ(shipped.centreOf({0, 199}), (PanelPoint{128, 12800}));
    EXPECT_EQ(shipped.centreOf({199, 199}), (PanelPoint{25600, 64 + 398 * 64}));
    // Starts at -3 and goes past 199 because cells off the map must convert both ways too: the
    // corner of a view can lie on one. Rounding towards zero would fail for the negative ones.
    for (int x = -3; x < 203; ++x) {
        for (int y = -3; y < 203; y += 7) ASSERT_EQ(shipped.cellAt(shipped.centreOf({x, y})), (Cell{x, y}));
    }
    // On the edges between diamonds.
    EXPECT_EQ(shipped.cellAt({25600 + 64, 64 + 32}), (Cell{0, 0}));
    EXPECT_EQ(shipped.cellAt({25600 - 64, 64 + 32}), (Cell{0, 1}));
    EXPECT_EQ(shipped.cellAt({0, 0}), (Cell{-101, 100}));
}

TEST(MapGeometry, TheWindowCoversFourViewsWithoutRepeats) {
    // Tiles per view, rounded up: 640 / 256 is 2.5 and gives 3, 960 / 128 is 7.5 and gives 8.
    const ViewSpan span = shipped.spanOf(640, 960);
    EXPECT_EQ(span.x, 3);
    EXPECT_EQ(span.y, 8);
    std::vector<Cell> cells = shipped.windowCells({50, 50}, span);
    EXPECT_EQ(cells.size(), 272u);
    // unique only compares neighbours, so the cells are sorted first. It returns the surplus at
    // the end, and a size of 0 means no repeats.
    std::ranges::sort(cells);
    EXPECT_EQ(std::ranges::unique(cells).size(), 0u);

    // The corner of a view on the map's first cell, and on its last.
    const PanelPoint first = shipped.clampCorner({25600 - 320, 64 - 480}, 640, 960);
    EXPECT_EQ(first, (PanelPoint{25600 - 320, 0}));
    EXPECT_EQ(shipped.cellAt(first), (Cell{-2, 1}));
    const PanelPoint centre = shipped.centreOf({199, 199});
    const PanelPoint last = shipped.clampCorner({centre.x - 320, centre.y - 480}, 640, 960);
    EXPECT_EQ(last, (PanelPoint{25600 - 320, 25600 - 960}));
    EXPECT_EQ(shipped.cellAt(last), (Cell{191, 193}));
    // The quotient is scaled by 10000, so equal arguments give 10000. A second argument of 0 gives
    // 0 instead of a division by zero.
    EXPECT_EQ(MapGeometry::travelSeconds(7777, 7777), 10000);
    EXPECT_EQ(MapGeometry::travelSeconds(100, 0), 0);
}

TEST_F(WorldTables, TheShippedMapHasEveryKindAndItsBossesStandRinged) {
    const bigworldmapConf& world = *conf().BigWorld;
    EXPECT_EQ(world.getWidthandHeight(), std::make_pair(200, 200));
    EXPECT_EQ(world.getTilewidth(), 256);
    EXPECT_EQ(world.gettileheight(), 128);
    ASSERT_EQ(world.tiles().size(), 40000u);
    EXPECT_EQ(world.getValue(0, 0), world.tiles().front());
    EXPECT_EQ(world.getValue(199, 199), world.tiles().back());
    // Both coordinates need their own range check. With the index y * 200 + x alone, -1,5 would be
    // 999 and quietly return the last cell of the row above.
    EXPECT_FALSE(world.getValue(200, 199));
    EXPECT_FALSE(world.getValue(-1, 5));

    std::map<int, int> counts;
    for (const int code : world.tiles()) ++counts[code];
    for (int code = tile::grass; code <= tile::bossStand; ++code) EXPECT_GT(counts[code], 0) << code;
    // Eight stands for each boss; rings that shared a cell would need fewer. With the loop below
    // this ties the stands to their bosses.
    EXPECT_EQ(counts[tile::bossStand], counts[tile::boss] * 8);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (world.getValue(x, y) != tile::boss) continue;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx || dy) {
                        // Outside the map getValue has no value, so this also fails for a boss
                        // placed on the border.
                        EXPECT_EQ(world.getValue(x + dx, y + dy), tile::bossStand);
                    }
                }
            }
        }
    }
}

TEST_F(WorldTables, TheMapReadAheadServesTheAccessorUnlessItsFileHasChangedOrIsDamaged) {
    const std::string replaced = writable_.path() + tablePath("bigworldmap");
    const std::string small = R"({"width": 3, "height": 2, "layers": [{"data": [1, 2, 3, 4, 5, 6]}]})";
    struct Case {
        const char* what;
        // Written before the early read, while `after` is written between that read and the first
        // access. Left empty, neither touches the file.
        std::optional<std::string> before;
        std::optional<std::string> after;
        std::pair<int, int> size;
        bool logged;
    };
    for (const Case& test : {
             Case{"the shipped map", {}, {}, {200, 200}, false},
             Case{"a map replaced while it is read", {}, small, {3, 2}, false},
             Case{"a damaged map", "{\"width\": ", {}, {0, 0}, true},
         }) {
        SCOPED_TRACE(test.what);
        ConfRegistry confs;
        // A fresh registry is made current for each case; tables loaded earlier would otherwise
        // answer and the file would not be read again.
        const Current<ConfRegistry> current(confs);
        // Takes away the copy written by the previous case, so that the shipped map is found
        // again. Removing a file that does not exist is no error.
        std::filesystem::remove(replaced);
        if (test.before) {
            ASSERT_TRUE(writeFile(replaced, *test.before));
        }
        bigworldmapConf::readMapAhead();
        if (test.after) {
            ASSERT_TRUE(writeFile(replaced, *test.after));
        }
        EXPECT_EQ(conf().BigWorld->getWidthandHeight(), test.size);
        // A damaged map is reported once in total, not once by the early read and again by the
        // accessor. Taking the errors also empties the log for the next case.
        EXPECT_EQ(log_.takeErrors().size(), test.logged ? 1u : 0u);
    }
}

TEST_F(WorldTables, RowsAnswerAndMissingOnesFallBack) {
    const bigworldmapConf& world = *conf().BigWorld;
    EXPECT_EQ(world.getSrc(6), "res/views/ui_res/bg/bg_world_7.png");
    EXPECT_EQ(world.getSrc(99), "");
    EXPECT_EQ(world.getName(10401), "LV1 徽章");
    EXPECT_EQ(world.getPower(11309), 20000000);
    EXPECT_EQ(world.getPercent(10901), 3703704);
    // Id 10402 has no row: text comes back empty and numbers as 0, so a caller cannot tell this
    // from a row that holds 0.
    EXPECT_EQ(world.getName(10402), "");
    EXPECT_EQ(world.getPower(10402), 0);
    EXPECT_EQ(world.getPercent(10402), 0);
    EXPECT_EQ(world.dataSourceLeft(1000, 10402), 0);
    EXPECT_EQ(world.dataSourceLeft(26607, 10401), 10000);

    // The plain lookups give nothing for an unknown id, while the OrFallback ones return a fixed
    // row that can be used without a check.
    EXPECT_FALSE(world.getBossMsg(999999));
    EXPECT_EQ(world.bossOrFallback(999999)->id, bigworldmapConf::fallbackBoss);
    EXPECT_EQ(world.planOrFallback(5)->id, bigworldmapConf::fallbackVehicle);
    EXPECT_EQ(world.getPlan(101012)->speed, 12443);
    EXPECT_EQ(world.getBossMsg(101002)->rank_awards.at(6).at(0).amount, 66);

    // Title and item differ here: an unknown title has no value, an unknown item is an empty text.
    EXPECT_FALSE(world.getTitle(60107));
    EXPECT_EQ(world.getTitle(60101), "抢占失败");
    EXPECT_EQ(world.getItem(12345), "");
    EXPECT_EQ(world.getSksp().size(), 7u);

    EXPECT_EQ(world.flyChargePrice(0), 50);
    EXPECT_EQ(world.flyChargePrice(7), 300);
    EXPECT_EQ(world.shownPower(1001, 3), 661);
    EXPECT_EQ(world.mostTasks(), 4);
}

}  // namespace
}  // namespace gb
