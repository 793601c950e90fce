#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/format.h"
#include "engine/host/frame_loop.h"
#include "features/profile/role_view.h"
#include "message/connection.h"
#include "net/net_mgr.h"
#include "support/journey.h"
#include "support/stepped_display.h"

namespace gb {
namespace {

using namespace property_index;

/// The game's own loop of frames, on the test's clock, with the window hidden for a minute.
class HiddenWindow : public Journey {
protected:
    static constexpr double hiddenFor = 60;

    /// Runs the loop for a second in view, the minute hidden and a second in view again. `meanwhile` runs
    /// once, half-way through the hidden minute.
    void hideForAMinute(const std::function<void()>& meanwhile) {
        const double start = clock.preciseNow();
        hideAt = start + 1;
        showAt = hideAt + hiddenFor;
        SteppedDisplay display(clock,
                               {.start = start, .hideAt = hideAt, .showAt = showAt, .end = showAt + 1});
        bool done = false;
        runFrames(display, [&](double seconds, double clockSeconds) {
            if (clock.preciseNow() > hideAt && clock.preciseNow() < showAt) ++hiddenSteps;
            if (!done && clock.preciseNow() >= hideAt + hiddenFor / 2) {
                done = true;
                meanwhile();
            }
            step(seconds, clockSeconds);
        });
        frames = display.frames;
    }

    double hideAt = 0;
    double showAt = 0;
    int hiddenSteps = 0;
    std::vector<double> frames;
};

TEST_F(HiddenWindow, AMinuteHiddenKeepsTheCountdownTheHeartbeatAndThePushes) {
    loginAs("veteran");
    command(fmt::format("property {} 3", int(TILI)));
    tap("HeadView/Button_Figure");
    view(_viewname::ROLE);
    cache().Player->_setTiliTimes(100);
    run(1);
    const std::string before = text("RoleView/Row_stamina/Text_next");
    const int64_t left = cache().Player->getProperty(TILI_TIMES);

    const Owner test;
    int heartbeats = 0;
    mgr().NetMgr->add(HeartbeatReply::msgId, {&test, [&](const void*, const std::any&) { ++heartbeats; }});
    hideForAMinute([&] { ASSERT_EQ(server->command(account, "money 1 4321"), ""); });

    EXPECT_EQ(std::ranges::count_if(frames, [&](double frame) { return frame >= hideAt && frame < showAt; }),
              0);
    const auto back = std::ranges::find_if(frames, [&](double frame) { return frame >= showAt; });
    ASSERT_NE(back, frames.end());
    EXPECT_NEAR(*back, showAt, 1e-6) << "the first frame back waits";
    // Unseen, the loop wakes for the connection's poll ten times a second, for the one-second tick and for
    // the screen's countdown, and no more.
    EXPECT_LE(hiddenSteps, 12 * hiddenFor + 2);
    EXPECT_GE(heartbeats, 6);
    EXPECT_TRUE(mgr().NetMgr->isConnect());
    EXPECT_EQ(cache().Fortune->getJb(), 4321);
    // The loop ran a second in view on either side of the hidden minute.
    const int64_t now = int64_t(cache().Player->getProperty(TILI_TIMES));
    EXPECT_NEAR(double(now), double(left) - hiddenFor - 2, 1);
    // The screen reads it on a second of its own.
    const std::string shown = text("RoleView/Row_stamina/Text_next");
    EXPECT_TRUE(shown == formatNumberToTimeString(now) || shown == formatNumberToTimeString(now + 1))
        << shown;
    EXPECT_NE(text("RoleView/Row_stamina/Text_next"), before);
    look("RoleView");
}

}  // namespace
}  // namespace gb
