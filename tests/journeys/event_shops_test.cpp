/*
 * Visits the event shops, sign-in pages and limited-time pages, buys or claims something, and
 * compares the page with configuration rows, the client's cache and the dev server's role. Each
 * test logs in by itself, then reaches its page through a city entry, the event hub or the bag.
 * Money, items and activity periods are set by command. Time moves in two ways: clock.advance
 * jumps, while run lets the pages tick, and a page notices a new day or an ended countdown during
 * its ticks.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/vip_shop.h"
#include "conf/format.h"
#include "conf/item.h"
#include "conf/shop/recharge.h"
#include "conf/task/shop.h"
#include "features/activity/active_view.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/bag/pack_view.h"
#include "features/city/main_view.h"
#include "features/daily_welfare/act2_sign_view.h"
#include "features/daily_welfare/daily_diamonds_view.h"
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/exchange_view.h"
#include "features/event_shops/ji_fen_shop.h"
#include "features/event_shops/vip_shop_view.h"
#include "features/lottery_wheels/active_new_red.h"
#include "features/lottery_wheels/cornucopia_view.h"
#include "features/recharge/every_day_single_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/activity_journey.h"

namespace gb {
namespace {

// Carries the journey's clock from its start to midnight. Advancing by this less 10 seconds leaves
// the day change 10 seconds of running away.
constexpr int64_t halfADay = 12 * 3600;
// The same stock that "money 106" sets: after "money 106 100" the count of this item starts from
// 100.
constexpr int crystalItem = 221051011;
// Pays in the limited exchange, and using it from the bag opens that page.
constexpr int token = 221023350;

class EventShops : public ActivityJourney {
protected:
    /// Past midnight: the stand-in keeps the driver's time. A page sees the new day within two of its
    /// one-second ticks, and then asks again.
    void passMidnight() {
        clock.advance(halfADay);
        run(3);
    }
};

TEST_F(EventShops, TheVipOfferIsBoughtOnceADayAndOtherLevelsArePreviews) {
    constexpr int64_t beforeMidnight = 10;
    loginAs("veteran");
    // Set before the page opens, so the same open page lives through midnight.
    clock.advance(halfADay - beforeMidnight);
    openEntry(1014);
    ActiveVipShopView& shop = view(_viewname::ACTIVEVIPSHOP);
    look("event-shops-vip");
    const int level = cache().Player->getVip();
    // Below level 1 there would be no own level button to find highlighted.
    ASSERT_GE(level, 1);
    EXPECT_TRUE(node<Button>(fmt::format("Level_{}", level)).highlighted());
    const int64_t diamonds = cache().Fortune->getZs();
    tap("ActiveVipShopView/Button_buy");
    closeRewards();
    EXPECT_LT(cache().Fortune->getZs(), diamonds);
    EXPECT_EQ(text("ActiveVipShopView/Text_count"), "0");
    EXPECT_EQ(text("ActiveVipShopView/Button_buy"), tr("JUST_BUY"));

    // Picks a level other than the player's own: 2 for a player at level 1, otherwise 1.
    tap(fmt::format("Level_{}", level == 1 ? 2 : 1));
    EXPECT_FALSE(node("ActiveVipShopView").child("Button_buy").visible()) << "another level is a preview";
    tap(fmt::format("Level_{}", level));
    EXPECT_TRUE(node("ActiveVipShopView").child("Button_buy").visible());

    // Ten seconds reach midnight and two more let the page tick and ask again, 12 in all.
    run(double(beforeMidnight) + 2);
    // Comparing addresses proves that the open page refreshed itself and was not closed and opened
    // again.
    EXPECT_EQ(&view(_viewname::ACTIVEVIPSHOP), &shop);
    EXPECT_EQ(text("ActiveVipShopView/Text_count"), "1") << "a new day, a new purchase";
    EXPECT_EQ(text("ActiveVipShopView/Button_buy"), tr("SHOP_DEC_01"));
}

TEST_F(EventShops, TheVipStripOpensOnThePlayersOwnLevel) {
    loginAs("veteran");
    const int top = conf().Recharge->getVipcount();
    ASSERT_GT(top, 5) << "a strip that shows every level at once proves nothing";
    // The levels rise from the start of the strip to its end, so the last ones are in sight at
    // opening only if the strip scrolls by itself.
    for (const int level : {1, 4, 10, top}) {
        command(fmt::format("vip {}", level));
        settle();
        // A level reached upwards is announced.
        if (find("VipTipsView/Panel_1")) tap("VipTipsView/Panel_1");
        openEntry(1014);
        view(_viewname::ACTIVEVIPSHOP);
        // Gives the strip time to come to rest before its position is measured.
        run(0.5);
        const Rect strip = node("ActiveVipShopView/Strip").worldBounds();
        const Rect own = node(fmt::format("Level_{}", level)).worldBounds();
        // The intersection equals the button's own bounds only when the whole button lies within
        // the strip; a button cut off at an edge fails.
        EXPECT_EQ(strip.intersection(own), own) << "VIP" << level << " is not in sight without a drag";
        if (level > 1) look(fmt::format("event-shops-vip-{}", level));
        // Moves on to another entry, so that the next round opens the VIP page afresh with the new
        // level.
        tap("ActiveView/Entry_1015");
    }
}

TEST_F(EventShops, PointsBuyAtARisingPriceUpToTheLimit) {
    loginAs("veteran");
    // Sets the points to exactly 500, the amount the balance is worked out from after the
    // purchase.
    command("money 105 500");
    openEntry(1021);
    view(_viewname::ACTIVE_INTEGRAL);
    look("event-shops-points");
    // The row holds one price for each purchase, so the number of prices is also the limit. The
    // first purchase costs price.at(0), and the page then asks price.at(1).
    const IntegralGoodsRow& first = *conf().Shop->getIntegralItem().find(1);
    EXPECT_EQ(text("Goods_1/Text_price"), std::to_string(first.price.at(0)));
    EXPECT_EQ(text("Goods_1/Text_left"), std::to_string(first.price.size()));
    // This offer shows a text where others show how many are left.
    EXPECT_EQ(text("Goods_8/Text_left"), tr("RICH_RANK_DESC29"));
    const int held = role().count(first.itemId);
    tap("Goods_1/Button_buy");
    closeRewards();
    EXPECT_EQ(role().count(first.itemId), held + 1);
    EXPECT_EQ(text("Goods_1/Text_price"), std::to_string(first.price.at(1)));
    EXPECT_EQ(text("JiFenShop/Text_points"), std::to_string(500 - first.price.at(0)))
        << "the push redraws it";
}

TEST_F(EventShops, CrystalsAreClaimedAndExchangedSeveralAtOnce) {
    loginAs("veteran");
    // The payment makes the first award claimable.
    command("pay 30");
    openEntry(1040);
    view(_viewname::CRYSTALSHOPVIEW);
    look("event-shops-crystal-awards");
    const int crystals = role().count(crystalItem);
    tap("Award_1001/Button_claim");
    closeRewards();
    EXPECT_EQ(role().count(crystalItem), crystals + 12);
    EXPECT_TRUE(node("Award_1001").child("Image_claimed").visible());

    tap("CrystalsShopView/Tab_3");
    look("event-shops-crystal-exchange");
    // Sets a round stock of crystals, so the claim above has no effect on the sums below.
    command("money 106 100");
    settle();
    tap("Exchange_3/Button_exchange");
    view(_viewname::ACTIVE_CEXHANGE);
    tap("CExchangeMsgView/Button_more10");
    EXPECT_EQ(text("CExchangeMsgView/Text_count"), "10");
    // Ten exchanges for 20 crystals means 2 each. Two taps on less bring the count down to 8,
    // which costs 16, leaves 84 of 100 crystals and 2 of the 10 exchanges.
    EXPECT_EQ(text("CExchangeMsgView/Text_crystals"), "20");
    tap("CExchangeMsgView/Button_less");
    tap("CExchangeMsgView/Button_less");
    tap("CExchangeMsgView/Button_sure");
    closeRewards();
    EXPECT_EQ(role().count(crystalItem), 100 - 16);
    EXPECT_EQ(text("Exchange_3/Text_left"), tr("ACTIVE_CRYSTALS_12", 2));

    // One crystal is less than a single Exchange_1 costs, so confirming opens a question instead
    // of a reward.
    command("money 106 1");
    settle();
    tap("Exchange_1/Button_exchange");
    tap("CExchangeMsgView/Button_sure");
    view(_viewname::TIPS);
    EXPECT_EQ(text("TestTipsView/Text_body"), tr("ACTIVE_CRYSTALS_9"));
    tap("TestTipsView/Button_sure");
    view(_viewname::CRYSTALSHOPVIEW);
    EXPECT_TRUE(node<Button>("CrystalsShopView/Tab_1").highlighted())
        << "the shop opens anew on its first tab";
}

TEST_F(EventShops, TheCrystalShopThatRunsOutTellsSoOnceOnItsWayToTheCity) {
    loginAs("veteran");
    openEntry(1040);
    view(_viewname::CRYSTALSHOPVIEW);
    // Drops any toast left from opening the page, so the empty toast checked below says something
    // about the push alone.
    takeToast();
    // Pushes a reply with no time left. The page acts on it at its next tick and not on arrival,
    // hence the run of 1.5 seconds before the toast is expected.
    edit([](dev::Role& role) { role.push(CrystalShopReply{.leftTime = 0}); });
    EXPECT_EQ(takeToast(), "") << "not before the countdown ends";
    run(1.5);
    EXPECT_EQ(takeToast(), tr("ACT2_SIGN_DESC3"));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
    EXPECT_FALSE(isOpen(_viewname::CRYSTALSHOPVIEW));
}

TEST_F(EventShops, DailyDiamondsWaitBetweenExchangesAndAskAgainAfterMidnight) {
    loginAs("veteran");
    openEntry(1019);
    view(_viewname::ACTIVETIANZS);
    look("event-shops-daily-diamonds");
    const DiamondDayRow& today = *conf().active->getDayItem(1);
    // The page shows the yield of three exchanges together, so an offer that gives 100 would read
    // 300.
    EXPECT_EQ(text("Active_tianZS/Text_1_0_0"), std::to_string(3 * today.costStatus[0].received));
    const int64_t diamonds = cache().Fortune->getZs();
    tap("Active_tianZS/Button_1");
    EXPECT_EQ(takeToast(), tr("RES_RES_91", today.costStatus[0].received));
    // Price and yield are both in diamonds, so the balance moves by the difference between them.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - today.costStatus[0].price + today.costStatus[0].received);
    run(1.5);
    EXPECT_EQ(text("Active_tianZS/Text_1_0_2"), tr("RES_RES_89"));
    // The wait locks the button until a new day starts, although exchanges are left.
    EXPECT_FALSE(node<Button>("Active_tianZS/Button_1").touchable());

    passMidnight();
    EXPECT_TRUE(node<Button>("Active_tianZS/Button_1").touchable()) << "the next day needs no wait";
    // The second day has its own row, so the total must come from getDayItem(2) once midnight has
    // passed.
    EXPECT_EQ(text("Active_tianZS/Text_1_0_0"),
              std::to_string(3 * conf().active->getDayItem(2)->costStatus[0].received));
}

TEST_F(EventShops, TokensBuyLimitedExchangesAndTooFewLeadToTheCelebration) {
    loginAs("veteran");
    command(fmt::format("give {} 30", token));
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    tap("RichRankEntryView/Entry_3020");
    view(_viewname::ACTIVE_EXHANGE);
    look("event-shops-limited-exchange");
    // Read from the role instead of taken as 30, since the player may hold tokens already.
    const int tokens = role().count(token);
    tap("Exchange_13/Button_exchange");
    view(_viewname::ACTIVE_MSG_EXHANGE);
    tap("ExchangeMsgView/Button_more10");
    tap("ExchangeMsgView/Button_more10");
    EXPECT_EQ(text("ExchangeMsgView/Text_count"), "20");
    // The count is already at the limit of 20, so this tap changes nothing and brings a toast. The
    // exchange then takes 20 tokens, one for each.
    tap("ExchangeMsgView/Button_more10");
    EXPECT_EQ(takeToast(), tr("ACTIVE_EXCHANGE_8"));
    tap("ExchangeMsgView/Button_sure");
    closeRewards();
    EXPECT_EQ(role().count(token), tokens - 20);
    EXPECT_EQ(text("Exchange_13/Text_left"), "0/20");
    EXPECT_EQ(node("Exchange_13").parent()->children().back()->name(), "Exchange_13") << "used up goes last";

    // The remaining tokens are too few for this offer. Confirming the question swaps the exchange
    // page for the celebration within the same hub.
    tap("Exchange_1/Button_exchange");
    view(_viewname::TIPS);
    EXPECT_EQ(text("TestTipsView/Text_body"), tr("ACTIVE_EXCHANGE_6"));
    tap("TestTipsView/Button_sure");
    view(_viewname::ACTIVE_YEAR_CELEB);
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_EXHANGE));
    // The entry of the page on show takes no tap, so an untouchable entry tells which page the hub
    // has selected.
    EXPECT_FALSE(node("RichRankEntryView/Entry_3018").touchable()) << "the hub shows the celebration";
}

TEST_F(EventShops, TheCelebrationTicketUsedBeforeItsTimeOpensTheLimitedExchange) {
    loginAs("veteran");
    command(fmt::format("give {} 1", token));
    tap("MainView/Button_bag");
    view(_viewname::PACK);
    const int tickets = role().count(token);
    // Finds the row by the item's name, so the place of the ticket in the bag does not matter.
    tapInRow("PackView/ListView", conf().Item->getName(token), "Button_Using");
    view(_viewname::ACTIVE_EXHANGE);
    // The hub must open beneath the page, with the exchange as its selected entry.
    EXPECT_TRUE(isOpen(_viewname::RANKENTY));
    EXPECT_FALSE(node("RichRankEntryView/Entry_3020").touchable());
    EXPECT_EQ(role().count(token), tickets) << "the ticket is spent in the exchange, not by using it";
}

TEST_F(EventShops, TheSevenDaySignInWalksOntoItsPrizeAndCountsDownInTheHubTitle) {
    loginAs("veteran");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    tap("RichRankEntryView/Entry_3006");
    view(_viewname::ACT2SIGN);
    look("event-shops-seven-day-sign-in");
    const std::string title = text("RichRankEntryView/Text_time");
    run(1.5);
    EXPECT_NE(text("RichRankEntryView/Text_time"), title) << "the title counts down";
    tap("Act2SignView/Button_13_2");
    // Leaves time for the walk to the prize, because the rewards appear when it is over.
    run(4);
    closeRewards();
    EXPECT_FALSE(node<Button>("Act2SignView/Button_13_2").bright());
    int done = 0;
    // Adds one for each of the seven slots whose mark is visible, so a claim that marks no slot or
    // several of them fails.
    for (int slot = 1; slot <= 7; ++slot)
        done += node("Act2SignView").child(fmt::format("img_{}/Image_done", slot)).visible();
    EXPECT_EQ(done, 1);
}

TEST_F(EventShops, TheLimitedPagesCountDownToTheCity) {
    struct Page {
        int id;
        AnyViewName screen;
    };
    loginAs("veteran");
    for (const auto& [id, screen] : {Page{3006, _viewname::ACT2SIGN}, Page{3019, _viewname::ACTIVE_LOGIN},
                                     Page{3016, _viewname::JUEXINAWARD}}) {
        SCOPED_TRACE(id);
        // Opens the activity for 30 seconds from now, so each round has a short period of its own.
        command(fmt::format("activity {} open 30", id));
        tap("MainView/haoLiBtn");
        view(_viewname::RANKENTY);
        tap(fmt::format("RichRankEntryView/Entry_{}", id));
        // Waits for the page, as it may open only after an answer from the server.
        runUntil([&] { return isOpen(screen); }, screen.path);
        settle();
        EXPECT_NE(text("RichRankEntryView/Text_time"), "") << "the title counts down";
        // One second past the period. Page and hub must both close, which also leaves the city
        // ready for the next round.
        run(31);
        EXPECT_FALSE(isOpen(screen));
        EXPECT_FALSE(isOpen(_viewname::RANKENTY));
        EXPECT_TRUE(isOpen(_viewname::MAIN));
    }
}

TEST_F(EventShops, ThePagesWhoseFirstTickRunsAtOnceShowASecondLessAndEndASecondSooner) {
    // One row for each page. The pages take their replies through methods of different names and
    // types, and the answer function hides that from the loop.
    struct Page {
        int id;
        AnyViewName screen;
        /// Hands the open page a state reply with that many seconds left.
        std::function<void(int32_t)> answer;
        std::string (*format)(int64_t);
        /// Shows 0 for a second before it ends.
        bool holdsZero = false;
    };
    // The functions look up the open page when they are called, so answer may be called only while
    // that page is on show.
    const Page pages[] = {
        {3016, _viewname::JUEXINAWARD,
         [this](int32_t left) {
             AwakeningRewardsReply reply;
             reply.remainTime = left;
             view(_viewname::JUEXINAWARD).add_516177(reply, {});
         },
         G_getCountdownStr},
        {3020, _viewname::ACTIVE_EXHANGE,
         [this](int32_t left) {
             LimitedExchangeReply reply;
             reply.remainTime = left;
             view(_viewname::ACTIVE_EXHANGE).add_516186(reply);
         },
         G_getCountdownStr},
        {3018, _viewname::ACTIVE_YEAR_CELEB,
         [this](int32_t left) {
             YearRechargeReply reply;
             reply.step = 1;
             reply.remainTime = left;
             view(_viewname::ACTIVE_YEAR_CELEB).add_516182(reply);
         },
         G_getCountdownStr},
        {3017, _viewname::ACTIVE_EVERY_SINGLE,
         [this](int32_t left) {
             EverySingleReply reply;
             reply.remainTime = left;
             view(_viewname::ACTIVE_EVERY_SINGLE).add_516178(reply, {});
         },
         G_getCountdownStr},
        {3014, _viewname::ACTIVENEWARED,
         [this](int32_t left) {
             RedPacketReelsReply reply;
             reply.remainTime = left;
             view(_viewname::ACTIVENEWARED).setData(reply);
         },
         G_getTimeStr, true},
        {3015, _viewname::ACTIVITYCORNUCOPIA,
         [this](int32_t left) {
             CornucopiaReply reply;
             // This page gets a state for each of its three places along with the time.
             reply.stateIndexs = {1, 0, 0};
             reply.remainTime = left;
             view(_viewname::ACTIVITYCORNUCOPIA).setData(reply);
         },
         G_getTimeStr},
    };
    loginAs("veteran");
    for (const Page& page : pages) {
        SCOPED_TRACE(page.id);
        // A long period, so the activity itself cannot end during the checks; the short times come
        // from the replies handed in below.
        command(fmt::format("activity {} open 600", page.id));
        openLimitedEntry(page.id);
        runUntil([&] { return isOpen(page.screen); }, page.screen.path);
        settle();
        page.answer(30);
        // The first tick runs with the reply, so 30 seconds already read as 29, and one second
        // later as 28.
        EXPECT_EQ(text("RichRankEntryView/Text_time"), page.format(29)) << "one tick at once";
        run(1);
        EXPECT_EQ(text("RichRankEntryView/Text_time"), page.format(28));

        // With one second left the immediate tick reaches 0. A page ends right there unless it
        // holds the zero, and then it stays open for one more second.
        page.answer(1);
        if (page.holdsZero) {
            EXPECT_EQ(text("RichRankEntryView/Text_time"), page.format(0));
            EXPECT_TRUE(isOpen(page.screen));
            run(1);
        }
        settle();
        EXPECT_FALSE(isOpen(page.screen)) << "the immediate tick reached the end";
        EXPECT_FALSE(isOpen(_viewname::RANKENTY));
    }
}

}  // namespace
}  // namespace gb
