/*
 * Plays the game's side modes through the real screens: the daily dungeon, the paid attempts, the
 * adventure and the world boss. A test usually sets the clock, logs in and walks from the hub to a
 * mode. It then taps controls by name and compares the screen's text with the client's cache.
 * Console commands, replies pushed through the server's role and data handed straight to a view or
 * the cache stand in for conditions that play would reach slowly. The game's clock moves on while
 * frames run, so tests that start shortly before a change of hour simply wait for it.
 */
#include <set>

#include "cache/adventure.h"
#include "cache/boss.h"
#include "cache/day_fuben.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/item.h"
#include "features/adventure/adventure_view.h"
#include "features/bag/get_item_view.h"
#include "features/battle/fight_mgr.h"
#include "features/boss/boss_dialogs.h"
#include "features/boss/boss_main_view.h"
#include "features/boss/boss_proxy.h"
#include "features/city/fuben_view.h"
#include "features/city/main_view.h"
#include "features/common/athletics_alert.h"
#include "features/dungeon/day_fuben_view.h"
#include "features/player/buy_tili_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "message/adventure.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

// Shared steps for the tests below. The helpers build on one another: a screen is reached only
// after a login, and finishBattle expects the tap that starts the battle to have been made
// already.
class Modes : public Journey {
protected:
    void enterFromHub(std::string_view tile) {
        tap("Tab_5");
        tap(tile);
        run(1);
    }

    /// The veteran before a world boss that is up and alive, and the boss's state as the screen shows it.
    BossStateReply faceTheWorldBoss() {
        loginAs("veteran");
        command("boss up");
        enterFromHub("Tile_8");
        // This is a copy, so a test can rewrite the list of attacks and push the result without
        // touching the cache's own record.
        BossStateReply state = *cache().Boss->getData();
        // A health of 0 makes the screen show a killed boss, so at least 1 is kept. The scale is
        // fine: 10,000 make one percent.
        state.curHpPercent = std::max(state.curHpPercent, 1);
        return state;
    }

    /// The journey's day is a Wednesday.
    void setTime(int hour, int minute, int second = 0) {
        // Call this before the login, so that the session starts at that hour. One test also calls
        // it in mid-session, to jump past the end of the boss's window.
        clock.set(clock.toTime({2024, 6, 12, hour, minute, second}));
    }

    /// Skips the battle that is about to start, and leaves its result.
    void finishBattle() {
        // The scene changes some time after the tap, so the jump to the result must wait until the
        // battle scene is current.
        runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
        run(1);
        mgr().Fight->jumpFight();
        node("Text_hint");
        tapAt({20, 60});
        run(1);
    }

    // The command needs a session, hence the first login. The second one makes the session under
    // test begin with the level already in place.
    void loginAtLevel(int level) {
        loginAs("hunter");
        command(fmt::format("level {}", level));
        loginAs("hunter");
    }

    void openAdventure(int level) {
        loginAtLevel(level);
        tap("Tab_4");
        view(_viewname::ADVENTUREVIEW);
    }
};

TEST_F(Modes, ADungeonListsItsLevelsAndTurnsOverAtMidnight) {
    // Twenty seconds before midnight leaves time to see Wednesday's dungeon and a closed one, and
    // still brings Thursday within a short wait.
    setTime(23, 59, 40);
    loginAs("veteran");
    enterFromHub("Tile_7");
    EXPECT_EQ(text("Text_tries"), "今日剩余次数:2");
    look("dungeon-open");
    tap("Button_challenge");
    EXPECT_TRUE(find("#600101/Button_fight"));
    EXPECT_EQ(text("#600105/Text_condition"), "17000000");
    tap("DayFubenChooseView/Button_close");

    // Dragging to the left turns to the next dungeon, which opens on Tuesdays and Thursdays and so
    // is closed on this Wednesday.
    drag({500, 600}, {100, 600});
    run(1.5);
    EXPECT_EQ(text("Text_closed"), "每周二、四开放");
    look("dungeon-closed");
    // Nothing is tapped during this wait: the open page has to notice midnight by itself and
    // replace the closed notice with the tries.
    runUntil([&] { return find("Text_tries"); }, "Thursday's dungeon");
    EXPECT_TRUE(cache().DayFuben->findOpen(6003));
    tap("Button_challenge");
    look("dungeon-three-rewards");
    tap("DayFubenChooseView/Button_close");
    tap("DayFubenView/Button_close");
    view(_viewname::FUNBENVIEW);
}

