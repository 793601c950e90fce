#include <chrono>

#include "cache/dig.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/host/frame_loop.h"
#include "engine/render/renderer.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "message/connection.h"
#include "message/island.h"
#include "net/net_mgr.h"
#include "support/journey.h"
#include "support/stepped_display.h"

namespace gb {
namespace {

/// The most records that a list's count lets the server send.
constexpr int mostRecords = INT16_MAX;

/// The game's own loop of frames on a clock that moves as the work does: a frame lasts as long as its
/// update and its drawing took on this machine, and at least as long as the display's frame. The heartbeat
/// and the answer to a tap then tell what the work costs.
class WorkingClock : public Journey {
protected:
    /// Runs the loop for that many seconds of the clock. `each` is given the seconds since the start
    /// after every frame.
    void runWorking(double seconds, const std::function<void(double at)>& each) {
        const double start = start_ = clock.preciseNow();
        SteppedDisplay display(clock, {.start = start, .end = start + seconds});
        runFrames(display, [&](double stepSeconds, double clockSeconds) {
            const auto began = std::chrono::steady_clock::now();
            step(stepSeconds, clockSeconds);
            renderer().build(stage());
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            lastFrame = took;
            clock.advance(took);
            each(clock.preciseNow() - start);
        });
    }

    /// When each heartbeat's reply arrived, on the clock.
    void countBeats() {
        mgr().NetMgr->add(HeartbeatReply::msgId, {&beatsOwner_, [this](const void*, const std::any&) {
                                                      beats.push_back(clock.preciseNow() - start_);
                                                  }});
    }

    /// The longest gap between heartbeats, from `since` to `until`.
    double longestSilence(double since, double until) const {
        double longest = 0, last = since;
        for (const double beat : beats) {
            if (beat < since) continue;
            longest = std::max(longest, beat - last);
            last = beat;
        }
        return std::max(longest, until - last);
    }

    /// On the clock, from the start of the loop.
    std::vector<double> beats;
    /// What the last frame took.
    double lastFrame = 0;

private:
    const Owner beatsOwner_;
    double start_ = 0;
};

/// Every island the map may show, each many times over, and as many islands that it never may.
IslandsReply largestIslands(Id64 roleId, int helpCount) {
    IslandsReply reply;
    reply.roleId = roleId;
    reply.roleName = "veteran";
    reply.helpCount = helpCount;
    constexpr int states[] = {0, 2, 11, 3, 14};
    for (int i = 0; i < mostRecords; ++i) {
        reply.wkList.push_back({.daoId = i % (2 * islandCount) + 1,
                                .state = states[i % std::size(states)],
                                .mId = i % 3 == 0 ? 0 : 221015050,
                                .lastTime = 3600 + i,
                                .genEvents = {"40101#12:00#card"},
                                .cheerName = i % 4 == 0 ? "guard" : ""});
    }
    return reply;
}

TEST_F(WorkingClock, TheIslandMapTakesInTheLargestIslandListAndKeepsTheHeartbeatAndAnswersATap) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::islands)));
    view(_viewname::DIG_MIAN);
    countBeats();
    // A count that the veteran's own record never has tells when the list has been taken in.
    constexpr int marker = 77;
    const IslandsReply largest = largestIslands(cache().Player->getRoleId(), marker);
    server->edit(account, [&](dev::Role& role) { role.push(largest); });

    std::optional<double> arrived, answered;
    constexpr double watched = 25;
    runWorking(watched, [&](double at) {
        if (!arrived && cache().Dig->getHelpCount() == marker) {
            arrived = at - lastFrame;
            // Island 1 is idle, and a tap asks for its page.
            const Vec2 island = node("DigMainFrame/Island_1").worldBounds().center();
            stage().press(island);
            stage().release(island);
        }
        if (arrived && !answered && isOpen(_viewname::DIG_INNER_MAIN)) answered = at;
    });
    ASSERT_TRUE(arrived) << "the list never came";
    ASSERT_TRUE(answered) << "the tap was never answered";
    EXPECT_LE(*answered - *arrived, 1) << "from the frame that took the list in";
    EXPECT_LE(longestSilence(0, watched), 12);
}

}  // namespace
}  // namespace gb
