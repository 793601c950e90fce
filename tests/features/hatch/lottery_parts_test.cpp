/*
 * Checks the texts, percentages, parsing and prices used by the hatching and lucky bag screens,
 * along with the field formats of two hatch replies.
 */
#include <gtest/gtest.h>

#include "conf/text.h"
#include "features/activity/lucky_bags_view.h"
#include "features/hatch/hatch_views.h"
#include "message/hatch.h"
#include "message/msg_packet.h"
#include "support/model_test.h"

namespace gb {
namespace {

// Tests that need the model use this fixture. The others are in the HatchParts suite, since
// googletest does not allow TEST and TEST_F to share a suite name.
class LotteryParts : public ModelTest {};

TEST_F(LotteryParts, ExpectedAmountsReadInTenThousandsFromTenThousandOn) {
    Texts texts;
    const Current<Texts> currentTexts{texts};
    const std::string unit = tr("ACT_HATCH_DESC7");
    struct Case {
        int lowest, highest;
        std::string text;
    };
    // Each bound is worded by itself, so a range can mix both forms, as 5000 to 15000 does. Equal
    // bounds give one amount, and trailing zeros are dropped.
    for (const Case& test :
         {Case{5000, 5000, "5000"}, Case{15000, 15000, "1.5" + unit}, Case{40000, 40000, "4" + unit},
          Case{10500, 10500, "1.05" + unit}, Case{110000, 110000, "11" + unit}, Case{100, 150, "100-150"},
          Case{5000, 15000, "5000-1.5" + unit}}) {
        EXPECT_EQ(hatchAmountText(test.lowest, test.highest), test.text)
            << test.lowest << " " << test.highest;
    }
}

TEST(HatchParts, TheBarShowsThePercentLeftRoundedUp) {
    EXPECT_EQ(hatchBarPercent(3600, 7200), 50);
    // 3599 of 7200 is just under 50 percent and rounds up; in the same way a single second left
    // still shows 1.
    EXPECT_EQ(hatchBarPercent(3599, 7200), 50);
    EXPECT_EQ(hatchBarPercent(1, 7200), 1);
    EXPECT_EQ(hatchBarPercent(7200, 7200), 100);
    EXPECT_EQ(hatchBarPercent(99999, 7200), 100) << "a count longer than the egg's time";
    // A total of zero gives an empty bar, with no division by it.
    EXPECT_EQ(hatchBarPercent(10, 0), 0);
}

TEST(HatchParts, ACollectedItemSplitsAtItsFirstUnderscoreOrIsSkipped) {
    EXPECT_EQ(splitHatchItem("221051001_5000"), std::pair(221051001, 5000));
    // "5_5_5" splits into "5" and "5_5", and the second part is not a number.
    for (const std::string_view bad : {"221051001", "_5", "5_", "a_5", "5_5_5", ""})
        EXPECT_FALSE(splitHatchItem(bad)) << bad;
}

TEST(HatchParts, TheCollectionNamesItsItemsAsTexts) {
    EXPECT_EQ(definitionOf<HatchCollectReply>().fmt(), (std::vector<std::string>{"&S", "i"}));
    EXPECT_EQ(definitionOf<HatchInfoReply>().fmt(), (std::vector<std::string>(4, "i")));
}

TEST_F(LotteryParts, BagPricesRiseWithTheirCountAndStayAtTheLastEntry) {
    struct Case {
        int used;
        int opening;
        int refresh;
    };
    // Counts outside the table take the nearest entry: -2 costs the same as 0, and the largest int
    // the same as 5. Adding one to that int before limiting it would overflow. Refreshing reaches
    // its last price at 4, opening at 5.
    for (const Case& test : {Case{0, 50, 20}, Case{3, 250, 80}, Case{4, 500, 100}, Case{5, 1000, 100},
                             Case{40, 1000, 100}, Case{-2, 50, 20}, Case{2147483647, 1000, 100}}) {
        EXPECT_EQ(nextPrice("bag_lottery_cost", test.used), test.opening) << test.used;
        EXPECT_EQ(nextPrice("bag_refresh_cost", test.used), test.refresh) << test.used;
    }
}

}  // namespace
}  // namespace gb
