/*
 * Checks that the client shows what happens to an account: level-ups, rewards, payments, purchases
 * of stamina and tickets, and a change of account. A test usually alters the role on the server
 * with command or edit, then compares the texts on screen or the client's cache with the server's
 * role or the tables. Several tests are about order, where a banner or level-up has to wait until
 * another screen has closed. Tests with more than one account enter through the login screen
 * instead of loginAs, using the helpers of the fixture.
 */
#include "cache/player.h"

#include "cache/fortune.h"
#include "cache/globals.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "conf/buy_price.h"
#include "conf/format.h"
#include "conf/head_code.h"
#include "conf/item.h"
#include "conf/role.h"
#include "conf/text.h"
#include "engine/audio/audio.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/fight_mgr.h"
#include "features/campaign/chapter_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/open_func_view.h"
#include "features/login/login_view.h"
#include "features/navigation/navigation.h"
#include "features/player/buy_tili_view.h"
#include "features/player/level_up_view.h"
#include "features/shop/shop_view.h"
#include "features/shop/vip_view.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "support/bare_client.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace _viewname;
using namespace property_index;

// Adds the way in through the login screen, with a second account prepared beforehand, and the way
// to the settings.
class PlayerJourney : public Journey {
protected:
    /// Gives the account a role on the server that the login screen chooses.
    void createRole(const std::string& name) {
        // The name enters once through a bare client, so that the server holds a role for the edit
        // that follows.
        BareClient(*server).enter(name);
        server->edit(name, [](dev::Role& role) {
            constexpr int guideFinished = 9999;
            // Marks the guide as finished, so that it does not stand between the login and the
            // taps of a test.
            role.profile().guideId = guideFinished;
            // The channel and server are copied from the client's present choice, so the role
            // belongs to the server that the client will enter.
            role.profile().account.channelId = g_var().channel_id;
            role.profile().account.serverId = g_var().server_id;
        });
    }

    // The settings are reached through the profile, so the head bar has to be on show.
    void openSettings() {
        tap("HeadView/Button_Figure");
        tap("RoleView/Button_settings");
    }

    void enterFromLoginScreen(const std::string& name) {
        // The fixture's account is set along with the typed name, so that role() and the commands
        // that follow concern the player on screen.
        account = name;
        view(LOGIN);
        type("Edit_account", name);
        tap("Button_start");
        // The notices open after the login and are closed here, which leaves the main screen free
        // for taps.
        view(SYS_GONGGAO).closeSelfView();
        settle();
    }
};

// Makes two tasks claimable, claims one and follows the effect into the gold, the task badge and
// the bag badge.
TEST_F(PlayerJourney, AClaimedTaskReachesTheHeadBarAndTheBadges) {
    loginAs("新人");
    command("task 202 1");
    command("task 209 2");
    EXPECT_EQ(text("MainView/Button_task/Badge"), "2");
    EXPECT_FALSE(find("MainView/Button_bag/Badge"));
    const int64_t gold = cache().Fortune->getJb();

    tap("MainView/Button_task");
    // Holds the bar weakly to show that the claim updates the same node: had the bar been rebuilt,
    // the handle would be empty.
    const Weak<Node> headBar = node("HeadView");
    tapInRow("TaskView/List", "升级1次", "Button_claim");
    EXPECT_TRUE(headBar);
    // The gold was read before the claim, so the 5000 of the reward are added here, in the short
    // form that the bar uses.
    EXPECT_EQ(text("HeadView/Text_gold"), G_transFormMoney(gold + 5000));

    tap("MainTopLayerView/Tab_1");
    // One of two claimable tasks is left, and the reward has given the bag a badge that it did not
    // have before.
    EXPECT_EQ(text("MainView/Button_task/Badge"), "1");
    EXPECT_EQ(text("MainView/Button_bag/Badge"), "2");
}

TEST_F(PlayerJourney, ALevelUpShowsTheStaminaBeforeAndAfterAndThenItsAchievement) {
    loginAs("新人");
    // A stamina of 7 gives the level-up a known value to show as the one before.
    command(fmt::format("property {} 7", int{TILI}));
    edit([](dev::Role& role) {
        while (role.level() < 10) role.addExp(100);
    });
    view(LEVEL_UP);
    EXPECT_EQ(text("Row_stamina/Text_before"), "7");
    EXPECT_EQ(text("Row_stamina/Text_after"), std::to_string(role().property(TILI)));

    run(3);
    look("level-up");
    // The achievement's banner is looked for only after the level-up has been closed by this tap.
    tap("RoleLevelUpView/Backdrop");
    EXPECT_EQ(text("imgtaskinfo/Text_des"), "等级达到10级");
}

