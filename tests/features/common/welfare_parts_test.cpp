#include <gtest/gtest.h>

#include <numeric>

#include "features/common/amount_picker.h"
#include "features/common/sign_walk.h"
#include "features/common/wheel_spin.h"

namespace gb {
namespace {

double totalWait(const std::vector<WalkStep>& walk) {
    return std::accumulate(walk.begin(), walk.end(), 0.0,
                           [](double sum, const WalkStep& step) { return sum + step.wait; });
}

TEST(SignWalk, TwentyStepsOverTheOpenSlotsEndOnThePrizeWon) {
    const std::vector<int> open = openSlots(std::vector{0, 3});
    EXPECT_EQ(open, (std::vector{2, 3, 5, 6, 7}));

    const auto walk = signWalk(open, 6, 3);
    ASSERT_EQ(walk.size(), 20u);
    EXPECT_EQ(walk[0].slot, 2);
    EXPECT_EQ(walk[4].slot, 7);
    EXPECT_EQ(walk[5].slot, 2) << "round again";
    EXPECT_EQ(walk.back().slot, 6);
    EXPECT_DOUBLE_EQ(totalWait(walk), 3.25);
    const double waits[] = {0, 0.05, 0.1, 0.15, 0.2, 0.15};
    for (size_t i = 0; i < std::size(waits); ++i) EXPECT_NEAR(walk[i].wait, waits[i], 1e-9) << i;
    EXPECT_NEAR(walk[15].wait, 0.15, 1e-9);
    EXPECT_NEAR(walk[19].wait, 0.35, 1e-9);

    const auto lone = signWalk(std::vector{4}, 4, 7);
    ASSERT_EQ(lone.size(), 1u) << "the seventh sign-in lands at once";
    EXPECT_EQ(lone[0].slot, 4);
    EXPECT_EQ(lone[0].wait, 0);

    for (const WalkStep& step : signWalk(std::vector{5}, 5, 6)) EXPECT_EQ(step.slot, 5) << "one slot open";
}

TEST(WheelSpin, TheWonSlotEndsAtTheTopAfterThreePhases) {
    struct Case {
        int slot;
        float first, second, third;
    };
    for (const Case& test : {Case{1, 1620, 472, 68}, Case{6, 1395, 406, 59}, Case{3, 1530, 446, 64}}) {
        const auto phases = spinPhases(test.slot);
        EXPECT_EQ(phases[0].degrees, test.first) << test.slot;
        EXPECT_EQ(phases[1].degrees, test.second) << test.slot;
        EXPECT_EQ(phases[2].degrees, test.third) << test.slot;
        EXPECT_EQ(phases[0].seconds + phases[1].seconds + phases[2].seconds, 5.4);
        const float total = phases[0].degrees + phases[1].degrees + phases[2].degrees;
        EXPECT_EQ(std::fmod(total + 60 * float(test.slot - 1), 360.0f), 0) << "the slot stops at the top";
    }
}

TEST(AmountPicker, StepsStayBetweenOneAndTheCap) {
    struct Case {
        int amount, by;
        int64_t cap;
        int expected;
    };
    const Case ups[] = {
        {1, 10, 12, 10},  {1, 10, 11, 11}, {1, 10, 10, 10}, {10, 10, 20, 20}, {20, 10, 20, 20},
        {12, 10, 30, 22}, {1, 10, 3, 3},   {2, 1, 2, 2},    {2, 1, 5, 3},
    };
    for (const Case& test : ups)
        EXPECT_EQ(stepUp(test.amount, test.by, test.cap), test.expected) << test.amount << "+" << test.by;
    EXPECT_EQ(stepDown(10, 10), 1);
    EXPECT_EQ(stepDown(11, 10), 1);
    EXPECT_EQ(stepDown(25, 10), 15);
    EXPECT_EQ(stepDown(1, 1), 1);
    EXPECT_EQ(stepDown(3, 1), 2);
}

}  // namespace
}  // namespace gb
