/*
 * Checks the step plans behind three prize animations and the limits of an amount picker. The
 * sign-in walk and the dial run are lists of steps, each with a slot and a wait, so their length,
 * route and total time can be tested without drawing anything. The wheel is planned as three turns
 * in degrees and seconds. The picker functions take an amount and a step and return the new
 * amount.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "features/common/amount_picker.h"
#include "features/common/sign_walk.h"
#include "features/common/wheel_spin.h"

namespace gb {
namespace {

double totalWait(const std::vector<WalkStep>& walk) {
    // The start value is 0.0 because accumulate sums in its type; an int 0 would cut off the
    // fractions at every step.
    return std::accumulate(walk.begin(), walk.end(), 0.0,
                           [](double sum, const WalkStep& step) { return sum + step.wait; });
}

TEST(SignWalk, TwentyStepsOverTheOpenSlotsEndOnThePrizeWon) {
    const std::vector<int> open = openSlots(std::vector{0, 3});
    // The input counts slots from zero and the result from one: 0 and 3 take out slots 1 and 4.
    EXPECT_EQ(open, (std::vector{2, 3, 5, 6, 7}));

    const auto walk = signWalk(open, 6, 3);
    ASSERT_EQ(walk.size(), 20u);
    EXPECT_EQ(walk[0].slot, 2);
    EXPECT_EQ(walk[4].slot, 7);
    EXPECT_EQ(walk[5].slot, 2) << "round again";
    // Simply going round would put the last step, index 19, on slot 7, as 19 % 5 is 4. The walk
    // has to end on the prize instead.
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

TEST(DialRun, TwoLapsThenAFinalRunThatSlowsOnItsLastCells) {
    struct Case {
        int start;
        int target;
        /// Steps after the two laps, counting the start again.
        size_t finalRun;
        double seconds;
    };
    // finalRun is the way forward plus one for the start, with a lap of 16 added when the target
    // is less than six cells ahead. From 16 to 1 is one cell, so 1 + 16 + 1 = 18.
    const Case cases[] = {
        {1, 1, 17, 3.5},    // onto the start: a whole third lap
        {1, 6, 22, 3.75},   // five ahead is too close: one lap more
        {1, 7, 7, 3.0},     // six ahead: the quickest run
        {16, 1, 18, 3.55},  // across the top left corner
        {9, 8, 16, 3.45},
    };
    for (const Case& test : cases) {
        const auto run = dialRun(test.start, test.target, 16);
        ASSERT_EQ(run.size(), 32 + test.finalRun) << test.start << " to " << test.target;
        EXPECT_NEAR(totalWait(run), test.seconds, 1e-9) << test.start << " to " << test.target;
        EXPECT_EQ(run.front().slot, test.start);
        EXPECT_EQ(run[32].slot, test.start) << "the laps end where they began";
        EXPECT_EQ(run.back().slot, test.target);
        // The remainder turns cell 16 into 0, so the step from 16 to 1 counts as a neighbour like
        // the others.
        for (size_t i = 1; i < run.size(); ++i) EXPECT_EQ(run[i].slot % 16, (run[i - 1].slot + 1) % 16) << i;
    }
    // One long stay on the fourth cell before the target, then shorter ones.
    const auto run = dialRun(1, 7, 16);
    const double lastStays[] = {0.05, 0.05, 0.3, 0.25, 0.25, 0.25, 0.25};
    for (size_t i = 0; i < std::size(lastStays); ++i) EXPECT_NEAR(run[32 + i].wait, lastStays[i], 1e-9) << i;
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
        // Slots lie 60 degrees apart. Slot 6 turns by 1395 + 406 + 59 = 1860, and its offset of
        // 300 makes 2160, six whole turns. Whole degrees of this size are exact in a float, so no
        // tolerance is needed.
        EXPECT_EQ(std::fmod(total + 60 * float(test.slot - 1), 360.0f), 0) << "the slot stops at the top";
    }
}

TEST(AmountPicker, StepsStayBetweenOneAndTheCap) {
    struct Case {
        int amount, by;
        int64_t cap;
        int expected;
    };
    // A step that reaches or passes the cap gives the cap. Otherwise ten up from 1 gives 10, not
    // 11: a cap of 12 gives 10, while a cap of 11 gives 11.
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