// Level 12 opens a feature, so three things queue up: the level-up, the notice of the feature, and
// the banner last. Each has to be closed before the next is checked.
TEST_F(PlayerJourney, ALevelAchievementWaitsUntilTheNoticeOfWhatTheLevelOpensHasClosed) {
    loginAs("新人");
    edit([](dev::Role& role) {
        while (role.level() < 12) role.addExp(100);
    });
    view(LEVEL_UP);
    run(3);
    EXPECT_FALSE(find("imgtaskinfo")) << "nothing lies on the level-up";
    tap("RoleLevelUpView/Backdrop");
    view(_viewname::OPEN_FUNC);
    // Gives the banner a second in which it could wrongly appear over the notice.
    run(1);
    EXPECT_FALSE(find("imgtaskinfo")) << "nor on the notice of the adventure";
    look("open-func-no-banner");
    tap("OpenFuncView/Button_1");
    EXPECT_FALSE(isOpen(_viewname::OPEN_FUNC));
    EXPECT_EQ(text("imgtaskinfo/Text_des"), "等级达到10级");
}

TEST_F(PlayerJourney, ABannerThatCameJustBeforeASweepsResultsWaitsUntilTheyHaveClosed) {
    loginAs("新人");
    command("give 221051001 200000");
    settle();
    // The banner has to be on show before the results open, otherwise the test would not cover an
    // interrupted one.
    ASSERT_EQ(text("imgtaskinfo/Text_des"), "获得200000金币");
    // The reply that opens the results comes after the pushes that it brought.
    mgr().ViewMgr->showView(_viewname::ATHLETICS_WIPE);
    settle();
    EXPECT_FALSE(find("imgtaskinfo")) << "nothing lies on the results";
    // Four seconds are enough to end the banner further down. Had its time run on beneath the
    // results, it would be gone when they close.
    run(4);
    tap("AthleticsWipeView/Button_collect");
    EXPECT_EQ(text("imgtaskinfo/Text_des"), "获得200000金币") << "the banner goes on where it stopped";
    run(4);
    EXPECT_FALSE(find("imgtaskinfo"));
}

// Compares the level-up's figures with sums from the tables, for two ways of gaining the same
// levels.
TEST_F(PlayerJourney, ALevelUpAddsStaminaAndTicketsEvenToAFullPlayer) {
    // Experience, and the console's level, which reaches each level in turn.
    const std::function<void()> ways[] = {[this] {
                                              edit([](dev::Role& role) {
                                                  while (role.level() < 12) role.addExp(100);
                                              });
                                          },
                                          [this] { command("level 12"); }};
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        // Each way gets its own account, 新人1 and 新人2, so the second also starts from the first
        // level.
        loginAs(fmt::format("新人{}", way + 1));
        const int stamina = role().property(TILI), tickets = role().property(ADVENT_COUNT);
        // Starting full matters: a gain cut off at the maximum would leave the value unchanged and
        // fail below.
        ASSERT_EQ(stamina, role().property(MAX_TILI)) << "a new player starts full";
        int moreStamina = 0, moreTickets = 0;
        // Sums the rows of levels 2 to 12, eleven in all, because every level reached adds its own
        // gain and not just the last one.
        for (int level = 2; level <= 12; ++level) {
            moreStamina += conf().Role->getManual(level).value();
            moreTickets += conf().Role->getExplore(level).value();
        }
        ways[way]();
        view(LEVEL_UP);
        EXPECT_EQ(text("Row_stamina/Text_before"), std::to_string(stamina));
        EXPECT_EQ(text("Row_stamina/Text_after"), std::to_string(stamina + moreStamina));
        EXPECT_EQ(text("Row_adventure/Text_before"), std::to_string(tickets));
        EXPECT_EQ(text("Row_adventure/Text_after"), std::to_string(tickets + moreTickets));
        run(3);
        if (way == 0) look("level-up-full");
    }
}