TEST_F(Modes, DungeonTriesPayTheirRewardRunOutAndAreBought) {
    loginAs("veteran");
    // Without VIP the spent tries end in a refusal rather than an offer to buy. The fresh login
    // applies this before the dungeon is opened.
    command("vip 0");
    loginAs("veteran");
    enterFromHub("Tile_7");
    const int64_t gold = cache().Fortune->getJb();
    // The values are the tries left after each battle, so two battles use up the day's two tries.
    // At 75,000 gold each they pay the 150,000 checked below.
    for (const int left : {1, 0}) {
        tap("Button_challenge");
        tap("#600101/Button_fight");
        finishBattle();
        EXPECT_EQ(text("Text_tries"), fmt::format("今日剩余次数:{}", left));
        EXPECT_EQ(cache().Player->getDayFubenNumber(), left);
    }
    EXPECT_EQ(cache().Fortune->getJb(), gold + 2 * 75000);
    tap("Button_challenge");
    view(_viewname::NOENOUGHTVIEW).closeSelfView();

    // The same button that was refused at VIP 0 now offers another try. The VIP notice is closed
    // first, so that it cannot cover the button.
    command("vip 17");
    mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
    tap("Button_challenge");
    EXPECT_EQ(text("AthleticsAlert/Text_price"), "75");
    tap("Button_buy");
    EXPECT_EQ(text("Text_tries"), "今日剩余次数:1");
    EXPECT_EQ(cache().Player->getDayFubenNumber(), 1);
}

TEST_F(Modes, EachModeCountsItsPurchasesOfAttemptsInItsOwnWay) {
    struct Case {
        void (AthleticsAlert::*setter)(const AthleticsAlert::Offer&);
        int max, cur;
        const char* ordinal;
    };
    // The second number means different things. For setData it is what remains, sold in fives: 25
    // of 25 left is purchase (25 - 25) / 5 + 1 = 1 of 5, and 5 left is purchase 5. For
    // setGuildFBData it also remains, but singly: 3 - 1 + 1 = 3 of 3. For setCrossData and
    // setDsjData it is what has been bought, so 1 gives purchase 2 of 4 and 0 gives 1 of 6.
    constexpr Case cases[] = {
        {&AthleticsAlert::setData, 25, 25, "1/5"},      {&AthleticsAlert::setData, 25, 5, "5/5"},
        {&AthleticsAlert::setGuildFBData, 3, 1, "3/3"}, {&AthleticsAlert::setCrossData, 4, 1, "2/4"},
        {&AthleticsAlert::setDsjData, 6, 0, "1/6"},
    };
    loginAs("hunter");
    // The price offered is one diamond more than the player holds, so the purchase at the end must
    // be refused for want of diamonds.
    const int64_t diamonds = cache().Fortune->getZs();
    for (const Case& test : cases) {
        AthleticsAlert& dialog = mgr().ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT);
        (dialog.*test.setter)({test.max, test.cur, int(diamonds) + 1});
        EXPECT_EQ(text("Text_ordinal"), test.ordinal);
    }
    tap("Button_buy");
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_ALERT));
    EXPECT_TRUE(shows(tr("NO_ENOUGH_ZS")));
}

TEST_F(Modes, AnAttackOnTheWorldBossReturnsToItsScreenWithAWait) {
    setTime(18, 40);
    loginAs("veteran");
    enterFromHub("Tile_8");
    const int before = cache().Boss->getData()->curHpPercent;
    tap("Button_fight");
    finishBattle();
    EXPECT_TRUE(shows("秒后可再次挑战"));
    EXPECT_LT(cache().Boss->getData()->curHpPercent, before);
}

TEST_F(Modes, AnAdventureBossIsTappedToItsDefeatAndTheNextFollows) {
    openAdventure(12);
    // The tap lands where the tab stands. Were it to get through, the adventure would close.
    tapAt(node("Tab_1").worldBounds().center());
    ASSERT_TRUE(isOpen(_viewname::ADVENTUREVIEW)) << "the hint lets only the boss be tapped";
    const int tickets = cache().Player->getAdventCount();
    tap("Panel_boss");
    look("adventure-hit");
    EXPECT_EQ(cache().Player->getAdventCount(), tickets - 1);
    // The damage of a tap is not fixed here, so the expected health comes from the cache; only the
    // boss's full 10 is written out.
    EXPECT_EQ(text("Text_hp"), fmt::format("{}/10", cache().Adventure->getBossCurrHP()));

    tap("CheckBox_burst");
    EXPECT_TRUE(shows(tr("ADVENTURE_VIP3")));
    tap("Button_cancel");
    // A refused burst must leave the box unticked, or the screen would promise a mode that the
    // player does not have.
    EXPECT_FALSE(node<CheckBox>("CheckBox_burst").selected());

    while (cache().Adventure->getbossId() == 10001) tap("Panel_boss");
    // The loop above ends when the boss's id changes, however many taps that takes. By then the
    // loot is on show and the next boss stands at its full 20.
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(text("Text_hp"), "20/20");
}

