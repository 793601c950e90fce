/*
 * Pins how boss health becomes a percentage number and damage a percentage text, with a maximum of
 * zero giving 0 and "<1".
 */
#include <gtest/gtest.h>

#include "features/big_world/boss_views.h"

namespace gb {
namespace {

TEST(BossShares, HealthKeepsOneDecimalAndDamageIsFlooredBetweenOneAndAHundred) {
    EXPECT_DOUBLE_EQ(healthPercent(105, 1000), 10.5);
    EXPECT_DOUBLE_EQ(healthPercent(104, 1000), 10.4);
    EXPECT_DOUBLE_EQ(healthPercent(2'000'000'000, 2'000'000'000), 100);
    EXPECT_DOUBLE_EQ(healthPercent(5, 0), 0);

    EXPECT_EQ(damageShare(5, 1000), "<1");
    // 379 of 1000 is 37.9 percent; the fraction is dropped, not rounded.
    EXPECT_EQ(damageShare(379, 1000), "37");
    EXPECT_EQ(damageShare(1500, 1000), "100");
    EXPECT_EQ(damageShare(5, 0), "<1");
}

}  // namespace
}  // namespace gb
