/*
 * Drives a Countdown through simulated time and records what it reports. Shown values and the end
 * go into one list, so a single comparison checks the values, their order and the number of
 * endings. Each count belongs to a screen node added to the current scene and is expected to stop
 * when that node is removed. The tests move the clock in even frames, in slow frames and
 * backwards.
 */
#include <gtest/gtest.h>

#include "features/common/countdown.h"
#include "support/driver.h"

namespace gb {
namespace {

class CountdownTest : public testing::Test, public Driver {
protected:
    // start() adds its screen to the current scene, so a scene has to be in place first.
    CountdownTest() {
        stage().replaceScene(makeNode());
        frame();
    }

    /// Starts the count on a screen of its own, writing what it shows and when it ends.
    Node& start(int64_t seconds, AtZero atZero, bool holdZero = false, bool tickAtOnce = false) {
        Node& screen = stage().scene()->add();
        countdown.start(screen, seconds,
                        {.show = [this](int64_t left) { shown.push_back(left); },
                         .ended = [this] { shown.push_back(ended); },
                         .atZero = atZero,
                         .holdZero = holdZero,
                         .tickAtOnce = tickAtOnce});
        return screen;
    }

    // Marks the end in shown. Counts are expected to stop at 0, even when started from -4, so -1
    // cannot be mistaken for a shown value.
    static constexpr int64_t ended = -1;
    Countdown countdown;
    std::vector<int64_t> shown;
};

TEST_F(CountdownTest, ShowsAtOnceAndEveryTickAndEndsOnceAtZero) {
    const struct {
        int64_t from;
        AtZero atZero;
        bool holdZero;
        bool tickAtOnce;
        std::vector<int64_t> atOnce, after2s, after5s;
    } cases[] = {
        {3, AtZero::stay, false, false, {3}, {3, 2, 1}, {3, 2, 1, 0, ended}},
        {2, AtZero::stay, true, false, {2}, {2, 1, 0}, {2, 1, 0, ended}},
        {0, AtZero::stay, false, false, {0}, {0, ended}, {0, ended}},
        {-4, AtZero::stay, true, false, {0}, {0, ended}, {0, ended}},
        {0, AtZero::askAgain, false, false, {0}, {0}, {0}},
        // The first tick at once: one second less straight away, and the end a second sooner.
        {3, AtZero::stay, false, true, {2}, {2, 1, 0, ended}, {2, 1, 0, ended}},
        {1, AtZero::stay, false, true, {0, ended}, {0, ended}, {0, ended}},
        {1, AtZero::stay, true, true, {0}, {0, ended}, {0, ended}},
        {-4, AtZero::stay, false, true, {ended}, {ended}, {ended}},
        {0, AtZero::askAgain, false, true, {0}, {0}, {0}},
    };
    for (const auto& test : cases) {
        // The list is shared by all cases, so the values of the previous one have to go first.
        shown.clear();
        Node& screen = start(test.from, test.atZero, test.holdZero, test.tickAtOnce);
        EXPECT_EQ(shown, test.atOnce) << test.from;
        // Half a second past a tick, so the check does not depend on which frame the tick falls
        // in.
        run(2.5);
        EXPECT_EQ(shown, test.after2s) << test.from;
        run(3);
        EXPECT_EQ(shown, test.after5s) << test.from;
        EXPECT_EQ(countdown.left(), 0);
        screen.removeFromParent();
    }
}

TEST_F(CountdownTest, ARestartReplacesTheCountAndTheScreenTakesItAway) {
    start(9, AtZero::stay);
    run(1.5);
    EXPECT_EQ(countdown.left(), 8);
    Node& screen = start(2, AtZero::askAgain);
    run(1);
    EXPECT_EQ(shown, (std::vector<int64_t>{9, 8, 2, 1}));
    EXPECT_EQ(countdown.left(), 1);
    screen.removeFromParent();
    run(3);
    EXPECT_EQ(shown.back(), 1) << "the count ends with its screen, and the replaced one stays stopped";
}

TEST_F(CountdownTest, KeepsToTheClockThroughSlowFramesAndAClockSetBack) {
    // The clock gets the whole time but the game step is capped: ten frames of 0.5 s are 5 s on
    // the clock and only 1 s of game time. A count that added up game steps would show 9 left
    // instead of 5.
    const auto slowFrames = [this](int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock.advance(seconds);
            // A slow frame moves the game on by a tenth of a second at most.
            step(std::min(seconds, 0.1), seconds);
        }
    };
    start(10, AtZero::stay);
    slowFrames(10, 0.5);
    EXPECT_EQ(countdown.left(), 5);
    slowFrames(2, 1.5);
    EXPECT_EQ(countdown.left(), 2);
    clock.advance(-60);
    run(1);
    EXPECT_EQ(countdown.left(), 2) << "a clock set back stops the count, and gives no seconds back";
    // Makes up for the set-back, after which three more seconds are enough to end the count from
    // 2.
    clock.advance(60);
    slowFrames(6, 0.5);
    EXPECT_EQ(shown.back(), ended);
}

}  // namespace
}  // namespace gb
