/*
 * Plays the city screen and the pages behind its buttons as a player would: nodes are found by
 * name and tapped, and the views, toasts, badges and cached values that follow are checked. Role
 * state is set with text commands, and some tests call the managers directly to open views, change
 * scenes or skip a battle. Each test logs in for itself, as "novice" where low levels and locks
 * matter and as "veteran" where pages must be open. Where a value has to outlive the session, the
 * test quits, sometimes moves the clock, and logs in again under the same name.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/assets.h"
#include "conf/role.h"
#include "conf/text.h"
#include "engine/host/engine.h"
#include "features/bag/get_item_view.h"
#include "features/battle/fight_mgr.h"
#include "features/campaign/chapter_view.h"
#include "features/chat/chatting_view.h"
#include "features/city/fuben_view.h"
#include "features/city/head_view.h"
#include "features/city/main_scene.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/open_func_view.h"
#include "features/common/unlocks.h"
#include "features/contest/contest_view.h"
#include "features/island/dig_main_frame.h"
#include "features/login/login_view.h"
#include "features/player/level_up_view.h"
#include "features/profile/role_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/settings/debug_view.h"
#include "features/settings/settings_view.h"
#include "frame/dialogs/net_rest_tips_view.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace _viewname;

// Shortcuts shared by the city tests. They hold no state of their own, so what carries over
// between two calls lives in the client, the server's role or the settings.
class CityJourney : public Journey {
protected:
    /// Settles every limited activity's waiting work, so that the limited hub's badge starts dark.
    void settleLimitedWork() {
        // Callers rely on the badge being dark afterwards, so that one source switched on later is
        // the sole reason for it to light. Activity 1044 and counter 40780 are among those cleared
        // here because two tests then turn exactly these on again.
        for (const char* line : {"activity 3001 close", "activity 3002 close", "activity 1032 close",
                                 "activity 1049 close", "activity 3012 close", "activity 1044 close"})
            command(line);
        for (const char* line : {"activity 3007 close", "activity 3014 close", "activity 3015 close"})
            command(line);
        // Closing the activities is not all: these counters are set to 0 one by one as well, each
        // by its own property command.
        for (const int counter :
             {40725, 40733, 40754, 40755, 40767, 40768, 40769, 40770, 40780, 40783, 40784, 40800})
            command(fmt::format("property {} 0", counter));
    }

    // Needs the head bar in sight, so call it from the city page. The settings open over the role
    // view, which is why getting back to the city takes two closes, first SettingsView and then
    // RoleView.
    void openSettings() {
        tap("HeadView/Button_Figure");
        tap("RoleView/Button_settings");
    }

    // Expects the settings to be open already. The text goes in exactly as given, blanks included,
    // which one caller uses to show that blanks around a code do not matter.
    void submit(std::string_view code) {
        type("SettingsView/Edit_code", code);
        tap("SettingsView/Button_code");
    }

    /// For a role that is at the second stage of the campaign.
    void winAStage() {
        // Stage_2 has to be playable, hence the login through loginAtSecondStage. The battle is
        // skipped after three seconds, and the result is tapped away once its hint is there. What
        // stands on the screen then depends on the role: one caller goes on from ChapterView,
        // another finds the level-up page because the win brought a level.
        tap("MainTopLayerView/Tab_3");
        run(1);
        tap("CopyView/Chapter_1");
        tap("Stage_2/Button_stage");
        node("FightView");
        run(3);
        mgr().Fight->jumpFight();
        node("Text_hint");
        tapAt({20, 60});
    }

    // Stage and level are set in a first session and the client then logs in afresh, so it starts
    // with them in place. A level command during play raises the level-up page, as the test that
    // sends "level 33" shows, and that page would cover the city for the caller.
    void loginAtSecondStage(int level) {
        loginAs("novice");
        command("stage 200102");
        command(fmt::format("level {}", level));
        quit();
        loginAs("novice");
    }
};

TEST_F(CityJourney, EveryEntryOpensItsPageAndLeadsBack) {
    loginAs("veteran");
    // One element of the list has to spell out std::pair so that the loop's type can be deduced;
    // the braced ones convert to it. Each pass ends back on the city page, which the next pass
    // starts from.
    for (const auto& [entry, page] : {std::pair{"Tab_2", "FormationView"},
                                      {"Tab_3", "CopyView"},
                                      {"Tab_4", "AdventureView"},
                                      {"Tab_5", "FubenView"},
                                      {"Button_recharge", "ShopView"},
                                      {"Button_vip", "ShopView"},
                                      {"Button_signin", "SignInView"},
                                      {"Button_task", "TaskView"},
                                      {"Button_achievement", "AchievementView"},
                                      {"Button_bag", "PackView"},
                                      {"Panel_choujiang", "LuckyView"},
                                      {"Panel_hecheng", "ComposeView"},
                                      {"Panel_shangdian", "ShopView"}}) {
        SCOPED_TRACE(entry);
        // An entry belongs to one of two views, so MainView is tried first and MainTopLayerView is
        // the fallback. Tab_3, for example, becomes "MainTopLayerView/Tab_3".
        tap(fmt::format("{}/{}", find(fmt::format("MainView/{}", entry)) ? "MainView" : "MainTopLayerView",
                        entry));
        node(page);
        EXPECT_FALSE(find("Button_chat"));
        // A first adventure insists on a blow.
        if (find("Spotlight")) tap("Panel_boss");
        // A page that leaves the tab bar in place is left through the city tab; one that covers
        // the bar has to be closed by its own button.
        tap(find("MainTopLayerView/Tab_1") ? "MainTopLayerView/Tab_1" : fmt::format("{}/Button_close", page));
        view(MAIN);
        EXPECT_TRUE(find("HeadView") && find("Button_chat"));
        EXPECT_TRUE(node<Button>("MainTopLayerView/Tab_1").highlighted());
    }
}

TEST_F(CityJourney, ViewsLieInTheBandOfTheirKindAndAReturnMayComeWithoutAPage) {
    loginAs("novice");
    // An empty optional stands for a caller that asks for no band, and such a view is expected
    // among the dialogs.
    for (const auto& [asked, band] : {std::pair{std::optional<Band>{}, Band::dialogs},
                                      {std::optional(Band::over), Band::over},
                                      {std::optional(Band::net), Band::net}}) {
        // The view is created and added by hand because addView is what is being tested. It is
        // closed and settled before the next pass, so that one view of this name exists at a time.
        Just_LiuPoView& view = mgr().ViewMgr->createView(JUST_6);
        mainScene()->addView(view, asked);
        EXPECT_EQ(view.parent(), &mainScene()->band(band)) << rowOf(band).name;
        mgr().ViewMgr->closeView(JUST_6);
        settle();
    }
    EXPECT_EQ(mainScene()->getLayer(int(view_show_type::TOP)), &mainScene()->band(Band::dialogs));
    // A number that stands for no layer yields null, so callers of getLayer have to be ready for
    // it.
    EXPECT_EQ(mainScene()->getLayer(8), nullptr);

    globals().fight_test = true;
    mgr().SceneMgr->LoadingScene(_scenename::FIGHT);
    node("FightView");
    // Starts as true so that the check below also fails when the callback does not run at all. The
    // callback records the page first and changes it afterwards; the other way round it would
    // describe its own work.
    bool pageOnEntry = true;
    const auto entered = [&] {
        pageOnEntry = isOpen(MAIN);
        mainScene()->changePageView(3);
    };
    // With loadMainView off the main scene comes up bare, and the completion callback chooses the
    // page. The tab bar has to follow that choice: tab 3 is lit, tab 1 is not, and the notice
    // board stays away.
    mgr().SceneMgr->LoadingScene(_scenename::MAIN,
                                 {.loadMainView = false, .completeCallFun = {&mgr(), entered}});
    node("CopyView");
    EXPECT_FALSE(pageOnEntry);
    EXPECT_FALSE(node<Button>("MainTopLayerView/Tab_1").highlighted());
    EXPECT_TRUE(node<Button>("MainTopLayerView/Tab_3").highlighted());
    EXPECT_FALSE(isOpen(SYS_GONGGAO));
}

TEST_F(CityJourney, AnEntryThatIsNotOpenYetOnlySaysSo) {
    // The caller gets null and the log one error, while the player sees a toast and stays on the
    // city page with its tab still lit.
    loginAs("veteran");
    // An entry whose page the game lacks, which is a fault of the caller's too.
    EXPECT_EQ(mainScene()->changeView(0, "nowhere.NoView"), nullptr);
    EXPECT_EQ(logs.takeErrors().size(), 1u);
    settle();
    EXPECT_EQ(takeToast(), tr("ROLE_GONGHUI"));
    EXPECT_TRUE(isOpen(MAIN));
    EXPECT_TRUE(node<Button>("MainTopLayerView/Tab_1").highlighted());
    // A request left pending would show here, so the refusal has to be complete without an answer
    // from the server.
    EXPECT_FALSE(mgr().NetMgr->isWaiting());
}

// Every change here comes from the server while the city page stays open, so the widgets must
// follow the pushes without being opened again.
TEST_F(CityJourney, PushesChangeTheHeadBarTheBadgesAndTheEventButtons) {
    loginAs("veteran");
    command("money 1 1234567");
    command("property 40702 150");
    command("property 40411 120");
    // Amounts this large are shown in units of ten thousand with one decimal, cut and not rounded:
    // 1234567 is 123.4567 units and reads 123.4, where rounding would give 123.5.
    EXPECT_EQ(text("HeadView/Text_gold"), "123.4万");
    // Both counters, 150 and 120, lie above what a badge can show, so each reads 99.
    EXPECT_EQ(text("Button_vip/Badge"), "99");
    EXPECT_EQ(text("Tab_3/Badge"), "99");
    command("property 40702 -1");
    EXPECT_TRUE(find("Button_vip/Badge")) << "a counter below 0 is a plain dot";
    EXPECT_EQ(text("Button_vip/Badge"), "");
    tap("HeadView/Button_stamina");
    EXPECT_EQ(takeToast(), tr("ROLE_TILI_MAX"));

    // The camp picture is absent at first and expected once all six event properties stand at 1.
    EXPECT_FALSE(find("MainView/img_camp"));
    for (const int event : {40721, 40723, 40724, 40749, 40760, 40764})
        command(fmt::format("property {} 1", event));
    EXPECT_TRUE(find("MainView/img_camp"));
    // The badge must be dark before activity 1044 is opened, otherwise the check after it would
    // pass for some other reason.
    settleLimitedWork();
    EXPECT_FALSE(find("haoLiBtn/Badge"));
    command("activity 1044 open 86400");
    EXPECT_EQ(cache().Player->_getATT_40915(), 5 + 3) << "the dice board's free rolls and lucky dice wait";
    EXPECT_TRUE(find("haoLiBtn/Badge"));
    run(3);
    look("city-events");
}

// Both properties have to be 1 for the award to wait. After settleLimitedWork it is what lights
// the badge, so the badge tells whether the award counts at that hour.
TEST_F(CityJourney, TheCashAwardCountsOnlyInsideItsHours) {
    loginAs("veteran");
    settleLimitedWork();
    command("property 40724 1");
    command("property 40780 1");
    EXPECT_TRUE(find("haoLiBtn/Badge"));
    // Ten seconds before 19:55. After run(2) it is 19:54:52 and the badge is lit; after ten more
    // seconds it is 19:55:02 and the badge is dark, so the hours end between the two checks and
    // the badge goes out with no command sent.
    command(fmt::format("clock {}", clock.toTime({2024, 6, 12, 19, 54, 50})));
    run(2);
    EXPECT_TRUE(find("haoLiBtn/Badge"));
    run(10);
    EXPECT_FALSE(find("haoLiBtn/Badge"));
}

TEST_F(CityJourney, TheReviewModeWithholdsEntriesAndTheGiftCode) {
    // Set ahead of the login, so that the city is built with the mode already on.
    settings["banshu"] = true;
    loginAs("veteran");
    for (const char* entry : {"Panel_choujiang", "Panel_gonghui", "Button_recharge", "Button_friend"})
        EXPECT_FALSE(find(fmt::format("MainView/{}", entry))) << entry;
    openSettings();
    EXPECT_FALSE(find("Edit_code"));
}

TEST_F(CityJourney, Channel535LeadsBackToTheLoginFromTheSettings) {
    loginAs("veteran");
    // The channel is switched after the login and before the settings are opened, so it is the
    // settings page that has to act on it.
    g_var().channel_id = 535;
    openSettings();
    tap("SettingsView/Button_login");
    view(LOGIN);
    // Leaving on purpose must not look like a lost connection, so the network dialog stays away.
    EXPECT_FALSE(isOpen(NET_REST_TIPS));
}

// Entries are separated by "|", and what follows a "#" inside an entry is not shown: the three
// entries with their suffixes read as the three characters alone.
TEST_F(CityJourney, TheMarqueeShowsItsEntriesOnOneLine) {
    loginAs("veteran");
    command("marquee 甲|乙#2|丙#99#x");
    EXPECT_EQ(text("Marquee"), "甲乙丙");
    // Over a full-screen view it is gone, and it comes back with the city.
    auto& page = mgr().ViewMgr->showView(_viewname::FIRST_CHARGE);
    settle();
    EXPECT_FALSE(find("MainTopLayerView/Marquee"));
    page.closeSelfView();
    settle();
    EXPECT_TRUE(find("MainTopLayerView/Marquee"));
}

// The button's place is checked twice, after a battle with its changes of scene and after a fresh
// login, so it has to outlive both the view and the session.
TEST_F(CityJourney, TheChatButtonStaysWhereALongPressHasPutIt) {
    loginAtSecondStage(5);
    const Vec2 place{300, 300};
    stage().press(node("Button_chat").worldBounds().center());
    // The finger rests for 1.2 seconds before it moves; that is what turns the touch into a drag
    // of the button.
    run(1.2);
    stage().move(place);
    // The drag goes on to the window's edge and is released there, yet the button is expected at
    // {300, 300}. A point such as {1, 300} is no place for it, and the last good one counts.
    stage().move({1, 300});
    stage().release({1, 300});
    winAStage();
    tap("ChapterView/Button_close");
    // The chat button is missing on the other pages, so its place can be read only after returning
    // to the city.
    tap("MainTopLayerView/Tab_1");
    EXPECT_EQ(node("Button_chat").worldBounds().center(), place);
    quit();
    loginAs("novice");
    EXPECT_EQ(node("Button_chat").worldBounds().center(), place);
}

TEST_F(CityJourney, TheChatButtonIsBackOnceTheLoginsPopUpsHaveGone) {
    loginAs("veteran");
    // The first recharge's reminder, and the daily pop-up over it.
    command("property 40751 2");
    command("property 40766 0");
    mgr().ViewMgr->showView(SYS_GONGGAO).setData();
    settle();
    EXPECT_FALSE(find("Button_chat"));
    tap("NoticesView/btn_in");
    // Both must be up at this point. The checks below take them away one at a time and would prove
    // nothing if one had not come.
    ASSERT_TRUE(isOpen(JUST_6) && isOpen(FIRST_TOP_R));
    EXPECT_FALSE(find("Button_chat"));
    tap("Just_LiuPoView/Button_1");
    EXPECT_FALSE(find("Button_chat")) << "the reminder still stands over the city";
    // A tap near the corner, away from any button, closes the reminder.
    tapAt({20, 20});
    ASSERT_FALSE(isOpen(FIRST_TOP_R));
    look("city-after-pop-ups");
    // Finding the button would not show that it can be reached; opening the chat with it does.
    tap("Button_chat");
    view(CHATTING);
}

TEST_F(CityJourney, TheDailyPopUpFollowsTheBoardSixTimesADay) {
    loginAs("veteran");
    // Opens the board, closes it and reports whether the pop-up followed. A pop-up that came is
    // closed at once, since one left open would be counted again at the next closing.
    const auto closeBoard = [&] {
        mgr().ViewMgr->showView(SYS_GONGGAO).setData();
        settle();
        tap("NoticesView/btn_in");
        const bool cameUp = isOpen(JUST_6);
        if (cameUp) tap("Just_LiuPoView/Button_1");
        return cameUp;
    };
    int popUps = 0;
    // Each true adds 1, so seven closings give 6 when the last one brings nothing.
    for (int closing = 0; closing < 7; ++closing) popUps += closeBoard();
    EXPECT_EQ(popUps, 6);
    // A full day passes before the new login, after which the count has started afresh and the
    // first closing brings the pop-up again.
    clock.advance(24 * 3600);
    quit();
    loginAs("veteran");
    EXPECT_TRUE(closeBoard());
}

TEST_F(CityJourney, ALockedPageOpensOnceABattleHasBroughtItsLevel) {
    // Level 11 is one short of the 12 that the toast names for this tab.
    loginAtSecondStage(11);
    tap("MainTopLayerView/Tab_4");
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", 12));
    EXPECT_TRUE(isOpen(MAIN));

    // Leaves the role one point short of the next level, so that whatever experience the battle
    // gives is enough to cross it. value() throws if the table has no row for level 11.
    command(fmt::format("exp {}", conf().Role->getExp(11).value() - 1));
    winAStage();
    view(LEVEL_UP);
    run(3);
    tap("RoleLevelUpView/Backdrop");
    view(OPEN_FUNC);
    // The notice's button has to lead straight to the page that was refused at the start of the
    // test.
    tap("OpenFuncView/Button_1");
    EXPECT_FALSE(isOpen(OPEN_FUNC));
    EXPECT_TRUE(find("AdventureView"));
}

// Going from level 24 to 33 passes the levels of several rows at once. The test follows both what
// the player model announces and what the player gets to see.
TEST_F(CityJourney, TwoFeaturesThatOneLevelOpensComeWithOneNoticeAndBothOpen) {
    loginAtSecondStage(24);
    const Owner listener;
    std::vector<std::string> announced;
    // Connected before the level command, because the signal is sent while that command is being
    // handled. The lock is looked up inside the callback, so a feature announced before it is open
    // is caught at that moment.
    cache().Player->unlocked.connect(&listener, [&](std::span<const OpenFuncRow> rows) {
        for (const OpenFuncRow& row : rows) {
            announced.push_back(row.win_name);
            EXPECT_FALSE(lockOf(row.win_name)) << row.win_name << " is announced while it is still locked";
        }
    });
    command("level 33");
    view(LEVEL_UP);
    run(3);
    tap("RoleLevelUpView/Backdrop");
    // The order counts as well as the content: the contest first, then the islands.
    EXPECT_EQ(announced,
              (std::vector<std::string>{std::string(CONTEST_MAIN.path), std::string(DIG_MIAN.path)}));

    view(OPEN_FUNC);
    tap("OpenFuncView/Button_1");
    EXPECT_FALSE(isOpen(OPEN_FUNC)) << "the islands come without a notice of their own";
    view(CONTEST_MAIN);
    // The islands have no notice to lead there, so they are reached by way of the hub, where the
    // tile's number is the mode's enum value.
    tap("MainTopLayerView/Tab_1");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("FubenView/Tile_{}", int(hub_mode::islands)));
    EXPECT_TRUE(isOpen(DIG_MIAN));
}

TEST_F(CityJourney, TheBackKeyAsksOverTheNoticeOfANewFeature) {
    loginAtSecondStage(15);
    // This time the full amount for level 15 is given, so the level comes at once and no battle is
    // needed.
    command(fmt::format("exp {}", conf().Role->getExp(15).value()));
    // Closed through its own method instead of a tap on the backdrop, so there is no need to let
    // the page play for three seconds first.
    view(LEVEL_UP).onCloseSelfView();
    view(OPEN_FUNC);
    // The back key must ask and not close the notice. Cancelling leaves the notice where it was,
    // and only agreeing ends the game.
    back();
    tap("TestTipsView/Button_cancel");
    EXPECT_TRUE(isOpen(OPEN_FUNC));
    back();
    tap("TestTipsView/Button_sure");
    EXPECT_TRUE(engine().exiting());
}

TEST_F(CityJourney, AchievementsBelowTheirLevelLeaveNoTabLit) {
    loginAs("novice");
    // The lit tab is asserted first, so that the loop at the end shows a change and not a bar that
    // was dark all along.
    ASSERT_TRUE(node<Button>("MainTopLayerView/Tab_1").highlighted());
    tap("MainView/Button_achievement");
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", res::kai::achi));
    EXPECT_TRUE(isOpen(MAIN));
    // The refused page leaves the city open but takes the light from all six tabs.
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_FALSE(node<Button>(fmt::format("MainTopLayerView/Tab_{}", tab)).highlighted()) << tab;
}

TEST_F(CityJourney, TheTimedItemComesWithItsNoticeAndIsUsedOnlyWhenItsTimeIsUp) {
    constexpr int egg = 221015065;
    loginAtSecondStage(15);
    command(fmt::format("exp {}", conf().Role->getExp(15).value()));
    view(LEVEL_UP).onCloseSelfView();
    view(OPEN_FUNC);
    // Tapped twice before the time is up, once on the notice and once after reopening it through
    // the city's entry. Both times the egg stays in the bag.
    tap("OpenFuncView/Button_1_3");
    EXPECT_EQ(takeToast(), tr("MAILVIEW_DEC4"));
    tap("MainView/img_em");
    tap("OpenFuncView/Button_1_3");
    EXPECT_EQ(role().count(egg), 1);
    run(2);
    // The wait is three hours. Only a few seconds have passed, so the clock has left 03:00:00 and
    // the prefix holds until a whole minute is gone.
    EXPECT_TRUE(text("img_em/Text_caption").starts_with("02:59:")) << text("img_em/Text_caption");
    // The egg's clock is wider than its entry; it and every other caption stand clear of the window's edges.
    constexpr float margin = 4;
    // Walks the visible tree with a stack of its own. A hidden child is not pushed, so captions
    // below it are left out too.
    for (std::vector<const Node*> shown{&view(MAIN)}; !shown.empty();) {
        // The reference is to the node and not to the vector's slot, so it stays valid after
        // pop_back and while children are pushed.
        const Node& at = *shown.back();
        shown.pop_back();
        if (at.name() == "Text_caption") {
            const Rect bounds = at.worldBounds();
            EXPECT_GE(bounds.left(), margin) << at.path() << " keeps clear of the edge";
            EXPECT_LE(bounds.right(), screenSize().width - margin) << at.path();
        }
        for (const Node* child : at.children())
            if (child->visible()) shown.push_back(child);
    }
    look("city-timed-egg");

    quit();
    // The waiting time passes while the player is away, so the egg has to count time spent outside
    // the game. The same button now uses it up.
    clock.advance(3 * 3600);
    loginAs("novice");
    EXPECT_EQ(text("img_em/Text_caption"), tr("MAILVIEW_GET"));
    tap("MainView/img_em");
    tap("OpenFuncView/Button_1_3");
    EXPECT_EQ(role().count(egg), 0);
}

TEST_F(CityJourney, TheHubLocksItsTilesByLevelAndWithholdsSomeInReview) {
    loginAs("novice");
    tap("MainTopLayerView/Tab_5");
    tap("FubenView/Tile_1");
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", 17));
    look("hub-locked");
    tap("FubenView/Button_close");

    quit();
    loginAs("veteran");
    // Set before the hub is opened, because the hub decides then which tiles to show. The veteran
    // has no locks left, so Tile_5 is missing on account of this value and not of a level.
    globals().g_ios_state = 0;
    tap("MainTopLayerView/Tab_5");
    EXPECT_FALSE(find("FubenView/Lock"));
    EXPECT_FALSE(find("FubenView/Tile_5"));
    look("hub-open");
}

TEST_F(CityJourney, TheHubsTilesLeadToTheirModes) {
    loginAs("veteran");
    for (const auto& [tile, page] :
         {std::pair{"Tile_2", "ClimbTowerView"}, {"Tile_7", "DayFubenView"}, {"Tile_8", "BossMainView"}}) {
        tap("MainTopLayerView/Tab_5");
        tap(tile);
        node(page);
        // Back from the mode to the hub, which is then closed too, so that the next pass can open
        // it again from the city's tab.
        returnToHub();
        tap("FubenView/Button_close");
    }
}

TEST_F(CityJourney, MusicStaysOffAfterARestart) {
    loginAs("veteran");
    openSettings();
    tap("SettingsView/Button_music");
    quit();
    loginAs("veteran");
    // The sound manager is started again before the question, so the answer does not rest on what
    // it held while the button was tapped.
    mgr().Sound->init();
    EXPECT_FALSE(mgr().Sound->isOpenMusic());
}

TEST_F(CityJourney, TheCodeBoxRedeemsAGiftOnceAndOpensTheConsole) {
    loginAs("veteran");
    openSettings();
    // Read before the first code and compared after the second: a gain of 200 over both shows that
    // the repeat paid nothing.
    const int64_t diamonds = cache().Fortune->getZs();
    submit("WELCOME");
    view(PACKGETITEM).closeSelfView();
    submit("WELCOME");
    EXPECT_EQ(takeToast(), tr("GIFT_CODE_TIPS2"));
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 200);

    // The blanks around the code are dropped before it is looked up, as the debug view opens all
    // the same.
    submit("  @zr ");
    tap("DebugView/Button_console");
    type("DebugTestView/Edit_command", "money 2 77");
    tap("DebugTestView/Button_send");
    // The money command sets a balance and does not add to it, so the diamonds are exactly 77
    // whatever the gift brought.
    EXPECT_EQ(cache().Fortune->getZs(), 77);
}

TEST_F(CityJourney, AnAccessCodeNeedsItsSettingAndTheSkipCodeAnAuthority) {
    settings["debug_panel_code"] = std::string();
    loginAs("novice");
    openSettings();
    submit(" ");
    for (const char* code : {"@zr", "@zrk"}) {
        submit(code);
        EXPECT_EQ(takeToast(), tr("GIFT_CODE_TIPS1"));
    }
    EXPECT_FALSE(isOpen(DEBUG));
    EXPECT_EQ(g_var().fight_skip_bt, 0);
    // Sent past the settings page, straight through the network manager. The level stays 1, so
    // this role's command is refused there too.
    mgr().NetMgr->testCommand("level 50");
    settle();
    EXPECT_EQ(role().level(), 1);

    // The other role gets the skip code through, which ties that code to who is playing.
    quit();
    loginAs("veteran");
    openSettings();
    submit("@zrk");
    EXPECT_EQ(g_var().fight_skip_bt, 1);
}

// Opening these views hides the city's bars, and closing them in reverse order has to bring all
// three parts back.
TEST_F(CityJourney, LeavingTheSettingsAndTheProfileBringsTheBarsBack) {
    loginAs("veteran");
    openSettings();
    tap("SettingsView/Button_close");
    tap("RoleView/Button_close");
    EXPECT_TRUE(find("HeadView"));
    EXPECT_TRUE(find("MainTopLayerView/Tab_2"));
    EXPECT_TRUE(find("Button_chat"));
}

TEST_F(CityJourney, SwitchingAccountsLandsOnTheLoginScreenAndLetsAnotherIn) {
    loginAs("veteran");
    openSettings();
    tap("SettingsView/Button_account");
    view(LOGIN);
    EXPECT_FALSE(isOpen(NET_REST_TIPS));
    // The player model is emptied together with the switch, so nothing of the old role shows up
    // under the next account.
    EXPECT_EQ(cache().Player->getName(), "");
    type("Edit_account", "other");
    tap("Button_start");
    // The account "other" has no role yet, so its login ends at role creation.
    node("CreateRoleView");
}

}  // namespace
}  // namespace gb
