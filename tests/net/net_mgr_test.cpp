/*
 * Runs the network manager against a real socket whose other end is the test. The fixture accepts
 * the client, collects the ids of its requests and sends replies, while a fake host records the
 * veil, the dialogs and the logouts that the manager asks for. Time moves only by frames the test
 * plays, and after each frame the bytes under way are exchanged before the next begins. Most tests
 * therefore connect, play a frame so that requests go out, reply or hang up, and then look at the
 * host.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cache/globals.h"
#include "conf/text.h"
#include "engine/io/tcp.h"
#include "message/connection.h"
#include "message/msg_packet.h"
#include "message/player.h"
#include "net/base_proxy.h"
#include "net/net_host.h"
#include "support/driver.h"

namespace gb {
namespace {

struct FakeHost : NetHost {
    Place place() const override { return scene; }
    void showVeil(bool) override { veiled = true; }
    void hideVeil() override { veiled = false; }
    // A new dialog starts out as not reconnecting, which is how a test sees that an attempt has
    // ended.
    void showDialog(const NetTips& tips) override {
        dialog = tips;
        spinning = false;
    }
    void closeDialog() override { dialog.reset(); }
    bool hasDialog() const override { return dialog.has_value(); }
    bool dialogIsReconnecting() const override { return spinning; }
    void releaseFightButton() override {}
    void clearFightState() override {}
    std::string loginSign() const override { return "sign"; }
    void logout() override { ++logouts; }

    std::string text() const { return dialog ? dialog->text : ""; }
    // Needs an open dialog. The flag is set before the call, so that a dialog shown from within it
    // can clear the flag again.
    void confirm() {
        spinning = true;
        dialog->sure();
    }

    Place scene = Place::elsewhere;
    std::optional<NetTips> dialog;
    bool veiled = false;
    bool spinning = false;
    int logouts = 0;
};

// Files each count under the type in the request it was matched with, so the map shows which
// request a reply was paired with.
struct CountingProxy : BaseProxy {
    CountingProxy() { add(&CountingProxy::onPurchases); }
    void ask(int stype) { sendAndWait(PurchasesRequest{stype}); }
    void onPurchases(const PurchasesReply& reply, const PurchasesRequest& request) {
        answers[request.stype] = reply.count;
    }

    IntMap answers;
};

struct RoleProxy : BaseProxy {
    RoleProxy() { add(&RoleProxy::onRole); }
    void onRole(const RoleInfoReply&) {}
};

/// The test plays the server, over a real socket.
class Connection : public testing::Test, protected Driver {
protected:
    Connection() {
        g_var().debug_ip = "127.0.0.1";
        g_var().debug_port = std::to_string(listener->port());
    }

    // Returns once the client reports the connection. Tests play a further frame where they need
    // what the client sends next.
    void connect() {
        net.quickConnect();
        runUntil([&] { return net.isConnect(); }, "the connection");
    }

    /// Lets every byte arrive before the clock moves on.
    void step(double seconds, double clockSeconds) override {
        Driver::step(seconds, clockSeconds);
        const TcpSocket* client = net.netEngine().tcp();
        // Goes on until the test's end is accepted and both sides have exchanged all bytes.
        // Without it the outcome would depend on how fast the system moves them.
        while (net.isConnect() && !(peer && peer->inStepWith(*client))) {
            // A new caller replaces the old peer. The listener may be gone, as in the tests where
            // the server is down.
            if (auto caller = listener ? listener->accept() : nullptr) peer = std::move(caller);
            for (const MsgRecord& request : splitter.splitPacket(peer ? peer->poll() : ""))
                requests.push_back(request.msgId);
            // What the client is still working through waits for the frames to come.
            if (net.isBehind()) break;
            // Takes in arrivals without playing another frame, so the game clock does not move.
            net.netEngine().poll();
        }
    }

    template <class... Messages>
    void reply(const Messages&... messages) {
        // Joins all messages into one send, so several replies can meet the client in the same
        // frame. The peer has to be accepted already.
        peer->send((MsgPacket::createPacket(messages) + ...));
        frame();
    }

    void hangUp() {
        peer.reset();
        frame();
    }

    Service<Globals> switches;
    Service<Texts> words;
    // Port 0 lets the system choose a free one, which the constructor then passes on to the
    // client.
    std::optional<TcpListener> listener{0};
    std::unique_ptr<TcpSocket> peer;
    MsgPacket splitter{MsgPacket::Side::server};
    std::vector<MsgId> requests;
    // Stands above the manager that is given it, so it is built earlier and destroyed later.
    FakeHost host;
    NetMgr net{host};
    CountingProxy counts;
};

TEST_F(Connection, RepliesMeetTheirRequestsInOrderUntilTheLineDrops) {
    connect();
    for (const int stype : {1, 2, 3}) counts.ask(stype);
    frame();
    EXPECT_TRUE(host.veiled);
    // Only two of the three requests are answered. The third must be forgotten with the line, or
    // the 40 below would be filed under 3 instead of 4.
    reply(PurchasesReply{.count = 10}, PurchasesReply{.count = 20});
    EXPECT_FALSE(host.veiled);

    hangUp();
    connect();
    counts.ask(4);
    frame();
    reply(PurchasesReply{.count = 40});
    EXPECT_EQ(counts.answers, (IntMap{{1, 10}, {2, 20}, {4, 40}}));
}

TEST_F(Connection, AReplyHasOneProxyAtATime) {
    EXPECT_THROW(CountingProxy{}, std::logic_error) << "it would take the replies of the first";
    connect();
    counts.ask(1);
    frame();
    // The proxy that failed to register must not have disturbed the one that was there first.
    reply(PurchasesReply{.count = 10});
    EXPECT_EQ(counts.answers, (IntMap{{1, 10}}));

    // The proxies of a game built anew take over from those that are gone.
    std::optional<RoleProxy> old{std::in_place};
    old.reset();
    EXPECT_FALSE(net.takes(RoleInfoReply::msgId));
    EXPECT_NO_THROW(RoleProxy{});
}

TEST_F(Connection, AServerThatNeverPausesIsHeardAFrameAtATimeAndInFull) {
    connect();
    frame();
    const Owner test;
    std::vector<int32_t> heard;
    // Handlers are registered by id and get an untyped pointer, so the cast has to name the
    // message of that id.
    net.add(HeartbeatReply::msgId,
            {&test, [&](const void* reply, const std::any&) {
                 heard.push_back(static_cast<const HeartbeatReply*>(reply)->serverTime);
             }});
    int ticks = 0;
    scheduler().realTime().everyFrame({&test, [&](float) { ++ticks; }});

    constexpr int flood = 40000;
    std::string frames;
    for (int i = 0; i < flood; ++i) frames += MsgPacket::createPacket(HeartbeatReply{.serverTime = i});
    peer->send(frames);
    std::vector<size_t> heardAFrame;
    // The limit of 1000 frames ends the loop if messages stop arriving.
    for (int played = 0; heard.size() < flood && played < 1000; ++played) {
        const size_t before = heard.size();
        if (peer) peer->poll();
        frame();
        heardAFrame.push_back(heard.size() - before);
        // Hanging up in the middle: what was sent before still arrives, and the end comes after it.
        if (peer && peer->inStepWith(*net.netEngine().tcp())) {
            // All bytes have crossed, yet the client still has messages to hand out; hanging up at
            // this moment is what the test is about.
            ASSERT_TRUE(net.isBehind());
            peer.reset();
        }
        ASSERT_EQ(net.isConnect(), heard.size() < flood);
    }
    // The game's own frame callback ran in every frame, so the flood did not hold it up.
    EXPECT_EQ(ticks, std::ssize(heardAFrame));
    EXPECT_GT(heardAFrame.size(), 10u);
    // With 40000 messages and at most 2000 in a frame, the flood takes 20 frames or more.
    EXPECT_LE(std::ranges::max(heardAFrame), 2000u);
    ASSERT_EQ(heard.size(), size_t(flood));
    for (int i = 0; i < flood; ++i) ASSERT_EQ(heard[i], i);

    frame();
    frame();
    EXPECT_EQ(net.netState(), net_state::break_line);
}

TEST_F(Connection, WhatAFrameDeliversDependsOnTheGameClockNotOnHowLongHandlersTake) {
    connect();
    frame();
    const Owner test;
    int heard = 0;
    net.add(HeartbeatReply::msgId, {&test, [&](const void*, const std::any&) {
                                        ++heard;
                                        // Longer than a frame's share for arrivals, as a busy machine makes
                                        // any handler.
                                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                    }});
    // Twenty handlers of 5 ms take at least 100 ms of real time, and still all are heard in one
    // frame.
    constexpr int burst = 20;
    std::string frames;
    for (int i = 0; i < burst; ++i) frames += MsgPacket::createPacket(HeartbeatReply{.serverTime = i});
    peer->send(frames);
    frame();
    // The clock stands still within a frame, so a seeded run hears the same messages in the same frames.
    EXPECT_EQ(heard, burst);
}

TEST_F(Connection, AWaitCountsFromItsStartAndOnlyTheLastIdEndsIt) {
    connect();
    net.wait(RoleInfoReply::msgId);
    run(6);
    net.wait(MaterialsReply::msgId);
    // Answers the first wait only. The veil stays, because the manager now waits for the
    // materials.
    reply(RoleInfoReply{});
    run(3.5);
    EXPECT_TRUE(net.isConnect() && host.veiled);
    // About 9.5 seconds after the first wait the line still held, and at 10.5 it is closed. Had
    // the second wait started the count anew, it would have lasted until about 16.
    run(1);
    EXPECT_FALSE(net.isConnect() || host.veiled);
    EXPECT_EQ(host.text(), tr("NET_MGR_DESC1"));
}

TEST_F(Connection, IgnoreLoadKeepsTheVeilOnlyOnSuccess) {
    connect();
    frame();
    for (const int32_t status : {0, 5}) {
        net.wait(RoleInfoReply::msgId, true);
        // The inner braces fill the status in the base class.
        reply(RoleInfoReply{{status}});
        EXPECT_EQ(host.veiled, status == 0);
    }
}

TEST_F(Connection, ReconnectsOnceTheServerIsBackAndNoOldWaitEndsIt) {
    connect();
    counts.ask(1);
    frame();
    // Kept because the client goes on calling this port, so the listener has to return on the same
    // one.
    const int port = listener->port();
    listener.reset();
    hangUp();
    ASSERT_TRUE(host.dialog && host.dialog->cancel);

    host.confirm();
    run(2.8);
    EXPECT_TRUE(host.spinning);
    // An attempt is given up after about 3 seconds: still running at 2.8, over at 3.2.
    run(0.4);
    EXPECT_FALSE(host.spinning);
    EXPECT_EQ(host.text(), tr("NET_MGR_DESC1"));

    host.confirm();
    run(1);
    listener.emplace(port);
    requests.clear();
    // Longer than the 10 seconds or so a wait may last, so the unanswered request from before the
    // loss would close the line if its wait were still counting.
    run(11);
    EXPECT_TRUE(net.isConnect());
    EXPECT_FALSE(host.dialog);
    // The client resumes its session first and does not repeat the old purchase request.
    EXPECT_EQ(requests, (std::vector{ResumeRequest::msgId, HeartbeatRequest::msgId}));
}

TEST_F(Connection, AFailedReconnectDoesNotSpoilTheNextLogin) {
    const int port = listener->port();
    listener.reset();
    net.restConnect();
    run(3.2);
    EXPECT_EQ(host.text(), tr("NET_MGR_DESC3"));
    listener.emplace(port);
    connect();
    frame();
    // A resume request here would mean that the failed attempt was still remembered.
    EXPECT_TRUE(requests.empty());
}

TEST_F(Connection, SilenceEndsItUnlessTheAppIsPaused) {
    connect();
    frame();
    reply(HeartbeatReply{.serverTime = 77});
    EXPECT_EQ(g_var().serverTime, 77);
    // Set before the clock jumps, so that the 200 seconds of silence fall into the pause.
    g_var().ignore_heart = true;
    clock.advance(200);
    run(16);
    EXPECT_TRUE(net.isConnect());
    g_var().ignore_heart = false;
    run(15);
    EXPECT_EQ(net.netState(), net_state::break_line);
}

TEST_F(Connection, EachEndingHasItsDialog) {
    using enum NetHost::Place;
    const struct {
        int32_t status;
        bool hasVersionId;
        NetHost::Place scene;
        const char* text;
    } cases[] = {
        {20010101, false, elsewhere, "NET_MGR_DESC6"}, {20010102, false, elsewhere, "NET_MGR_DESC4"},
        {20010102, false, login, "NET_MGR_DESC7"},     {21090001, true, login, "ERROR_DEC1"},
        {21090002, false, login, "ERROR_DEC2"},        {21090005, false, elsewhere, "NET_MGR_DESC8"},
        {21010003, true, login, "DEC_ERR_28"},         {123, false, elsewhere, "NET_MGR_DESC1"},
        {123, false, login, "NET_MGR_DESC7"},
    };
    for (const auto& [status, hasVersionId, scene, text] : cases) {
        // errorMsg() closes the line, so each case needs a new connection.
        connect();
        host.scene = scene;
        net.errorMsg(status, hasVersionId);
        EXPECT_FALSE(net.isConnect()) << status;
        EXPECT_EQ(host.text(), tr(text)) << status;
    }
    // Confirms the dialog left by the last case, an unknown status at the login, which leads to a
    // logout.
    host.confirm();
    EXPECT_EQ(host.logouts, 1);
    EXPECT_FALSE(host.dialog);
}

TEST_F(Connection, ALossInBattleIsToldAfterwardsAndQuietClosesNever) {
    // Nothing has been lost yet, so there is nothing to show; the check for a dialog further down
    // covers this call too.
    net.showNetTips();
    connect();
    net.closeNoView();
    EXPECT_EQ(net.netState(), net_state::connect);
    connect();
    net.close_NotTips();
    EXPECT_EQ(net.netState(), net_state::break_line);
    EXPECT_FALSE(host.dialog);

    while (listener->accept()) continue;
    // With the waiting callers taken and the old peer gone, the next one accepted is the new
    // client.
    peer.reset();
    connect();
    frame();
    host.scene = NetHost::Place::fight;
    // Read as a length, ffffffff is impossible and breaks the stream, so the client itself drops
    // the line.
    peer->send(std::string(4, '\xff'));
    frame();
    EXPECT_FALSE(net.isConnect() || host.dialog);
    host.scene = NetHost::Place::elsewhere;
    // The loss was kept during the fight and is told once the scene has changed.
    net.showNetTips();
    EXPECT_EQ(host.text(), tr("NET_MGR_DESC1"));
}

}  // namespace
}  // namespace gb
