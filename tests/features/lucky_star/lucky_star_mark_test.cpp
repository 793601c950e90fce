/*
 * Checks when the lucky star mark is shown: something must be left to do, and at least a whole day
 * must remain.
 */
#include "features/lucky_star/lucky_star_mark.h"

#include <gtest/gtest.h>

#include "message/activity.h"

namespace gb {
namespace {

TEST(LuckyStar, TheMarkShowsWhatIsLeftToDoBeforeTheLastDay) {
    constexpr int day = 86400;
    const LuckyStarSettings settings{.freeTime = 1, .praiseLimit = 3, .levelLimit = 60};
    struct Case {
        LuckyStarReply state;
        int level;
        int mark;
    };
    // Free turns and treasures count only from level 60, praise at level 1 too. Extra free turns
    // add to the settings' one: 1 + 2 leaves a third after two used. One second under a day hides
    // the mark despite open tasks.
    const Case cases[] = {
        {{.praiseTime = 2, .remainTime = day}, 1, 1},
        {{.praiseTime = 3, .freeTime = 0, .remainTime = day}, 59, 0},
        {{.praiseTime = 3, .freeTime = 0, .remainTime = day}, 60, 1},
        {{.praiseTime = 3, .freeTime = 1, .treasureStateList = {{1, 0}, {2, 1}}, .remainTime = day}, 60, 1},
        {{.praiseTime = 3, .freeTime = 1, .treasureStateList = {{1, 0}}, .remainTime = day}, 60, 0},
        {{.praiseExFreeTime = 2, .praiseTime = 3, .freeTime = 2, .remainTime = day}, 60, 1},
        {{.praiseTime = 0, .freeTime = 0, .treasureStateList = {{1, 1}}, .remainTime = day - 1}, 99, 0},
    };
    for (const Case& test : cases) EXPECT_EQ(luckyStarMark(test.state, settings, test.level), test.mark);
    EXPECT_EQ(luckyStarMark(LuckyStarReply{.remainTime = day}, {.freeTime = 5}, 99), 0) << "no level limit";
}

}  // namespace
}  // namespace gb