TEST_F(Modes, AnAttackIsPlayedHitByHitAndItsLootIsSummedUp) {
    openAdventure(12);
    // The reply is handed to the view directly, so the hits are known. The second number of a pair
    // is the damage: 10 - 1 = 9, then 9 - 4 = 5, and the last hit of 8 exceeds what is left. The
    // 10 exp are split over three hits as 3 each, which is why the sum shown is 9.
    view(_viewname::ADVENTUREVIEW).sendcallback({.isCrits = {{1, 1}, {2, 4}, {3, 8}}, .exp = 10}, false);
    run(0.2);
    EXPECT_EQ(text("Text_hp"), "9/10");
    run(1);
    EXPECT_EQ(text("Text_hp"), "5/10");
    look("adventure-critical");
    // Each of the three hits carries a rounded third.
    runUntil([&] { return shows("exp +9 "); }, "the loot");
    run(1);
    // The scene must stand at its origin once the hits are over, as an offset left behind would
    // shift the whole screen.
    EXPECT_EQ(stage().scene()->position(), Vec2{});
}

TEST_F(Modes, ABurstSpendsTheTicketsThereAreAndMoreAreThenBought) {
    openAdventure(50);
    // A single ticket is enough to attack, and the attack takes the count to exactly 0, not below.
    command(fmt::format("property {} 1", int{ADVENT_COUNT}));
    tap("Panel_boss");
    EXPECT_EQ(role().property(ADVENT_COUNT), 0);

    const int64_t diamonds = cache().Fortune->getZs();
    tap("Panel_boss");
    view(_viewname::NOENOUGHTVIEW);
    tap("Button_sure");
    EXPECT_LT(cache().Fortune->getZs(), diamonds);
    EXPECT_EQ(text("Text_tickets"), "5/120");

    command(fmt::format("property {} 30", int{ADVENT_COUNT}));
    tap("Panel_boss");
    view(_viewname::PACKGETITEM).closeSelfView();
    command(fmt::format("property {} 0", int{ADVENT_COUNT}));
    // The tickets are at 0 as before, but with this item in the bag the tap leads to ROLE_BUY_TILI
    // instead of the offer for diamonds.
    command("give 221011009");
    tap("Panel_boss");
    view(_viewname::ROLE_BUY_TILI);
}