// Follows a level gained in a battle from the start of the fight to the return to the chapter.
TEST_F(PlayerJourney, ALevelWonInBattleWaitsForTheResultAndLeadsBackToTheChapter) {
    loginAs("新人");
    command("stage 200102");
    // Leaves the player one point short of the next level, so that the coming victory brings the
    // level-up.
    command(fmt::format("exp {}", conf().Role->getExp(1).value() - 1));
    // Logs in again so that the client starts from the stage and experience just set.
    loginAs("新人");
    G_GotoChapter({.chapter = 1, .level = 2, .index = 2});
    view(COPY_CHAPTER);
    tapAt({320, 400});
    // Settles the outcome before the stage is started, so the test does not depend on how the
    // fight goes.
    command("battle win");
    tap("Stage_2/Button_stage");
    EXPECT_TRUE(isOpen(LOADING_VIEW));
    // The cache holds the new level while the battle is still loading, so the level-up could show
    // too early; the checks below make sure that it waits.
    EXPECT_GT(cache().Player->getLevel(), 1);

    runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
    run(3);
    // Skips the fight and goes to its result, where the level-up still has to be absent.
    mgr().Fight->jumpFight();
    node("Text_hint");
    EXPECT_FALSE(isOpen(LEVEL_UP) || isOpen(LOADING_VIEW));
    // This tap leaves the result, and only then may the level-up appear.
    tapAt({20, 60});
    view(LEVEL_UP);
    run(3);
    tap("RoleLevelUpView/Backdrop");
    view(COPY_CHAPTER);
}

TEST_F(PlayerJourney, APaymentRedrawsTheOpenShopsHeader) {
    loginAs("新人");
    G_GoReCharge();
    view(SHOP);
    // Kept to show that the header changed while the shop stayed open. The last check adds that it
    // changed to the server's value.
    const std::string before = text("VipHeader/Text_experience");
    command("pay 30");
    view(VIP_TIPS).closeSelfView();
    EXPECT_NE(text("VipHeader/Text_experience"), before);
    EXPECT_TRUE(text("VipHeader/Text_experience").starts_with(fmt::format("{}/", role().property(VIPEXP))));
}

// Buys three times in a row and checks the dialog and the diamonds against the price for that
// ordinal.
TEST_F(PlayerJourney, EachPurchaseOfTicketsCostsTheTablesNextPrice) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_4");
    for (int ordinal = 1; ordinal <= 3; ++ordinal) {
        const int price = conf().buyprice->getPriceADV(ordinal).value();
        const int64_t diamonds = cache().Fortune->getZs();
        // The dialog to buy comes up when no tickets are left, and the purchase before has just
        // added some, so they are set to 0 in each round.
        edit([](dev::Role& role) { role.setProperty(ADVENT_COUNT, 0); });
        // Takes away the items that can be used as tickets, since a held one would be offered for
        // use in place of the purchase.
        for (const int ticket : PRO_USE_TM) {
            if (const int64_t held = cache().Pack->getItemAmountByMid(pack_type::PRO, ticket))
                command(fmt::format("take {} {}", ticket, held));
        }
        tap("AdventureView/Panel_boss");
        EXPECT_NE(text("Noenoughtview/Text_body").find(std::to_string(price)), std::string::npos);
        tap("Noenoughtview/Button_sure");
        EXPECT_EQ(cache().Fortune->getZs(), diamonds - price);
    }
}

TEST_F(PlayerJourney, AHeldTicketIsOfferedForUseBeforeAnyPurchase) {
    loginAs("veteran");
    edit([](dev::Role& role) { role.setProperty(ADVENT_COUNT, 0); });
    command(fmt::format("give {} 1", PRO_USE_TM[1]));
    // The account may already hold an earlier ticket of the list than the one just given, so the
    // first one held is taken as the one to be offered.
    const auto held = std::ranges::find_if(
        PRO_USE_TM, [](int mId) { return cache().Pack->getItemAmountByMid(pack_type::PRO, mId) > 0; });
    ASSERT_NE(held, std::end(PRO_USE_TM));
    const int64_t before = cache().Pack->getItemAmountByMid(pack_type::PRO, *held);
    tap("MainTopLayerView/Tab_4");
    tap("AdventureView/Panel_boss");
    view(ROLE_BUY_TILI);
    look("BuyTiliView-ticket");
    EXPECT_EQ(text("BuyTiliView/Text_use_1"), tr("BUY_DEC1") + conf().Item->getName(*held));
    EXPECT_EQ(text("BuyTiliView/Text_use_2"), tr("BUY_DEC2"));
    EXPECT_EQ(text("BuyTiliView/Text_gain"),
              fmt::format("{}+{}", tr("BUY_DEC4"), conf().Item->getExp(*held)));
    tap("BuyTiliView/Button_action");
    EXPECT_FALSE(isOpen(ROLE_BUY_TILI));
    // Using the ticket costs one item. The tickets started from 0, so the new count equals the
    // item's own gain.
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, *held), before - 1);
    EXPECT_EQ(cache().Player->getProperty(ADVENT_COUNT), conf().Item->getExp(*held));
}

