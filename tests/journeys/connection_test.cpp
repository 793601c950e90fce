/*
 * Follows the link between client and server: the login that fills the cached models, repeated
 * replies, a server that goes away, a flood of messages, a second login and a version that does
 * not match. The server is stopped, started and told to misbehave from here, and the outcome is
 * read from the dialogs and the cache.
 */
#include "message/connection.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/rune.h"
#include "devserver/role.h"
#include "features/bag/pack_view.h"
#include "features/login/login_proxy.h"
#include "net/net_mgr.h"
#include "support/bare_client.h"
#include "support/journey.h"

namespace gb {
namespace {

TEST_F(Journey, LoggingInFillsThePlayerModel) {
    loginAs("veteran");
    EXPECT_EQ(mgr().SceneMgr->checkCurScene(), _scenename::MAIN);
    EXPECT_EQ(cache().Player->getLevel(), role().level());
    EXPECT_EQ(cache().Fortune->getZs(), role().balance(dev::Currency::diamonds));
    EXPECT_EQ(cache().Pack->getEquipCards().size(), 6u);

    EXPECT_NE(cache().Player->getGongGao(), "");
    command("marquee 今晚八点开放世界首领");
    EXPECT_EQ(cache().Player->getGongGao(), "今晚八点开放世界首领");
    command("error 21040004");
    EXPECT_EQ(takeToast(), tr("PROMOTE_LAST"));
}

TEST_F(Journey, ASecondBagReplyDoublesNoRune) {
    loginAs("veteran");
    const size_t runes = cache().Rune->getPackinfo().size();
    // Without any rune the comparison below would hold trivially.
    ASSERT_GT(runes, 0u);
    mgr().NetMgr->send(BagRequest{});
    settle();
    EXPECT_EQ(cache().Rune->getPackinfo().size(), runes);
}

TEST_F(Journey, ReconnectingFailsWhileTheServerIsDownAndThenResumesTheRole) {
    loginAs("ann");
    stopServer();
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    tapText(tr("NET_MGR_DESC2"));
    // The retry runs while the server is still down, so the dialog must return.
    run(3.5);
    EXPECT_TRUE(shows(tr("NET_MGR_DESC1")));

    startServer();
    tapText(tr("NET_MGR_DESC2"));
    // Emptied on purpose: a text found here afterwards can only have come with a new reply.
    cache().Player->keepGongGao("");
    proxy().Login->send101103();
    settle();
    EXPECT_FALSE(shows(tr("NET_MGR_DESC1")));
    EXPECT_NE(cache().Player->getGongGao(), "");
}

TEST_F(Journey, AFloodOfPushesIsHeardAFrameAtATimeWhileTheGameGoesOn) {
    loginAs("veteran");
    const Owner test;
    size_t heard = 0;
    mgr().NetMgr->add(HeartbeatReply::msgId, {&test, [&](const void*, const std::any&) { ++heard; }});
    int ticks = 0;
    scheduler().realTime().everyFrame({&test, [&](float) { ++ticks; }});

    constexpr size_t flood = 100'000;
    ASSERT_EQ(server->command(account, fmt::format("flood {}", flood)), "");
    int frames = 0;
    while (heard < flood) {
        ASSERT_LT(frames, 1000);
        const size_t before = heard;
        frame();
        ++frames;
        // At most 2000 messages may be heard in a frame, so 100000 of them take at least 50
        // frames.
        ASSERT_LE(heard - before, 2000u);
    }
    // The game's own callback ran once in every one of those frames.
    EXPECT_EQ(ticks, frames);
    EXPECT_GT(frames, 10);
    tap("MainView/Button_bag");
    EXPECT_TRUE(isOpen(_viewname::PACK));
}

TEST_F(Journey, ASecondLoginThrowsOutTheFirst) {
    loginAs("ann");
    BareClient(*server).enter("ann");
    settle();
    EXPECT_TRUE(shows(tr("NET_MGR_DESC4")));
    EXPECT_FALSE(mgr().NetMgr->isConnect());
}

TEST_F(Journey, AnotherCatalogueVersionEndsTheLogin) {
    loginAs("ann");
    command("version 54");
    proxy().Login->reqLogin({.accountId = "ann", .serverId = 1});
    settle();
    EXPECT_TRUE(shows(tr("DEC_ERR_28")));
}

}  // namespace
}  // namespace gb
