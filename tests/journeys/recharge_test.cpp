/*
 * Pays into a test account with `pay` commands and follows the money through the recharge screens:
 * daily, single and cumulative tiers, the first-recharge offer, unlock gifts and the rebate. The
 * usual path is pay, settle, check the badge, open the entry, claim, close the reward, and check
 * stock, badge and button again. Several screens answer to one payment, so badges are compared as
 * counts that fall with each claim. Tests about a new day or an activity's end move the clock and
 * reopen the view before letting the time run out. The same button can mean recharge, claim or
 * claimed, and its text tells which.
 */
#include "cache/fortune.h"
#include "cache/globals.h"
#include "cache/player.h"
#include "conf/text.h"
#include "engine/ui/scroll_view.h"
#include "features/activity/active_view.h"
#include "features/activity/level_gift_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/limited/limited_tier_view.h"
#include "features/player/level_up_view.h"
#include "features/recharge/come_back_view.h"
#include "features/recharge/every_day_single_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/recharge/recharge_tier_views.h"
#include "features/recharge/unlock_gift_views.h"
#include "features/shop/shop_view.h"
#include "support/activity_journey.h"

namespace gb {
namespace {

using namespace property_index;

// In seconds, to match the clock that midnight is computed from.
constexpr int64_t day = 86400;
constexpr int cardChest = 221023003;
constexpr int equipmentChest = 221023010;

// Brings one helper for buttons that must stay dead. It works on the screen position and not on
// the button's path, because the point is what a finger on a dimmed button causes: no request, no
// reward view and no toast.
class RechargeRewards : public ActivityJourney {
protected:
    /// A real touch on the place of a dimmed claim button, which must send nothing.
    void touchDimmed(std::string_view path, MsgId claim) {
        auto& button = node<Button>(path);
        // Climbs through all ancestors and scrolls each list on the way, so nested lists work too.
        // Without it the touch could land outside the visible part and the test would pass without
        // having touched the button.
        for (Node* above = button.parent(); above; above = above->parent()) {
            if (auto* list = dynamic_cast<ScrollView*>(above)) list->reveal(button);
        }
        // Lets the scrolling come to rest before the button's position is read for the touch.
        settle();
        EXPECT_FALSE(button.bright());
        // Message logging is switched on just for the touch, so that a request sent by it leaves
        // the line searched for below.
        globals().g_msg_pint = true;
        tapAt(button.worldBounds().center());
        globals().g_msg_pint = false;
        EXPECT_FALSE(logs.logged(fmt::format("msgId_ =={}", claim))) << path;
        EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
        // An empty string means that no toast came: the touch is ignored, not refused with a
        // message.
        EXPECT_EQ(takeToast(), "");
    }
};

// One payment of 30 fills three separate badges, and each claim must lower its own. The daily gift
// stays where it is, while tiers in the two lists move to the end once claimed and have to be
// scrolled to.
TEST_F(RechargeRewards, TheMainHubsRechargeTiersPayOnceAndTheirBadgesDrop) {
    loginAs("veteran");
    command("pay 30");
    settle();
    // Asserted, not expected: without these three rewards the claims below have nothing to work
    // on.
    ASSERT_EQ(property(REAND_MEIRICHONGZHI), 1);
    ASSERT_EQ(property(REAND_DANCHONG), 1);
    ASSERT_EQ(property(REAND_LEICHONG), 1);
    openHub();

    openEntry(1005);
    view(_viewname::CHARGEPERDAY);
    look("recharge-daily-gift");
    const int chests = role().count(cardChest);
    tap("ChargePerDayView/Button_get");
    closeRewards();
    EXPECT_EQ(role().count(cardChest), chests + 1);
    EXPECT_EQ(property(REAND_MEIRICHONGZHI), 0);
    EXPECT_EQ(text("ChargePerDayView/Button_get"), tr("HSUI_DESC2"));
    EXPECT_FALSE(node<Button>("ChargePerDayView/Button_get").bright());
    // A gift longer than the panel's two rows of four names items that it has no room for.
    ChargePerDayInfoReply longGift{.isGet = 1, .lastTime = 3600};
    // Twelve items against room for eight, two rows of four. The last four are named and not
    // drawn, so the panel ends up with 8 children.
    for (int i = 1; i <= 12; ++i) longGift.items.push_back({.mId = cardChest, .amount = i});
    edit([&](dev::Role& role) { role.push(longGift); });
    settle();
    EXPECT_EQ(node("ChargePerDayView/Panel_item").children().size(), 8u);

    openEntry(1006);
    view(_viewname::CRAZYFEEDBACK);
    look("recharge-single");
    // The stand-in runs it for twenty years: no countdown of thousands of days.
    EXPECT_EQ(text("CrazyFeedBackView/Text_7_11"), tr("ACTIVE_TIME_LASTING"));
    EXPECT_FALSE(find("CrazyFeedBackView/Text_timeLead"));
    EXPECT_EQ(text("CrazyFeedBackView/Tier_2001/Text_limited"), tr("HSUI_DESC8", "30"));
    const int singleGifts = role().count(221023141);
    tap("CrazyFeedBackView/Tier_2001/Button_get");
    closeRewards();
    EXPECT_EQ(role().count(221023141), singleGifts + 1);
    EXPECT_EQ(property(REAND_DANCHONG), 0);
    EXPECT_FALSE(find("CrazyFeedBackView/Tier_2001")) << "a claimed tier goes to the end";
    // The claimed tier is out of view at the end of the list. `row` finds it by its text and
    // scrolls there, and only then can `Tier_2001` be read by path.
    row("CrazyFeedBackView/ListView_item", tr("HSUI_DESC8", "30"));
    EXPECT_EQ(text("CrazyFeedBackView/Tier_2001/Button_get"), tr("HSUI_DESC2"));
    // The tier's remaining count is used up by the single claim.
    EXPECT_EQ(text("CrazyFeedBackView/Tier_2001/Text_32"), "0");

    openEntry(1007);
    view(_viewname::CHARGECOUNT);
    look("recharge-cumulative");
    EXPECT_EQ(text("ChargeCountView/Text_19"), tr("HSUI_DESC7", 30));
    // Read from the client's cache, so the later comparison also shows that the claim's answer
    // reached the client.
    const int64_t gold = cache().Fortune->getJb();
    const int equipment = role().count(equipmentChest);
    tap("ChargeCountView/Tier_1001/Button_get");
    closeRewards();
    EXPECT_EQ(cache().Fortune->getJb(), gold + 161000);
    EXPECT_EQ(role().count(equipmentChest), equipment + 2);
    EXPECT_EQ(property(REAND_LEICHONG), 0);
    // 30 paid are enough for the first tier and not for the second, which asks for 50.
    EXPECT_FALSE(node<Button>("ChargeCountView/Tier_1002/Button_get").bright()) << "50 yuan are not reached";
    row("ChargeCountView/ListView_item", tr("HSUI_DESC3", "30"));
    EXPECT_EQ(text("ChargeCountView/Tier_1001/Button_get"), tr("HSUI_DESC2"));
}

// A button is dimmed for two reasons, and both are tried: the cumulative tier 1002 is not reached,
// while the other three were claimed a moment earlier. Each touch is checked against the message
// its own view would send.
TEST_F(RechargeRewards, ADimmedClaimButtonTakesNoTapWhetherItsTierIsClaimedOrNotReached) {
    loginAs("veteran");
    command("pay 30");
    settle();
    openHub();
    openEntry(1007);
    view(_viewname::CHARGECOUNT);
    touchDimmed("ChargeCountView/Tier_1002/Button_get", RechargeAwardRequest::msgId);

    openEntry(1006);
    view(_viewname::CRAZYFEEDBACK);
    tap("CrazyFeedBackView/Tier_2001/Button_get");
    closeRewards();
    // After the claim the tier has moved, so it is brought back into view before the helper looks
    // up the button.
    row("CrazyFeedBackView/ListView_item", tr("HSUI_DESC8", "30"));
    touchDimmed("CrazyFeedBackView/Tier_2001/Button_get", RechargeAwardRequest::msgId);

    openEntry(1003);
    view(_viewname::LEVELBIGIFT);
    tap("LevelBigGiftView/Level_16/Button_claim");
    closeRewards();
    row("LevelBigGiftView/List", tr("HSUI_DESC11", 16));
    // The level gifts use a request of their own, hence another message id than the recharge
    // tiers.
    touchDimmed("LevelBigGiftView/Level_16/Button_claim", LevelGiftClaimRequest::msgId);

    openLimitedEntry(3017);
    view(_viewname::ACTIVE_EVERY_SINGLE);
    tap("EveryDaySingleView/Tier_1/Button_12");
    closeRewards();
    touchDimmed("EveryDaySingleView/Tier_1/Button_12", EverySingleRequest::msgId);
}

// Follows the limited hub over three stretches of time: a day with two payments, the next day with
// one, and the end of an activity while its view is open.
TEST_F(RechargeRewards, TheLimitedTiersCountTheDayAndLeaveWithTheActivity) {
    loginAs("veteran");
    // The rich rank's praises, the egg's hammers, the free lucky bags and the prize wheels' draws count in
    // the limited counter too.
    for (const int id : {3001, 3002, 3012, 3007, 3014, 3015}) command(fmt::format("activity {} close", id));
    // Two payments, not one of 36: the single tiers look at each payment alone, so 6 and 30 reach
    // one each, while the cumulative tiers add them up to 36 and reach two. That makes the 4
    // expected of the counter.
    command("pay 6");
    command("pay 30");
    settle();
    ASSERT_EQ(property(RICHRANKNUM), 4) << "two cumulative and two single tiers";
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    // The hub may already open on this entry, in which case it is not opened a second time.
    if (!isOpen(_viewname::ACT2CHARGECOUNT)) openLimitedEntry(3004);
    view(_viewname::ACT2CHARGECOUNT);
    look("recharge-limited-cumulative");
    EXPECT_EQ(text("RichRankEntryView/Text_diamonds"), tr("RICH_RANK_DESC5", "36"));
    const std::string before = text("RichRankEntryView/Text_time");
    run(2);
    EXPECT_NE(text("RichRankEntryView/Text_time"), before);
    tap("Act2ChargCountView/Tier_1001/Button_get");
    closeRewards();
    tap("Act2ChargCountView/Tier_1002/Button_get");
    closeRewards();
    // Two cumulative claims take the counter from 4 to 2; the single claim further down takes it
    // to 1 and leaves the tier for 6 unclaimed.
    EXPECT_EQ(property(RICHRANKNUM), 2);

    openLimitedEntry(3005);
    view(_viewname::ACT2CHARGESINGLE);
    tap("Act2ChargeSingleView/Tier_2002/Button_get");
    closeRewards();
    EXPECT_EQ(property(RICHRANKNUM), 1);
    row("Act2ChargeSingleView/ListView_item", tr("HSUI_DESC8", "30"));
    EXPECT_EQ(text("Act2ChargeSingleView/Tier_2002/Button_get"), tr("HSUI_DESC2"));

    openLimitedEntry(3017);
    view(_viewname::ACTIVE_EVERY_SINGLE);
    look("recharge-every-single");
    // This view has a badge of its own and is not part of the 4 counted above.
    EXPECT_EQ(property(EVERY_SINGLE), 1);
    tap("EveryDaySingleView/Tier_1/Button_12");
    closeRewards();
    EXPECT_EQ(property(EVERY_SINGLE), 0);
    EXPECT_EQ(text("EveryDaySingleView/Tier_1/Text_21"), "0/");
    EXPECT_EQ(text("EveryDaySingleView/Tier_1/Button_12"), tr("RES_ACT_JUEXING5"));

    // Both tier lists ask again when the day ends, and the new day's recharges count afresh.
    const int64_t midnight = (clock.now() + utcOffset) / day * day + day - utcOffset;
    // `midnight` is kept as the fixed base for both jumps. This one stops two seconds before it,
    // and `run(4)` then crosses it with the view open.
    command(fmt::format("clock {}", midnight - 2));
    openLimitedEntry(3004);
    view(_viewname::ACT2CHARGECOUNT);
    EXPECT_EQ(text("RichRankEntryView/Text_diamonds"), tr("RICH_RANK_DESC5", "36"));
    run(4);
    // Yesterday's 36 are gone from the total, without the view having been reopened.
    EXPECT_EQ(text("RichRankEntryView/Text_diamonds"), tr("RICH_RANK_DESC5", "0"));
    // Paid after midnight, so it belongs to the new day and makes the tier for 30 claimable again.
    command("pay 30");
    // Time enough for a claim before the day ends.
    command(fmt::format("clock {}", midnight + day - 10));
    openLimitedEntry(3005);
    view(_viewname::ACT2CHARGESINGLE);
    tap("Act2ChargeSingleView/Tier_2002/Button_get");
    closeRewards();
    row("Act2ChargeSingleView/ListView_item", tr("HSUI_DESC8", "30"));
    EXPECT_EQ(text("Act2ChargeSingleView/Tier_2002/Button_get"), tr("HSUI_DESC2"));
    // Twelve seconds cover the ten that were left at most, with time for the new day's answer.
    run(12);
    // The list is scrolled again because a tier that is no longer claimed need not be at the end
    // any more.
    row("Act2ChargeSingleView/ListView_item", tr("HSUI_DESC8", "30"));
    EXPECT_NE(text("Act2ChargeSingleView/Tier_2002/Button_get"), tr("HSUI_DESC2"))
        << "a new day without a recharge";

    // Gives the activity ten more seconds. Going to the neighbour entry and back makes the view
    // start from that new end.
    command("activity 3005 open 10");
    openLimitedEntry(3004);
    openLimitedEntry(3005);
    view(_viewname::ACT2CHARGESINGLE);
    run(12);
    // The hub closes along with the view whose activity ended, and the player is back in the city.
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

// Goes the whole way of a first payment: the offer leads to the shop, the page pays the first
// reward, its closing leads to the tiers, and the tiers pay out one by one.
TEST_F(RechargeRewards, TheFirstRechargeLeadsToTheShopAndPaysItsTiers) {
    loginAs("veteran");
    // Sets the day to 2, one of the two days on which the offer comes up.
    command("property 40751 2");
    command("property 40766 0");
    settle();
    mgr().ViewMgr->showView(_viewname::SYS_GONGGAO).setData();
    settle();
    tap("NoticesView/btn_in");
    // Another pop-up may come before the offer; it is closed only if it is there.
    if (isOpen(_viewname::JUST_6)) tap("Just_LiuPoView/Button_1");
    view(_viewname::FIRST_TOP_R);
    look("recharge-first-offer");
    // Before the payment the button leads to the shop. Once 30 are paid, the same button in this
    // offer carries the claim text instead, as the next test shows.
    EXPECT_EQ(text("ActiveFirstTop/Button_1"), tr("RES_PPP_13"));
    tap("ActiveFirstTop/Button_1");
    view(_viewname::SHOP);
    EXPECT_FALSE(isOpen(_viewname::FIRST_TOP_R));
    tap("ShopView/Button_close");
    command("pay 30");
    EXPECT_EQ(cache().Player->getFirst40303(), 1);

    openHub();
    openEntry(1023);
    view(_viewname::FIRST_VIEW_R);
    look("recharge-first-page");
    EXPECT_EQ(text("ActiveFirstView/Button_1"), tr("MAILVIEW_GET"));
    const int64_t gold = cache().Fortune->getJb();
    tap("ActiveFirstView/Button_1");
    EXPECT_EQ(cache().Fortune->getJb(), gold + 200000);
    EXPECT_EQ(text("ActiveFirstView/Button_1"), tr("MAILVIEW_GET_OVER"));
    // The value moves on to 2 with the claim, after the payment alone had left the player's flag
    // at 1.
    EXPECT_EQ(property(FIRST), 2);
    view(_viewname::PACKGETITEM);
    look("recharge-first-reward");
    // The card's figure keeps to the room of its neighbours' framed icons.
    for (Node* cell : node("GetItemView/Cells").children()) {
        const Node& figure = cell->child("Image_figure");
        // Cells whose figure is hidden or has no size are passed over, as there is nothing to
        // measure.
        if (!figure.visible() || figure.worldBounds().empty()) continue;
        const Rect room = cell->worldBounds();
        // The intersection equals the figure only if the figure lies wholly inside its cell. The
        // next check also limits its width to the first cell's frame, with one unit of tolerance.
        EXPECT_EQ(room.intersection(figure.worldBounds()), figure.worldBounds()) << "the figure spills out";
        EXPECT_LE(figure.worldBounds().size.width,
                  node("GetItemView/Cells").children()[0]->child("Cell").worldBounds().size.width + 1);
    }
    // The gift's OK goes on to the tiers.
    closeRewards();
    view(_viewname::FIRST_CHARGE);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    tap("FristRechargeUi/Button_8_4_1");
    EXPECT_FALSE(isOpen(_viewname::FIRST_CHARGE));

    // Asserted because the tab checks below count on exactly two claimable tiers.
    ASSERT_EQ(property(FIRST_RED), 2) << "30 yuan reach two tiers";
    tap("MainView/img_cf");
    view(_viewname::FIRST_CHARGE);
    look("recharge-first-tiers");
    EXPECT_FALSE(find("MainTopLayerView/Marquee")) << "the city's marquee gives way to a full-screen view";
    EXPECT_TRUE(node<Button>("FristRechargeUi/Button_8_1").highlighted());
    // One button serves all three tabs, and its text follows the chosen tab: claimed on the first
    // after this tap, claimable on the second, and on the third a way to the shop, since 30 do not
    // reach it.
    tap("FristRechargeUi/Button_8_4_0");
    closeRewards();
    EXPECT_EQ(text("FristRechargeUi/Button_8_4_0"), tr("MAILVIEW_GET_OVER"));
    EXPECT_EQ(property(FIRST_LEVEL), 2);
    EXPECT_EQ(property(FIRST_RED), 1);
    tap("FristRechargeUi/Button_8_2");
    EXPECT_EQ(text("FristRechargeUi/Button_8_4_0"), tr("MAILVIEW_GET"));
    tap("FristRechargeUi/Button_8_3");
    EXPECT_EQ(text("FristRechargeUi/Button_8_4_0"), tr("VIP_DEC_04"));
    tap("FristRechargeUi/Button_8_4_0");
    view(_viewname::SHOP);
}

// Here the payment comes before the offer is opened, so its button claims at once. The 200000 gold
// arrives as on the full page, but no reward view may follow.
TEST_F(RechargeRewards, TheFirstRechargeOfferClaimsAndClosesWithoutShowingTheRewardItself) {
    loginAs("veteran");
    command("property 40766 0");
    command("pay 30");
    ASSERT_EQ(cache().Player->getFirst40303(), 1);
    const int64_t gold = role().balance(dev::Currency::gold);
    // Opened directly, without the notices, so that day and level play no part in whether it
    // appears.
    mgr().ViewMgr->showView(_viewname::FIRST_TOP_R);
    view(_viewname::FIRST_TOP_R);
    look("recharge-first-offer-claimable");
    EXPECT_EQ(text("ActiveFirstTop/Button_1"), tr("MAILVIEW_GET"));
    tap("ActiveFirstTop/Button_1");
    EXPECT_FALSE(isOpen(_viewname::FIRST_TOP_R));
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    EXPECT_EQ(property(FIRST_LEVEL), 2);
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + 200000);
}

// Each case goes through the notices like a real entry to the game and looks at whether the offer
// follows. The conditions are varied one at a time around a case that meets them all.
TEST_F(RechargeRewards, TheFirstRechargeOfferWaitsForLevelTwelveOnTheSecondOrThirdDay) {
    loginAs("veteran");
    command("property 40766 0");
    const int veteranLevel = cache().Player->getLevel();
    // Days 1 and 4 lie just outside the allowed days. The case with `first` at 2 has its reward
    // claimed already. Day 3 at level 12 meets every condition at the lowest level, and day 2 at
    // level 11 misses by one level.
    struct Case {
        int day;
        int level;
        int first;
        bool offered;
    };
    // Levels only fall, so that no level-up comes between; each case is a day of its own, since the offer
    // comes once a day.
    for (const Case& test : {Case{1, veteranLevel, 0, false},
                             {4, veteranLevel, 0, false},
                             {2, veteranLevel, 2, false},
                             {3, 12, 0, true},
                             {2, 11, 0, false}}) {
        clock.advance(day);
        command("clock +0");
        command(fmt::format("property 40751 {}", test.day));
        command(fmt::format("property 40303 {}", test.first));
        command(fmt::format("level {}", test.level));
        // The level is set, not earned: its pop-up goes without a word.
        if (auto* levelUp = mgr().ViewMgr->get(_viewname::LEVEL_UP)) levelUp->closeSelfView();
        mgr().ViewMgr->showView(_viewname::SYS_GONGGAO).setData();
        settle();
        tap("NoticesView/btn_in");
        settle();
        // Compared both ways, so an offer that comes up when it should not fails the case as well.
        EXPECT_EQ(isOpen(_viewname::FIRST_TOP_R), test.offered)
            << "day " << test.day << ", level " << test.level << ", first " << test.first;
        if (isOpen(_viewname::JUST_6)) tap("Just_LiuPoView/Button_1");
        // A touch beside the offer closes it.
        if (isOpen(_viewname::FIRST_TOP_R)) tapAt({20, 60});
        // Holds whether or not the offer came, so the next case does not start with one still
        // open.
        EXPECT_FALSE(isOpen(_viewname::FIRST_TOP_R));
    }
}

// One purchase of 100 in the shop feeds three rewards: the unlock gift, its limited counterpart
// and the rebate. Claiming one must not use up the others.
TEST_F(RechargeRewards, TheUnlockGiftsAndTheRebatePayAfterARecharge) {
    loginAs("veteran");
    openHub();
    openEntry(1018);
    view(_viewname::ACTIVE100);
    look("recharge-unlock-gift");
    EXPECT_EQ(text("Active_100_recharge/Button_1"), tr("RECHARGE"));
    tap("Active_100_recharge/Button_1");
    view(_viewname::SHOP);
    tap("Tier_100/Button_pay");
    settle();
    tap("ShopView/Button_close");
    // The value is 2 while the gift waits for its claim and becomes 3 after it.
    EXPECT_EQ(property(REAND_100), 2);

    // The hub and entry are opened afresh, so that the button is read after the payment: the same
    // `Button_1` that led to the shop now claims.
    openHub();
    openEntry(1018);
    view(_viewname::ACTIVE100);
    const int mythChests = role().count(221023005);
    tap("Active_100_recharge/Button_1");
    closeRewards();
    EXPECT_EQ(role().count(221023005), mythChests + 1);
    EXPECT_EQ(text("Active_100_recharge/Button_1"), tr("MAILVIEW_GET_OVER"));
    EXPECT_EQ(property(REAND_100), 3);

    tap("MainTopLayerView/Tab_1");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    openLimitedEntry(3010);
    view(_viewname::ACTIVE100_1);
    look("recharge-unlock-gift-limited");
    EXPECT_EQ(text("Active_100_recharge_1/Text_1_0_0"), tr("RES_GG_38"));
    const int geneChests = role().count(221023177);
    // Claimable although the other unlock gift was claimed just before; this entry pays a
    // different chest.
    tap("Active_100_recharge_1/Button_1");
    closeRewards();
    EXPECT_EQ(role().count(221023177), geneChests + 1);

    tap("RichRankEntryView/Button_close");
    openHub();
    openEntry(1008);
    view(_viewname::COMEBACK);
    look("recharge-rebate");
    EXPECT_EQ(text("ComeBackView/Text_22"), "1500");
    const int64_t diamonds = cache().Fortune->getZs();
    tap("ComeBackView/Button_get");
    closeRewards();
    // The credited amount must equal the figure that the view showed before the claim.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 1500);
    EXPECT_EQ(text("ComeBackView/Button_get"), tr("HSUI_DESC2"));
    // The second button is a claim of its own and stays usable after the first one has been
    // claimed.
    tap("ComeBackView/Button_get_0");
    closeRewards();
    EXPECT_FALSE(node<Button>("ComeBackView/Button_get_0").bright());
}

}  // namespace
}  // namespace gb