// Checks the text in its finished form: numbered lines, a time such as 12:30 with its colon, and
// no equals sign left on show.
TEST_F(PlayerJourney, ARulesButtonShowsNumberedLinesWithTheirColons) {
    loginAs("veteran");
    G_GoToView({"FUNBENVIEW", 8});
    tap("BossMainView/Button_rules");
    const std::string rules = text("GuizeView/Lines");
    EXPECT_TRUE(rules.starts_with("1、")) << rules;
    EXPECT_TRUE(shows("2、") && shows("12:30") && !shows("=")) << rules;
}

// Leaves traces with one account, changes to another without restarting the client, and expects to
// find none of them.
TEST_F(PlayerJourney, AnotherAccountFindsNothingOfTheFirstAndTheTickRunsOnce) {
    launch();
    enterFromLoginScreen("veteran");
    // Needs the login before it, because the new role takes its channel and server from the
    // client's choice.
    createRole("新人");
    tap("MainView/Button_bag");
    tap("PackView/Tab_5");
    tap("MainTopLayerView/Tab_1");
    command("give 221061001 5");
    command("property 40702 3");
    // The badge must exist for the first account, or its absence for the second would prove
    // nothing.
    ASSERT_TRUE(find("MainView/Button_bag/Badge"));
    openSettings();
    tap("SettingsView/Button_account");
    enterFromLoginScreen("新人");

    EXPECT_EQ(text("HeadView/Text_name"), role().profile().name);
    EXPECT_EQ(text("HeadView/Text_gold"), G_transFormMoney(role().balance(dev::Currency::gold)));
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, 221061001), 0);
    EXPECT_TRUE(cache().Material->getMaterialData().empty());
    EXPECT_FALSE(find("MainView/Button_bag/Badge"));
    EXPECT_EQ(cache().Player->getProperty(REAND_VIPLIBAO), role().property(REAND_VIPLIBAO));

    // Ten seconds must add about ten to the server's time. If the first login's tick still ran
    // beside the second's, the time would advance by about twenty.
    const int64_t time = cache().Player->getSeverTime();
    run(10);
    EXPECT_NEAR(cache().Player->getSeverTime(), time + 10, 1);
}

// Switches the music off for one account, then restarts the client for each, so the choice has to
// survive a restart and stay with its account.
TEST_F(PlayerJourney, MusicIsOffOnlyForTheAccountThatSwitchedItOff) {
    launch();
    enterFromLoginScreen("veteran");
    createRole("新人");
    openSettings();
    tap("SettingsView/Button_music");

    for (const auto& [name, music] : {std::pair{"veteran", false}, {"新人", true}}) {
        launch();
        enterFromLoginScreen(name);
        EXPECT_EQ(mgr().Sound->isOpenMusic(), music) << name;
        // The setting alone is not enough: what the audio plays has to agree with it.
        EXPECT_EQ(audio().music().empty(), !music) << name;
    }
}

TEST_F(PlayerJourney, TheStaminaDialogOffersNoRechargeAtTheTopVipLevelOrInReview) {
    loginAs("veteran");
    // Empties the client's pack so that the dialog finds no stamina item to offer. This and the
    // next two changes touch the cache alone, not the server's role.
    cache().Pack->init();
    cache().Player->_setTliBuy(0);
    cache().Player->updateProperty(VIPLV, 17);
    mgr().ViewMgr->showView(ROLE_BUY_TILI).chooseshow();
    EXPECT_EQ(text("BuyTiliView/Body_none"), tr("ROLE_BUY_TILI_MAX_VIP"));
    EXPECT_FALSE(find("BuyTiliView/Button_cancel"));

    // The flag turns the dialog round: before it Button_cancel was missing, and now Button_action
    // is missing while Button_cancel closes the dialog.
    globals().banshu = true;
    view(ROLE_BUY_TILI).chooseshow();
    EXPECT_FALSE(find("BuyTiliView/Button_action"));
    tap("BuyTiliView/Button_cancel");
    EXPECT_FALSE(isOpen(ROLE_BUY_TILI));
}

TEST(HeadCode, FramesRiseWithPower) {
    // The pairs stand on both sides of a limit: 1999 still gives frame 1 and 2000 gives 2; 99999
    // gives 4 and 100000 gives 5. A negative power falls to the lowest frame.
    for (const auto& [power, frame] : {std::pair{-5, 1}, {1999, 1}, {2000, 2}, {99999, 4}, {100000, 5}})
        EXPECT_EQ(G_GetRoleFrameByPower(power), fmt::format("btn.ROLE_FRAME.{}", frame));
}

}  // namespace
}  // namespace gb