TEST_F(Modes, TheWorldBossComesOutOnTimeAndIsInspiredAndAttackedAutomatically) {
    setTime(12, 29, 45);
    loginAs("veteran");
    enterFromHub("Tile_8");
    // The text is the start of a countdown: it matches from 19 down to 10 seconds, so the time
    // spent on login and taps does not matter.
    EXPECT_TRUE(shows("00:00:1"));
    EXPECT_FALSE(node("Button_fight").touchable());
    runUntil([] { return cache().Boss->getData()->bossGroupIndex == 1; }, "the boss", 30);
    run(2.5);
    look("boss-up");

    tap("Button_inspire");
    tap("Offer_special/Button_inspire");
    view(_viewname::BOSS_GUWU_REWARD);
    look("boss-inspire-gift");
    // Names are looked up in the configuration, so the expected text depends on the ids and
    // amounts alone.
    constexpr int goldItem = 221051001, badgesItem = 221051003;
    EXPECT_EQ(text("BossGuReward/Rewards"), fmt::format("{}x100000{}x8000", conf().Item->getName(goldItem),
                                                        conf().Item->getName(badgesItem)))
        << "each gift by its name and its whole amount";
    // The gifts stand in one row, centred: every gift that fits across the screen is kept, each within the
    // window, and the window within the screen.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return inner.left() >= outer.left() - 0.5f && inner.right() <= outer.right() + 0.5f &&
               inner.bottom() >= outer.bottom() - 0.5f && inner.top() <= outer.top() + 0.5f;
    };
    // Pushes a reply with that many gifts, checks the window's layout and returns how many cells
    // were kept. The percentage stays at 5 in every reply, which the text checked after the window
    // closes relies on.
    const auto giveGifts = [&](int count) {
        BossInspireReply gift{.inspirePercent = 5};
        for (int i = 1; i <= count; ++i) gift.inspireAwards.push_back({.mId = goldItem, .amount = i});
        edit([&](dev::Role& role) { role.push(gift); });
        settle();
        const Rect screen = node("BossGuReward").worldBounds(),
                   window = node("BossGuReward/Dialog").worldBounds();
        EXPECT_TRUE(inside(screen, window));
        const auto& cells = node("BossGuReward/Rewards").children();
        for (size_t i = 0; i < cells.size(); ++i) {
            const Rect seat = cells[i]->worldBounds();
            EXPECT_TRUE(inside(window, seat)) << count << " gifts";
            if (i > 0) {
                EXPECT_NEAR(seat.left() - cells[i - 1]->worldBounds().right(), 10, 0.5) << "10 apart";
            }
            EXPECT_NEAR(seat.center().y, cells[0]->worldBounds().center().y, 0.5) << "in one row";
        }
        // Taking the first and last cell of an empty row would be undefined behaviour.
        if (!cells.empty()) {
            EXPECT_NEAR(cells.front()->worldBounds().left() - window.left(),
                        window.right() - cells.back()->worldBounds().right(), 0.5)
                << "centred";
        }
        return cells.size();
    };
    EXPECT_EQ(giveGifts(3), 3u);
    EXPECT_EQ(giveGifts(5), 5u) << "five gifts fit across the screen";
    look("boss-inspire-gifts");
    EXPECT_EQ(giveGifts(200), 5u) << "the rest would stand beyond the screen's edges";
    tap("Button_sure");
    EXPECT_EQ(text("Text_inspire"), "5%");

    tap("CheckBox_auto");
    runUntil([&] { return shows("秒后可再次挑战"); }, "an automatic attack");
    // An automatic attack is settled without entering the battle scene, unlike one made with the
    // button.
    EXPECT_EQ(mgr().SceneMgr->checkCurScene(), _scenename::MAIN);
    EXPECT_FALSE(node("Button_fight").touchable());
    tap("Button_rank");
    EXPECT_NE(text("Text_own_damage"), "0");
    tap("BossRewardView/Button_close");

    const int64_t badges = cache().Fortune->getHz();
    // The clock jumps to the end of the window that opened at 12:30, and the closing notice brings
    // the badges counted below.
    setTime(13, 30);
    runUntil([&] { return shows(tr("RES_GG_40")); }, "the window's end");
    EXPECT_GE(cache().Fortune->getHz(), badges + 4000);
}

TEST_F(Modes, TheConsoleCallsTheWorldBossUpOutOfHoursAndEachCallIsAWindowOfItsOwn) {
    loginAs("veteran");
    enterFromHub("Tile_8");
    tap("Button_inspire");
    tap("Offer_special/Button_inspire");
    EXPECT_FALSE(isOpen(_viewname::BOSS_GUWU_REWARD)) << "there is no boss at noon";

    const int64_t diamonds = cache().Fortune->getZs();
    for (int call = 0; call < 2; ++call) {
        command("boss up");
        tap("Button_inspire");
        tap("Offer_special/Button_inspire");
        view(_viewname::BOSS_GUWU_REWARD);
        tap("Button_sure");
        EXPECT_EQ(text("Text_inspire"), "5%") << "each call starts with no inspiration";
    }
    // The balance was read after the refused attempt, so the 600 are the two successful
    // inspirations at 300 each.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 600);
}

TEST_F(Modes, TheRecentAttacksOnTheWorldBossShowOneANoteASecond) {
    BossStateReply state = faceTheWorldBoss();
    // Names that no player of the stand-in has, whose attacks its polls bring too.
    const std::vector<std::string> names{"甲一", "乙二", "丙三"};
    for (const std::string& name : names)
        state.recentFightList.insert(state.recentFightList.begin(), {name, 100});
    // Inserting at the front left the three names in reverse. Turning them round puts the first
    // name first, ahead of the attacks already listed.
    std::ranges::reverse(state.recentFightList.begin(), state.recentFightList.begin() + 3);
    edit([&](dev::Role& role) { role.push(state); });
    const auto showing = [&] {
        std::vector<bool> shown;
        for (const std::string& name : names) shown.push_back(shows(name));
        return shown;
    };
    runUntil([&] { return shows(names[0]); }, "the first note");
    // Notes start at 0, 1 and 2 seconds and last 1.5, so they end at 1.5, 2.5 and 3.5. The checks
    // at 0, 1, 2, 3 and 4 seconds fall between those moments.
    EXPECT_EQ(showing(), (std::vector{true, false, false}));
    run(1);
    EXPECT_EQ(showing(), (std::vector{true, true, false}));
    run(1);
    EXPECT_EQ(showing(), (std::vector{false, true, true})) << "each rises for a second and a half";
    run(1);
    EXPECT_EQ(showing(), (std::vector{false, false, true}));
    run(1);
    EXPECT_EQ(showing(), (std::vector{false, false, false}));
}

