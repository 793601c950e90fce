#include <ctime>

#include "cache/dig.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/render/renderer.h"
#include "features/city/main_scene.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/navigation/navigation.h"
#include "message/connection.h"
#include "message/island.h"
#include "message/protocol.h"
#include "net/net_mgr.h"
#include "support/hostile.h"
#include "support/journey.h"

namespace gb {
namespace {

/// The processor's time spent by this thread, which what else runs on the machine does not lengthen.
double workedSeconds() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return double(worked.tv_sec) + double(worked.tv_nsec) * 1e-9;
}

/// Frames on a clock that moves as the work does: a frame lasts as long as the processor worked on its update
/// and its drawing, and at least as long as the display's frame. The heartbeat and the answer to a tap then
/// tell what the work costs.
class WorkingClock : public Journey {
protected:
    /// Runs the loop for that many seconds of the clock, or until `each`, given the seconds since the start
    /// after every frame, returns false.
    void runWorking(double seconds, const std::function<bool(double at)>& each) {
        // The game moves no further in a slow frame than this, as on its own loop.
        constexpr double longestStep = 0.1;
        const double start = start_ = clock.preciseNow();
        double last = start - frameSeconds;
        while (clock.preciseNow() < start + seconds) {
            const double elapsed = clock.preciseNow() - std::exchange(last, clock.preciseNow());
            // The server's share of the work is not the client's.
            if (server) server->poll();
            const double began = workedSeconds();
            step(std::min(elapsed, longestStep), elapsed);
            renderer().build(stage());
            lastFrame = workedSeconds() - began;
            clock.advance(std::max(lastFrame, frameSeconds));
            if (!each(clock.preciseNow() - start)) return;
        }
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
    for (int i = 0; i < int(mostRecords); ++i) {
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
        return true;
    });
    ASSERT_TRUE(arrived) << "the list never came";
    ASSERT_TRUE(answered) << "the tap was never answered";
    EXPECT_LE(*answered - *arrived, 1) << "from the frame that took the list in";
    EXPECT_LE(longestSilence(0, watched), 12);
}

/// The replies and pushes that carry a list are dealt out among several tests, which run side by side.
constexpr int shares = 20;

class LargestReplies : public WorkingClock, public testing::WithParamInterface<int> {
protected:
    /// On the page afresh; logged in again when a reply has started a battle or ended the connection. A
    /// dialog that opens over a page waits on that page for the reply.
    void open(std::string_view page) {
        if (!mainScene() || !mgr().NetMgr->isConnect()) loginAs("veteran");
        inspecting = false;
        G_mainView();
        run(0.5);
        if (page == "MAIN") return;
        const std::string_view path = mgr().ViewMgr->pathOf(pageUnder(page).value_or(page));
        if (!mainScene()->changeView(0, path)) {
            loginAs("veteran");
            inspecting = false;
            ASSERT_TRUE(mainScene()->changeView(0, path)) << page;
        }
        run(0.5);
    }
};

/// What a reply of the most records that the wire allows costs the client follows its size, on each page that
/// shows it. The frame that takes it in keeps the heartbeat, due every 10 s, within 12 s; and in the second
/// after, which holds every screen's one-second step, a tap goes through within a second, also the tap that
/// opens a dialog over the page, such as the world map's task list, which shows what the reply brought.
TEST_P(LargestReplies, KeepTheHeartbeatAndLetATapThroughWithinASecond) {
    constexpr double heartbeatLeeway = 2, tapAnswered = 1, watched = 1.2;
    loginAs("veteran");
    int n = 0;
    for (const ListReply& reply : listReplies()) {
        const Definition& definition = *reply.definition;
        if (n++ % shares != GetParam()) continue;
        SCOPED_TRACE(fmt::format("{} {} on {}", definition.name(), definition.method, reply.page));
        open(reply.page);
        Forger forger(definition.method);
        const std::string frame = frameOf(forger.forgeLists(definition, mostRecords));
        server->edit(account, [&](dev::Role& role) { role.pushFrame(frame); });
        std::optional<double> takenIn;
        double takingIn = 0, longestAfter = 0;
        runWorking(60, [&](double at) {
            if (takenIn) {
                longestAfter = std::max(longestAfter, lastFrame);
                return at < *takenIn + watched;
            }
            takingIn = std::max(takingIn, lastFrame);
            const NetEngine& connection = mgr().NetMgr->netEngine();
            if (connection.isConnected() &&
                (mgr().NetMgr->isBehind() || !server->inStepWith(*connection.tcp())))
                return true;
            takenIn = at;
            if (pageUnder(reply.page) && mainScene()) {
                const double began = workedSeconds();
                mgr().ViewMgr->showView(mgr().ViewMgr->pathOf(reply.page));
                longestAfter = workedSeconds() - began;
            }
            return true;
        });
        ASSERT_TRUE(takenIn) << "never taken in";
        EXPECT_LE(takingIn, heartbeatLeeway) << "seconds in the frames that took it in";
        EXPECT_LE(longestAfter, tapAnswered) << "seconds in the longest frame after";
        logs.takeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Share, LargestReplies, testing::Range(0, shares));

}  // namespace
}  // namespace gb
