/*
 * Checks the countdown text and the flag that marks the last day.
 */
#include <gtest/gtest.h>

#include "conf/text.h"
#include "features/lucky_star/lucky_star_view.h"
#include "support/model_test.h"

namespace gb {
namespace {

class LuckyStarTime : public ModelTest {};

TEST_F(LuckyStarTime, TheCountRunsToTheLastDayAndThenToTheEnd) {
    constexpr int64_t day = 86400;
    Texts texts;
    const Current<Texts> currentTexts{texts};
    struct Case {
        int64_t seconds;
        std::string text;
        bool lastDay;
    };
    // Before the last day the count leaves that day out: 86400 + 7204 seconds read as 2:00:04. On
    // the last day it runs to the end, so day - 1 and 2 * day - 1 share a text and only the flag
    // tells them apart.
    const Case cases[] = {
        {day + 7204, tr("RICH_RANK_DESC11", 2, 0, 4), false},
        {day - 1, tr("RICH_RANK_DESC11", 23, 59, 59), true},
        {2 * day - 1, tr("RICH_RANK_DESC11", 23, 59, 59), false},
        {3 * day + 61, tr("RICH_RANK_DESC12", 2, 0, 1, 1), false},
        {day + 61, tr("RICH_RANK_DESC10", 1, 1), false},
        {59, tr("RICH_RANK_DESC9", 59), true},
    };
    for (const Case& test : cases) {
        const auto [text, lastDay] = luckyStarTimeText(test.seconds);
        EXPECT_EQ(text, test.text) << test.seconds;
        EXPECT_EQ(lastDay, test.lastDay) << test.seconds;
    }
}

}  // namespace
}  // namespace gb
