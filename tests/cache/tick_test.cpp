/*
 * Moves a test clock by hand and calls the one-second tick to see how regaining counters and world
 * boss times follow it. The values live in the player and boss caches, where the tick reads and
 * rewrites them. Time comes from the clock, not from the number of calls, as far as the regaining
 * counters go.
 */
#include "cache/tick.h"

#include "cache/boss.h"
#include "cache/player.h"
#include "support/model_test.h"

namespace gb {
namespace {

using Tick = ModelTest;

TEST_F(Tick, CountersRegainOnePointWhenTheirCountdownEnds) {
    struct Case {
        const char* what;
        int count, countdown, elapsed;
        int countAfter, countdownAfter;
    };
    constexpr Case cases[] = {
        {"a spent countdown starts afresh", 3, 0, 1, 3, 1799},
        {"the last second brings a point", 3, 1, 1, 4, 0},
        {"a long pause brings only one", 3, 3, 5000, 4, 0},
        {"a full counter stands still", 10, 7, 1, 10, 7},
        {"an overfull one keeps its surplus", 12, 1, 1, 12, 1},
        {"a clock set back moves nothing", 3, 5, -60, 3, 5},
    };
    PlayerCache& player = *cache().Player;
    for (const Counter& counter : {counters::stamina, counters::adventureTickets, counters::arenaTries}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.what);
            OneSecondTick tick;
            // Called before the values are pushed, so whatever the first call does cannot touch
            // them; the changes checked below come from the second call alone.
            tick.G_onesecond();
            player.updateAllProperty({{counter.maximum, 10},
                                      {counter.interval, 1800},
                                      {counter.count, test.count},
                                      {counter.countdown, test.countdown}});
            clock_.set(clock_.now() + test.elapsed);
            tick.G_onesecond();
            EXPECT_EQ(player.getProperty(counter.count), test.countAfter);
            EXPECT_EQ(player.getProperty(counter.countdown), test.countdownAfter);
        }
    }
}

TEST_F(Tick, TheWorldBossTimesRunDownToZero) {
    // Three cases in one record over two seconds: 0 stays at 0, 60 falls to 58, and 1 reaches 0
    // and stops there instead of going to -1.
    cache().Boss->setData({.remainTime = 0, .startToEndTime = 60, .rebornTime = 1});
    OneSecondTick tick;
    for (int second = 0; second < 2; ++second) {
        clock_.set(clock_.now() + 1);
        tick.G_onesecond();
    }
    const BossStateReply& boss = *cache().Boss->getData();
    EXPECT_EQ(std::tuple(boss.remainTime, boss.startToEndTime, boss.rebornTime), std::tuple(0, 58, 0));
}

}  // namespace
}  // namespace gb
