/*
 * Runs the frame loop against a stepped display and checks how often it draws, how much time it
 * hands to the game and what it does while hidden. A test gives the display's times in seconds
 * from the start of the run; `run` shifts them to the clock, lets the loop run to the end and
 * records its steps. The tests then compare `steps`, kept in the fixture, with the returned
 * display. The last test instead opens offscreen windows while a callable runs beside the opening.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/host/frame_loop.h"
#include "engine/host/window.h"
#include "support/driver.h"
#include "support/stepped_display.h"

namespace gb {
namespace {

class FrameLoop : public testing::Test, public Driver {
protected:
    /// Runs the loop on a fresh engine, and returns the display with what it was asked to do. `setUp` runs
    /// on that engine first.
    SteppedDisplay run(
        SteppedDisplay::Options options, const std::function<void()>& setUp = [] {}) {
        restartEngine();
        stage().replaceScene(makeNode());
        engine().step(0);
        setUp();
        start = clock.preciseNow();
        options.start = start;
        options.end += start;
        // A negative time means that the change is not asked for. It has to stay negative, since
        // shifted like the others it could become a moment of the run.
        if (options.hideAt >= 0) options.hideAt += start;
        if (options.showAt >= 0) options.showAt += start;
        SteppedDisplay display(clock, options);
        steps.clear();
        runFrames(display, [&](double seconds, double clockSeconds) {
            steps.push_back({clock.preciseNow() - start, seconds, clockSeconds});
            engine().step(seconds, clockSeconds);
        });
        return display;
    }

    struct Step {
        double at;
        double seconds;
        double clockSeconds;
    };
    // Read from the clock once `setUp` is done. `Step::at` has it taken off already, but the
    // display's `frames` and `lastSleep` do not, so the tests subtract it there.
    double start = 0;
    std::vector<Step> steps;
};

TEST_F(FrameLoop, FramesComeAtTheDisplaysRateWhetherThePresentWaitsOrNot) {
    struct Case {
        double refreshRate;
        bool presentWaits;
        /// The loop keeps half a frame a second to spare.
        double framesASecond;
    };
    for (const Case& c : {Case{0, false, 60.5}, Case{60, false, 60.5}, Case{144, false, 144.5},
                          Case{60, true, 60}, Case{144, true, 144}}) {
        SCOPED_TRACE(testing::Message() << c.refreshRate << (c.presentWaits ? " waiting" : " not waiting"));
        const SteppedDisplay display =
            run({.refreshRate = c.refreshRate, .presentWaits = c.presentWaits, .end = 5});
        EXPECT_NEAR(double(display.frames.size()), 5 * c.framesASecond, 1);
        // The count alone would let a burst of frames make up for a pause. At an expected 60.5
        // frames a second no gap may be shorter than 1/61 s, about 16.39 ms.
        for (size_t i = 1; i < display.frames.size(); ++i)
            ASSERT_GE(display.frames[i] - display.frames[i - 1], 1 / (c.framesASecond + 0.5) - 1e-6) << i;
        // Out of step with a present that waits at first, the loop soon leaves the pace to it.
        if (c.presentWaits) {
            EXPECT_LT(display.lastSleep - start, 2);
        }
        double stepped = 0;
        for (const Step& step : steps) stepped += step.seconds;
        EXPECT_NEAR(stepped, clock.preciseNow() - start, 1 / c.framesASecond);
    }
}

TEST_F(FrameLoop, ASlowFrameStepsTheGameByATenthAndTheClockByAllOfIt) {
    const Owner test;
    int realBeats = 0, gameBeats = 0;
    run({.end = 10, .drawSeconds = 0.5}, [&] {
        scheduler().realTime().every(1, {&test, [&] { ++realBeats; }});
        // About twenty frames of half a second fill the ten seconds. At 0.1 a step the game gets
        // only 2 seconds, hence 2 beats against 10 in real time.
        scheduler().every(1, {&test, [&] { ++gameBeats; }});
    });
    double clockSeconds = 0;
    for (const Step& step : steps) {
        EXPECT_LE(step.seconds, 0.1 + 1e-9);
        clockSeconds += step.clockSeconds;
    }
    ASSERT_FALSE(steps.empty());
    // The time after the last step has not been handed over, so the sum is compared with the
    // moment of that step and not with the end of the run.
    EXPECT_NEAR(clockSeconds, steps.back().at, 1e-6);
    EXPECT_NEAR(realBeats, 10, 1);
    EXPECT_NEAR(gameBeats, 2, 1) << "the game's own timers keep the cap";
}

TEST_F(FrameLoop, HiddenItDrawsNothingWakesAsTheTimersAskAndDrawsAtOnceWhenShown) {
    constexpr double hideAt = 1, showAt = 11;
    struct Case {
        std::string what;
        std::function<void(int& fired)> timer;
        double wakesASecond;
    };
    const Owner test;
    const Case cases[] = {
        {"no timer", [](int&) {}, 1},
        {"a real timer of a tenth",
         [&](int& fired) {
             scheduler().realTime().every(0.1, {&test, [&] { ++fired; }});
         },
         10},
        {"a game timer of a second at double speed",
         [&](int& fired) {
             // At double speed a game second passes in half a real one, so this timer needs two
             // wakes a second.
             scheduler().setTimeScale(2);
             scheduler().every(1, {&test, [&] { ++fired; }});
         },
         2},
        {"a node's timer of half a second",
         [&](int& fired) { stage().scene()->every(0.5, [&] { ++fired; }); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fired = 0;
        const SteppedDisplay display =
            run({.hideAt = hideAt, .showAt = showAt, .end = showAt + 1}, [&] { c.timer(fired); });
        const auto drawnWhileHidden = std::ranges::count_if(
            display.frames, [&](double frame) { return frame - start >= hideAt && frame - start < showAt; });
        EXPECT_EQ(drawnWhileHidden, 0);
        const auto firstAfter =
            std::ranges::find_if(display.frames, [&](double frame) { return frame - start >= showAt; });
        ASSERT_NE(firstAfter, display.frames.end());
        EXPECT_NEAR(*firstAfter - start, showAt, 1e-6);

        // Steps within a tenth of a second of hiding are not counted. Over the ten hidden seconds
        // a timer of a tenth gives about 100 wakes, no timer about 10.
        const auto wakes = std::ranges::count_if(
            steps, [&](const Step& step) { return step.at > hideAt + 0.1 && step.at < showAt; });
        EXPECT_NEAR(double(wakes), c.wakesASecond * (showAt - hideAt), 2);
        // Every timer had all its beats, at whatever rate it woke the loop.
        if (c.wakesASecond > 1) {
            EXPECT_NEAR(fired, c.wakesASecond * (showAt + 1), 1);
        }
        double stepped = 0;
        for (const Step& step : steps) stepped += step.seconds;
        // Hidden steps are not held to a tenth: with no timer about ten wakes cover ten seconds,
        // and capped steps would add up to roughly 3 instead of 12.
        EXPECT_NEAR(stepped, showAt + 1, 0.02);
    }
}

TEST(WindowOpening, WhatRunsBesideItHasTheScreenAndIsToldOnceTheWindowIsOpenAndWhatItThrowsComesThrough) {
    std::optional<Size> screen;
    float pixelScale = 0;
    bool toldOpen = false;
    const Window window({.size = Size{1280, 2272}, .offscreen = true},
                        [&](Size design, float scale, std::stop_token opened) {
                            screen = design;
                            pixelScale = scale;
                            // The limit turns a signal that never comes into a failed check
                            // instead of a test that hangs.
                            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                            while (!opened.stop_requested() && std::chrono::steady_clock::now() < deadline)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            toldOpen = opened.stop_requested();
                        });
    // At a scale of 2, 1280 by 2272 pixels make 640 by 1136. These locals are read without a lock,
    // which relies on the callable having ended before the constructor returns.
    EXPECT_EQ(screen, (Size{640, 1136}));
    EXPECT_EQ(pixelScale, 2);
    EXPECT_TRUE(toldOpen);
    EXPECT_EQ(window.screenSize(), (Size{640, 1136}));

    EXPECT_THROW(Window({.size = Size{640, 960}, .offscreen = true},
                        [](Size, float, std::stop_token) { throw std::invalid_argument("no game"); }),
                 std::invalid_argument);
}

}  // namespace
}  // namespace gb