TEST_F(Modes, TheNotesOfTheAttacksRiseFromAboutTheScreensMiddleClearOfTheBarsAboveTheBoss) {
    BossStateReply state = faceTheWorldBoss();
    constexpr int attacks = 12;
    state.recentFightList.clear();
    for (int i = 1; i <= attacks; ++i) state.recentFightList.push_back({fmt::format("攻者{}", i), 100 * i});
    edit([&](dev::Role& role) { role.push(state); });
    const Rect screen = node("BossMainView").worldBounds();
    const Vec2 middle = screen.center();
    const Rect timeLeft = node("BossMainView/Panel_end").worldBounds();
    ASSERT_TRUE(node("BossMainView/Panel_end").shown());
    std::set<const Node*> placed;
    // Each note shows a second after the last and rises for a second and a half.
    for (double seconds = 0; seconds < attacks + 2; seconds += frameSeconds) {
        frame();
        if (std::abs(seconds - 4) < frameSeconds / 2) look("boss-attack-notes");
        for (const Node* note : node("BossMainView/Notes").children()) {
            if (!note->shown()) continue;
            const Rect bubble = note->worldBounds();
            // A note may have risen for a frame when it is first seen.
            if (placed.insert(note).second) {
                EXPECT_GE(bubble.left() - middle.x, -300 - 1);
                EXPECT_LE(bubble.left() - middle.x, 50 + 1);
                EXPECT_GE(bubble.bottom() - middle.y, -300 - 1);
                EXPECT_LE(bubble.bottom() - middle.y, 50 + 4);
            }
            EXPECT_GE(bubble.left(), screen.left());
            EXPECT_LE(bubble.right(), screen.right());
            EXPECT_LT(bubble.top(), timeLeft.bottom()) << "the notes keep clear of the clocks above the boss";
        }
    }
    // Polls may add other players' attacks, so more notes than the twelve are accepted.
    EXPECT_GE(placed.size(), size_t(attacks));
}

TEST_F(Modes, ALateAnswerToThePollDoesNotReopenTheWorldBoss) {
    loginAs("veteran");
    enterFromHub("Tile_8");
    // The request goes out just before the screen is closed, so that its answer finds the screen
    // gone.
    proxy().Boss->send_126005(BossProxy::Purpose::poll);
    tap("BossMainView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::BOSS_MAIN));
}

TEST_F(Modes, TheCityTabLeadsBackFromTheWorldBossThatTheCityOpened) {
    setTime(18, 40);
    loginAs("veteran");
    tap("MainView/boss");
    view(_viewname::BOSS_MAIN);
    tap("Tab_1");
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

TEST_F(Modes, TheWorldBossScreenFollowsItsRecord) {
    struct Case {
        int boss, hp, remainTime;
        const char* hpText;
        const char* about;
        bool fights;
    };
    // Before the boss appears the health reads 100% whatever the record holds, here 5. While it is
    // up, 105,000 / 10,000 gives 10.5%. A health of 0 shows it killed and locks the button.
    constexpr Case cases[] = {
        {0, 5, 90, "100%", "RES_GG_40", false},
        {1, 105'000, 0, "10.5%", "RES_GG_45", true},
        {2, 0, 0, "0%", "RES_GG_73", false},
    };
    loginAs("veteran");
    enterFromHub("Tile_8");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.about);
        cache().Boss->setData(
            {.bossGroupIndex = test.boss, .curHpPercent = test.hp, .remainTime = test.remainTime});
        view(_viewname::BOSS_MAIN).setData();
        EXPECT_EQ(text("Text_hp"), test.hpText);
        EXPECT_EQ(text("Text_about"), tr(test.about));
        EXPECT_EQ(node("Button_fight").touchable(), test.fights);
        EXPECT_EQ(find("Image_killed") != nullptr, test.hp == 0);
    }
    look("boss-killed");
}

TEST_F(Modes, AutomaticAttacksAreRefusedToALowPlayer) {
    setTime(18, 40);
    loginAtLevel(30);
    enterHubMode(8);
    view(_viewname::BOSS_MAIN);
    look("boss-evening");
    tap("CheckBox_auto");
    view(_viewname::TIPS);
    // The refusal has to untick the box as well, so that it does not show automatic attacks as
    // switched on.
    EXPECT_FALSE(node<CheckBox>("CheckBox_auto").selected());
}

}  // namespace
}  // namespace gb
