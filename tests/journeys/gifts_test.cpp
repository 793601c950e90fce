/*
 * Walks through the activity pages that hand out gifts, from tier and login rewards to codes,
 * invitations and the year celebration. A test logs in, brings the role into the wanted state with
 * console commands or the clock, opens the activity's entry and claims. The result is then checked
 * on up to three sides: the role's own balance and item counts, the property behind the entry's
 * badge, and the button or row on the page. Amounts are compared with a value read just before the
 * tap, so what the role owned beforehand doesn't matter. Where a claim opens the rewards pop-up,
 * closeRewards() has to come before the next tap.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/text.h"
#include "engine/base/clock.h"
#include "engine/scene/search.h"
#include "engine/ui/scroll_view.h"
#include "features/activity/active_view.h"
#include "features/activity/eat_chicken_view.h"
#include "features/activity/expansion_view.h"
#include "features/activity/gift_pack_code_view.h"
#include "features/activity/invitation_view.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/old_play_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/touzi_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/activity_journey.h"

namespace gb {
namespace {

using namespace property_index;

class Gifts : public ActivityJourney {};

TEST_F(Gifts, ExpansionTiersAreClaimedInOrderOfStateAndTheScreenLeavesWhenTimeRunsOut) {
    loginAs("veteran");
    openEntry(1031);
    view(_viewname::ACTIVE_EXPANSION);
    look("gifts-expansion");
    ASSERT_EQ(property(EXPANSION), 5);
    EXPECT_TRUE(node("ExpansionView/Tier_3/Button_claim").touchable());
    const int chests = role().count(221023003);
    tap("ExpansionView/Tier_1/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(221023003), chests + 1);
    EXPECT_EQ(property(EXPANSION), 4);
    // find() misses a row that has moved out of the visible part of the list, so its absence here
    // stands for the move.
    EXPECT_FALSE(find("ExpansionView/Tier_1")) << "a claimed tier goes to the end";
    EXPECT_TRUE(find("ExpansionView/Tier_2"));

    // The activity now ends in 30 seconds. Going to entry 1024 and back opens the page again under
    // the new end, and run(31) passes it by one second.
    command("activity 1031 open 30");
    openEntry(1024);
    openEntry(1031);
    view(_viewname::ACTIVE_EXPANSION);
    run(31);
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_EXPANSION));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
    // Four tiers were still unclaimed, yet the count drops from 4 to 0 because the activity is
    // over.
    EXPECT_EQ(property(EXPANSION), 0);
}

TEST_F(Gifts, TheInvestmentPlanOpensItsDaysOnceTheRechargesReachTheTarget) {
    loginAs("veteran");
    openEntry(1024);
    view(_viewname::ACTIVE_TOUZI);
    EXPECT_FALSE(node("TouZiView/Day_1/Button_claim").touchable());
    EXPECT_EQ(text("TouZiView/Text_progress"), "0/2000");
    // A payment of 200 is enough for the target shown as 2000, as the claim on day 1 proves. The
    // page is then left and opened again before its state is read.
    command("pay 200");
    openEntry(1031);
    openEntry(1024);
    view(_viewname::ACTIVE_TOUZI);
    look("gifts-invest-plan");
    EXPECT_EQ(text("TouZiView/Button_recharge"), tr("RES_PPP_32"));
    ASSERT_EQ(property(TOUZHI_DAY), 1);
    const int64_t before = role().balance(dev::Currency::diamonds);
    tap("TouZiView/Day_1/Button_claim");
    closeRewards();
    EXPECT_EQ(role().balance(dev::Currency::diamonds), before + 500);
    EXPECT_EQ(property(TOUZHI_DAY), 0);
    EXPECT_EQ(text("TouZiView/Day_1/Button_claim"), tr("DOUBLE_DEC11"));
    EXPECT_FALSE(node("TouZiView/Day_2/Button_claim").touchable()) << "day 2 waits for tomorrow";
}

TEST_F(Gifts, AwakeningRewardsAreClaimedOnceAndTheClaimedRowGoesLast) {
    loginAs("veteran");
    // Three finished tasks give the count of 3 asserted below; 60000301 is left out, so its button
    // has to stay dead.
    for (const int task : {60000101, 60000103, 60000201}) command(fmt::format("awaken {}", task));
    openLimitedEntry(3016);
    view(_viewname::JUEXINAWARD);
    look("gifts-awakening");
    EXPECT_NE(text("RichRankEntryView/Text_time"), "");
    ASSERT_EQ(property(ACT_AWAK), 3);
    EXPECT_FALSE(node("JuexingAwardView/Task_60000301/Button_claim").touchable());
    tap("JuexingAwardView/Task_60000101/Button_claim");
    closeRewards();
    EXPECT_EQ(property(ACT_AWAK), 2);
    // The text counts the claims still left, so one claim of one leaves 0/1.
    EXPECT_EQ(text("JuexingAwardView/Task_60000101/Text_times"), "0/1");
    const auto& rows = node<ListView>("JuexingAwardView/List").content().children();
    // An assertion rather than an expectation: it ends the test here, because back() on an empty
    // list is undefined.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->name(), "Task_60000101");
}

TEST_F(Gifts, TheLoginGiftIsBoughtOnceWithEnoughDiamonds) {
    loginAs("veteran");
    command("login-days 5");
    // The gift costs 1000, as the later drop from 5000 to 4000 shows, so 999 is one short. The
    // five login days are already filled, which leaves the money as the one thing in the way.
    command("money 2 999");
    openLimitedEntry(3019);
    view(_viewname::ACTIVE_LOGIN);
    look("gifts-login");
    EXPECT_EQ(text("LoginAwardView/Text_count"), "5/5");
    tap("LoginAwardView/Button_buy");
    EXPECT_TRUE(isOpen(_viewname::TIPS)) << "the way to recharge";
    tap("TestTipsView/Button_cancel");

    command("money 2 5000");
    const int cards = role().count(221015011);
    tap("LoginAwardView/Button_buy");
    closeRewards();
    EXPECT_EQ(role().count(221015011), cards + 1);
    EXPECT_EQ(role().balance(dev::Currency::diamonds), 4000);
    EXPECT_EQ(text("LoginAwardView/Button_buy"), tr("JUST_BUY"));
    EXPECT_FALSE(node("LoginAwardView/Button_buy").touchable());
}

TEST_F(Gifts, MealStaminaIsCollectedOnceInAMealWindow) {
    loginAs("veteran");
    Date lunch = wallClock().toDate(wallClock().now());
    lunch.hour = 12;
    lunch.minute = 30;
    lunch.second = 0;
    // The clock is moved forward to the next 12:30. At 09:00 the difference is 12600 seconds; at
    // 15:00 it is -9000, and a day added makes 77400, which is 12:30 tomorrow.
    int64_t seconds = wallClock().toTime(lunch) - wallClock().now();
    if (seconds < 0) seconds += 86400;
    command(fmt::format("clock +{}", seconds));
    openEntry(1002);
    view(_viewname::EATCHICKEN);
    look("gifts-meal");
    EXPECT_EQ(text("EatChickenView/Text_time"), "12:00-14:00");
    ASSERT_EQ(property(REAND_CHIJI), 1);
    const int stamina = role().property(TILI);
    tap("EatChickenView/Button_collect");
    settle();
    EXPECT_EQ(takeToast(), tr("EATCHICKEN_TIPS1", 50));
    EXPECT_EQ(role().property(TILI), stamina + 50);
    EXPECT_EQ(property(REAND_CHIJI), 0);
    EXPECT_EQ(text("EatChickenView/Button_collect"), tr("HSUI_DESC10"));
    EXPECT_FALSE(node("EatChickenView/Button_collect").touchable());
    EXPECT_EQ(text("EatChickenView/Text_time"), "18:00-20:00")
        << "once eaten, the window waited for is the next";
    look("gifts-meal-eaten");

    // Leaving and coming back shows that the eaten meal is remembered beyond the page that
    // collected it.
    openEntry(1031);
    openEntry(1002);
    view(_viewname::EATCHICKEN);
    EXPECT_EQ(text("EatChickenView/Text_time"), "18:00-20:00")
        << "and so it stays when the window opens again";
    EXPECT_FALSE(node("EatChickenView/Button_collect").touchable());
}

TEST_F(Gifts, AReturningPlayerClaimsTodaysRewardAndTheDayMovesToTheEnd) {
    loginAs("veteran");
    command("comeback");
    openEntry(1022);
    view(_viewname::OLDPLAY);
    look("gifts-comeback");
    ASSERT_EQ(property(OLDPLAYER), 1);
    EXPECT_FALSE(node("OldPlayView/Day_2/Button_claim").touchable());
    const int chests = role().count(221023004);
    tap("OldPlayView/Day_1/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(221023004), chests + 1);
    EXPECT_EQ(property(OLDPLAYER), 0);
    EXPECT_FALSE(find("OldPlayView/Day_1")) << "the claimed day goes to the end";
    EXPECT_FALSE(node("OldPlayView/Day_2/Button_claim").touchable());

    // Left open over midnight, the screen asks again a few seconds into the new day.
    Date midnight = wallClock().toDate(wallClock().now() + 86400);
    // This time tomorrow, cut back to 00:00:00, is the coming midnight. The clock starts two
    // seconds before it, so run(9) reaches about seven seconds into the new day and leaves the
    // page time to ask and get its answer.
    midnight.hour = midnight.minute = midnight.second = 0;
    clock.set(wallClock().toTime(midnight) - 2);
    run(9);
    EXPECT_TRUE(node("OldPlayView/Day_2/Button_claim").touchable()) << "the second day has come";

    // Days past the table's seven are no days of the page's: it shows its own seven still.
    auto& page = *mgr().ViewMgr->get(_viewname::OLDPLAY);
    // 22 states are passed where the page has seven days. The first seven are 1, which the page
    // takes as claimed: day 2 has no claim button afterwards.
    std::vector<int32_t> states(22, 0);
    std::fill_n(states.begin(), 7, 1);
    page.setData(2, states);
    int shown = 0;
    for (Node* cell : shownNodes(node("OldPlayView/List"))) {
        // The list may show cells that aren't days. For a day the number follows the four
        // characters of the prefix, so Day_7 gives 7.
        if (!cell->name().starts_with("Day_")) continue;
        const int day = std::stoi(std::string(cell->name().substr(4)));
        EXPECT_LE(day, 7);
        EXPECT_EQ(cell->child<Label>("Text_day").text(), trAt("ACT_OLDPLAY_DESC3", day));
        ++shown;
    }
    // Without a lower bound the loop would also pass on a list that shows no days.
    EXPECT_GE(shown, 3);
    EXPECT_FALSE(find("OldPlayView/Day_2/Button_claim")) << "claimed";
}

TEST_F(Gifts, AWeekAwayByTheClockMakesAReturningPlayer) {
    constexpr int64_t day = 86400;
    loginAs("veteran");
    quit();
    // The role is logged out while the clock moves, so the advance counts as an absence. Six days
    // leave the property at 0 and eight set it to 1; exactly seven isn't tried.
    clock.advance(6 * day);
    loginAs("veteran");
    EXPECT_EQ(property(OLDPLAYER), 0) << "six days away are not enough";
    quit();
    clock.advance(8 * day);
    loginAs("veteran");
    EXPECT_EQ(property(OLDPLAYER), 1);
    openEntry(1022);
    EXPECT_EQ(text("ActiveView/Entry_1022/Badge"), "1");
    view(_viewname::OLDPLAY);
    EXPECT_TRUE(node("OldPlayView/Day_1/Button_claim").touchable()) << "the first day back";
}

TEST_F(Gifts, AGiftCodeIsRedeemedOnce) {
    loginAs("veteran");
    openEntry(1004);
    view(_viewname::GIFTPACKCODE);
    look("gifts-code");
    const int diamondsBefore = role().balance(dev::Currency::diamonds);
    // The blanks around the code are part of the test: it's redeemed in spite of them.
    type("GiftPackCodeView/Edit_code", "  WELCOME ");
    tap("GiftPackCodeView/Button_sure");
    closeRewards();
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamondsBefore + 200);
    // Nothing is typed in between, and the second attempt ends in a toast instead of a reward.
    tap("GiftPackCodeView/Button_sure");
    settle();
    EXPECT_EQ(takeToast(), tr("GIFT_CODE_TIPS2"));
}

TEST_F(Gifts, AnInviteesCodeIsEnteredOnceAndTheInviterSeesIt) {
    loginAs("veteran");
    openEntry(1009);
    view(_viewname::INVITATEFRIEND);
    look("gifts-invitation");
    const std::string code = text("InvitationView/Text_ownCode");
    // With an empty code the next step would test blank input instead of the player's own code.
    // The string is a copy, as it's needed after this login has ended.
    ASSERT_FALSE(code.empty());
    type("InvitationView/Edit_code", code);
    tap("InvitationView/Button_send");
    // The own code and a blank one are checked with no settle() in between, whereas the codes sent
    // by the second player get one to let the answer arrive.
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS5"));
    type("InvitationView/Edit_code", "   ");
    tap("InvitationView/Button_send");
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS1"));
    quit();

    loginAs("pal");
    openEntry(1009);
    view(_viewname::INVITATEFRIEND);
    type("InvitationView/Edit_code", "NOSUCH");
    tap("InvitationView/Button_send");
    settle();
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS2"));
    type("InvitationView/Edit_code", code);
    tap("InvitationView/Button_send");
    settle();
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS4"));
    // The accepted code stays on the page, in the place of a code that can be entered once.
    EXPECT_EQ(text("InvitationView/Text_entered"), code);
    quit();

    loginAs("veteran");
    openEntry(1009);
    view(_viewname::INVITATEFRIEND);
    // Four is the three bots plus the player who has just entered the code.
    EXPECT_EQ(text("InvitationView/Text_count"), tr("HSUI_DESC39", 4));
    tap("InvitationView/Button_list");
    view(_viewname::INVITATEDFRIENDLIST);
    look("gifts-invitees");
    EXPECT_TRUE(find("InvitatedFriend/Invitee_4")) << "three bots and the new friend";
}

TEST_F(Gifts, ACodeKeptFromRoleCreationIsSentOnEnteringTheCityUntilTheServerSettlesIt) {
    loginAs("veteran");
    openEntry(1009);
    view(_viewname::INVITATEFRIEND);
    const std::string code = text("InvitationView/Text_ownCode");
    quit();

    loginAs("pal");
    // Leaves the city for another tab and returns, because the kept code is sent on entering. The
    // final settle() lets the answer come in before a toast is read.
    const auto reenterCity = [&] {
        tap("MainTopLayerView/Tab_6");
        view(_viewname::ACTIVITY);
        tap("MainTopLayerView/Tab_1");
        view(_viewname::MAIN);
        settle();
    };
    // Puts the code where role creation would have kept it, so the test needs no new role.
    cache().Player->setCode(code);
    reenterCity();
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS4"));
    EXPECT_TRUE(cache().Player->getCode().empty());
    // The code was cleared by the first answer, so this entry has nothing to send and brings no
    // toast.
    reenterCity();
    EXPECT_EQ(takeToast(), "") << "sent once";

    cache().Player->setCode(code);
    reenterCity();
    EXPECT_EQ(takeToast(), tr("INVITATE_TIPS3")) << "a second entry is refused";
    // A refusal clears the code as well; if it stayed, the same toast would come back on entering
    // the city again.
    EXPECT_TRUE(cache().Player->getCode().empty());
}

TEST_F(Gifts, TheTraditionalEditionShowsTheTiersAndShares) {
    // Set ahead of the login, so that the session and its pages start in this edition.
    settings["g_language"] = 2;
    loginAs("veteran");
    openEntry(1009);
    view(_viewname::INVITATEFRIEND);
    look("gifts-invitation-tw");
    tap("InvitationView/Button_awards");
    view(_viewname::INVITATEAWARD);
    look("gifts-invitation-tiers");
    EXPECT_TRUE(node("InvitateAwardView/Tier_1/Button_received").visible()) << "three bots count";
    EXPECT_TRUE(node("InvitateAwardView/Tier_3/Button_received").visible());
    // Three invitees meet the goals of tiers 1 and 3. Tier 5 is still open and splits its progress
    // over two labels, 3 and /5.
    EXPECT_EQ(text("InvitateAwardView/Tier_3/Text_goal"), tr("ACTIVE_TEXT37", 3));
    EXPECT_EQ(text("InvitateAwardView/Tier_5/Text_count"), "3");
    EXPECT_EQ(text("InvitateAwardView/Tier_5/Text_size"), "/5");
    tap("InvitateAwardView/Button_close");
    // The desktop has no channel to share on; the report still completes the day's task.
    tap("InvitationView/Button_share");
    settle();
}

TEST_F(Gifts, TheYearCelebrationPaysForARechargeATaskAndAPurchaseInItsStage) {
    constexpr int token = 221023350, medalChest = 221023351, luckyBag = 221023352;
    loginAs("veteran");
    // The three commands prepare the page before it opens: the stage, a recharge for the first tab
    // and task progress for the second. Row ids start with their stage, so 2002 belongs to stage 2
    // and 1001 to stage 1.
    command("year 2");
    command("pay 30");
    command("year-task 104 200");
    openLimitedEntry(3018);
    view(_viewname::ACTIVE_YEAR_CELEB);
    look("gifts-year-recharge");
    EXPECT_EQ(text("YearCelebrateView/Text_stage"), trAt("ACTIVE_EXCHANGE_TITLETIME", 2));
    const int tokens = role().count(token);
    tap("YearCelebrateView/Recharge_2002/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(token), tokens + 3);
    // One of three claims is used, and the text shows the two that are left.
    EXPECT_EQ(text("YearCelebrateView/Recharge_2002/Text_left"), "2/3");

    tap("YearCelebrateView/Tab_2");
    settle();
    look("gifts-year-tasks");
    // The progress was set to 200 but is shown capped at the goal, 180/180. The same 200 falls
    // short of the 360 that task 2002 asks for.
    EXPECT_EQ(text("YearCelebrateView/Task_2001/Text_title"), "在试炼塔累计获得180颗星(180/180)");
    EXPECT_EQ(text("YearCelebrateView/Task_2001/Text_left"), "1/1");
    const int chests = role().count(medalChest);
    tap("YearCelebrateView/Task_2001/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(medalChest), chests + 1);
    EXPECT_FALSE(node("YearCelebrateView/Task_2002/Button_claim").touchable()) << "360 stars are not reached";

    tap("YearCelebrateView/Tab_3");
    settle();
    look("gifts-year-shop");
    const int bags = role().count(luckyBag);
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    tap("YearCelebrateView/Goods_2001/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(luckyBag), bags + 1);
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds - 250);

    // The goods run out behind the open page, so the button can still be tapped. The refusal comes
    // with the answer, and after that the button is dead.
    command("year-sold 2004 200");
    tap("YearCelebrateView/Goods_2004/Button_claim");
    settle();
    EXPECT_EQ(takeToast(), tr("ACTIVE_EXCHANGE_24"));
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "nothing was bought";
    EXPECT_FALSE(node("YearCelebrateView/Goods_2004/Button_claim").touchable());

    tap("YearCelebrateView/Button_left");
    look("gifts-year-earlier-stage");
    EXPECT_FALSE(find("YearCelebrateView/Button_left")) << "stage 1 is the first";
    // In a stage that has passed, the goods carry a stamp in place of the claim button.
    EXPECT_TRUE(node("YearCelebrateView/Goods_1001/Image_stamp").visible());
    EXPECT_FALSE(find("YearCelebrateView/Goods_1001/Button_claim"));
}

}  // namespace
}  // namespace gb
