#include "engine/host/frame_loop.h"
#include "features/activity/lucky_bags_view.h"
#include "message/activity.h"
#include "message/connection.h"
#include "message/login.h"
#include "net/net_mgr.h"
#include "support/journey.h"
#include "support/stepped_display.h"

namespace gb {
namespace {

/// The game's own loop of frames on the test's clock, each frame taking half a second to draw, as on a busy
/// machine: the game's steps are cut short, and what talks to the server keeps to the clock all the same.
class SlowFrames : public Journey {
protected:
    static constexpr double frameTakes = 0.5;

    /// Runs the loop once, for a minute at most. `each` is given the seconds since the start after every
    /// step, and returns false to end the loop.
    void runSlowly(const std::function<bool(double at)>& each) {
        const double start = clock.preciseNow();
        SteppedDisplay display(clock, {.start = start, .end = start + 90, .drawSeconds = frameTakes});
        runFrames(display, [&](double seconds, double clockSeconds) {
            longestStep = std::max(longestStep, seconds);
            step(seconds, clockSeconds);
            if (!each(clock.preciseNow() - start)) engine().requestExit();
        });
    }

    double longestStep = 0;
};

TEST_F(SlowFrames, TheHeartbeatGoesEveryTenSecondsAndAWaitForAReplyEndsAfterTen) {
    loginAs("veteran");
    const Owner test;
    std::vector<double> beats;
    mgr().NetMgr->add(HeartbeatReply::msgId,
                      {&test, [&](const void*, const std::any&) { beats.push_back(clock.preciseNow()); }});
    constexpr double beatFor = 45;
    std::optional<double> asked, closed;
    runSlowly([&](double at) {
        if (at >= beatFor && !asked) {
            EXPECT_EQ(server->command(account, "stall"), "");
            asked = at;
            mgr().NetMgr->send(BagRequest{});
            mgr().NetMgr->wait(BagReply::msgId);
        }
        if (asked && !closed && !mgr().NetMgr->isConnect()) closed = at;
        return !closed;
    });
    EXPECT_LE(longestStep, 0.1) << "the game itself moves no further in a slow frame";
    ASSERT_GE(beats.size(), 4u);
    for (size_t i = 1; i < beats.size(); ++i)
        EXPECT_NEAR(beats[i] - beats[i - 1], 10, frameTakes + 0.01) << i;
    ASSERT_TRUE(closed) << "the wait never ended";
    EXPECT_NEAR(*closed - *asked, 10, frameTakes + 0.01);
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
}

TEST_F(SlowFrames, AReconnectionGivesUpAfterThreeSeconds) {
    loginAs("ann");
    stopServer();
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    std::optional<double> asked, failed;
    runSlowly([&](double at) {
        if (!asked) {
            asked = at;
            mgr().NetMgr->restConnect();
        } else if (!mgr().NetMgr->netEngine().tcp()) {
            failed = at;
        }
        return !failed;
    });
    ASSERT_TRUE(failed);
    EXPECT_NEAR(*failed - *asked, 3, frameTakes + 0.01);
    EXPECT_EQ(mgr().NetMgr->netState(), net_state::break_line);
}

TEST_F(SlowFrames, AFrameOfSeveralSecondsAsksForTheLuckyBagsRenewalOnce) {
    loginAs("veteran");
    server->command(account, "clock midnight");
    if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
    tap("MainView/haoLiBtn");
    tap("RichRankEntryView/Entry_3012");
    view(_viewname::ACTIVENEWABAG);
    const Owner test;
    int answers = 0;
    mgr().NetMgr->add(LuckyBagsReply::msgId, {&test, [&](const void*, const std::any&) { ++answers; }});
    // The renewal falls due within this one frame, which catches up on several seconds.
    constexpr double frameTook = 6;
    clock.advance(frameTook);
    step(0.1, frameTook);
    run(0.5);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace gb
