/*
 * Plays whole journeys through the ranking and limited-sale screens: log in, change the account
 * with text commands, open an entry, then tap and compare. Each fixture test reads widgets by path
 * and sets them against the account behind them, through `role()` for balances and item counts and
 * `property()` for badges. Baselines are taken before a claim or purchase, so the checks measure
 * differences and not absolute stocks. The clock is shared state: tests about the day's turn move
 * it first and open the view afterwards, so that its countdown starts from the new time. One plain
 * test at the palace's side needs no login and checks the purchase counter by itself.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "conf/text.h"
#include "engine/base/clock.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/activity/active_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/main_view.h"
#include "features/common/tips.h"
#include "features/limited/consume_gift_view.h"
#include "features/limited/hit_egg_view.h"
#include "features/limited/palace_view.h"
#include "features/limited/update_gift_view.h"
#include "features/ranking/guild_cmp_rank_view.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/rich_rank_view.h"
#include "features/shop/shop_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/activity_journey.h"

namespace gb {
namespace {

using namespace property_index;

// Seconds, since the midnight arithmetic divides and multiplies epoch seconds by it.
constexpr int64_t day = 86400;
constexpr int cardChest = 221023003;
constexpr int breakthroughStone = 221033001;

// Adds the two things that several journeys need. `nextMidnight` shifts the clock by `utcOffset`
// before dividing, so that the division cuts at local midnight, and shifts back at the end: with
// an offset of 28800 and a clock of 100000, 128800 / 86400 gives 1, and 86400 + 86400 - 28800 is
// 144000. At midnight exactly it returns the following one, a full day ahead.
class Ranking : public ActivityJourney {
protected:
    /// The first midnight after the client's clock, in local time.
    int64_t nextMidnight() const { return (clock.now() + utcOffset) / day * day + day - utcOffset; }
    // Looks the bar up anew at each call, so a test can compare its visibility before and after a
    // change of view. The main top layer must be open, as the result of `get` is used without a
    // check.
    static Node& bottomBar() {
        return mgr().ViewMgr->get(_viewname::MAIN_TOP_LAYER)->child("Panel_Main_down");
    }
};

// One claim state is seen from two hubs: tier 1 is claimed in the activity hub and tier 2 in the
// limited hub, and the badge falls 2, 1, 0 across both. If each hub kept its own claims, the last
// value would not reach 0.
TEST_F(Ranking, TheDiamondsSpentTodayUnlockSpendGiftsClaimedOnceInEitherHub) {
    loginAs("veteran");
    command("spent 5000");
    settle();
    // The badge counts tiers that are reached and not yet claimed. 5000 spent covers the first
    // two, while the third needs 8000.
    EXPECT_EQ(property(READND_XFHL_REDP), 2);
    openEntry(4001);
    view(_viewname::CONSUMEGIFT);
    look("ranking-spend-gifts");
    EXPECT_EQ(text("ConsumeGiftView/Text_2"), "5000");
    EXPECT_EQ(text("Tier_1/Text_limited"), tr("ACTIVE_TEXT59", 2000));
    EXPECT_FALSE(node<Button>("Tier_3/cha").bright()) << "8000 diamonds are not spent yet";

    // Taken before the tap because the account may own such chests already; the claim must add
    // exactly two.
    const int chests = role().count(cardChest);
    tap("Tier_1/cha");
    closeRewards();
    EXPECT_EQ(role().count(cardChest), chests + 2);
    EXPECT_EQ(property(READND_XFHL_REDP), 1);
    EXPECT_FALSE(find("Tier_1")) << "a claimed tier goes to the end of the list";
    EXPECT_TRUE(node<Button>("Tier_2/cha").bright());

    // The limited hub shows the same tiers, with its own title bar counting down.
    tap("MainTopLayerView/Tab_1");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    tap("RichRankEntryView/Entry_4001");
    view(_viewname::CONSUMEGIFT);
    // The view's own time label is hidden here, since the hub's title bar carries the countdown.
    EXPECT_FALSE(mgr().ViewMgr->get(_viewname::CONSUMEGIFT)->child("Text_7_11").visible());
    const std::string time = text("RichRankEntryView/Text_time");
    // Two seconds pass so that a countdown in seconds has to change its text at least once.
    run(2);
    EXPECT_NE(text("RichRankEntryView/Text_time"), time);
    tap("Tier_2/cha");
    closeRewards();
    EXPECT_EQ(property(READND_XFHL_REDP), 0);
    EXPECT_FALSE(find("Tier_2"));
}

// Two gifts in one view behave differently at the same moment: a payment of 6 makes the first
// claimable, while the button of the second is no claim and opens the shop.
TEST_F(Ranking, ARechargeUnlocksTheFirstUpdateGiftAndTheSecondLeadsToTheRechargePage) {
    loginAs("veteran");
    command("pay 6");
    settle();
    EXPECT_EQ(property(UPDATE_GIFT_RP), 1);
    openEntry(1042);
    view(_viewname::UPDATEGIFT);
    look("ranking-update-gifts");
    // The number at the end of the picture's name follows the button's state: 2 while the gift can
    // be claimed, 3 after the claim, and 4 on the gift that leads to the shop.
    EXPECT_TRUE(node<Sprite>("Panel_2/Image_3").shows("btn.ACT_UPDATE_BTN.2"));
    EXPECT_TRUE(node<Sprite>("Panel_2_0/Image_3_7").shows("btn.ACT_UPDATE_BTN.4"));

    const int gold = int(role().balance(dev::Currency::gold));
    tap("Panel_2/Button_1");
    closeRewards();
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + 100000);
    EXPECT_EQ(property(UPDATE_GIFT_RP), 0);
    EXPECT_TRUE(node<Sprite>("Panel_2/Image_3").shows("btn.ACT_UPDATE_BTN.3"));
    // The claimed button must be dimmed as well as repainted, so the picture and the button's
    // state are checked apart.
    EXPECT_FALSE(node<Button>("Panel_2/Button_1").bright());

    tap("Panel_2_0/Button_1_3");
    view(_viewname::SHOP);
}

// Two rankings share one view. The first is used up, its awards are compared with its places, and
// then the second is opened to show that captions, units and praise counts belong to the ranking
// and not to the view.
TEST_F(Ranking, TheLevelRankingIsPraisedUntilNoPraiseIsLeftAndItsAwardsListThePlaces) {
    loginAs("veteran");
    openEntry(1029);
    view(_viewname::ACTIVE_LEVEL);
    look("ranking-level");
    EXPECT_EQ(text("RankLevel/Text_6_1"), "5");
    EXPECT_FALSE(text("RankLevel/p1_name_1").empty());
    EXPECT_FALSE(text("RankLevel/Text_6_3").empty()) << "the countdown runs";

    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    // Here all five praises may go to the same place. `settle` after each tap lets the answer
    // arrive before the next praise is sent. Five praises at 10 diamonds each make the 50 checked
    // below.
    for (int praise = 1; praise <= 5; ++praise) {
        tap("RankLevel/p1_dz_1");
        settle();
    }
    EXPECT_EQ(text("RankLevel/p1_num_1"), "5");
    EXPECT_EQ(text("RankLevel/Text_6_1"), "0");
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + 50);
    EXPECT_EQ(property(RANK_LEVEL), 0) << "the badge goes out with the last praise";
    // A sixth tap with no praise left brings a message; the balance was already compared above.
    tap("RankLevel/p1_dz_1");
    EXPECT_TRUE(shows(tr("ACTIVE_TEXT68")));

    tap("RankLevel/Button_2");
    view(_viewname::ACTIVE_LEVEL_AWARD);
    look("ranking-level-awards");
    // The awards list must name the same holder as the ranking behind it, so the text is compared
    // with that view and not with a fixed name.
    EXPECT_EQ(text("Place_1/Text_name_"), text("RankLevel/p1_name_1"));
    EXPECT_TRUE(node("Place_6/Panel_item_2").visible());
    tap("RankLevelAward/Button_close");

    // Entry 1030 opens the same view type as 1029, which is why the caption is checked before the
    // values.
    openEntry(1030);
    view(_viewname::ACTIVE_LEVEL);
    EXPECT_EQ(text("RankLevel/p1_txt_1"), tr("ACTIVE_TEXT72"));
    // Compares the parents of both labels: an equal parent means that the caption sits beside the
    // value in one panel.
    EXPECT_EQ(node("RankLevel/p1_txt_1").parent(), node("RankLevel/p1_lv_1").parent())
        << "what the ranking counts is the caption of the value, not of the place";
    EXPECT_EQ(text("RankLevel/p1_rank_1"), "1");
    look("ranking-power");
    EXPECT_TRUE(text("RankLevel/p1_lv_1").ends_with(tr("SIGNIN_TEXT5")))
        << "power reads in tens of thousands";
    EXPECT_EQ(text("RankLevel/Text_6_1"), "5") << "each ranking counts its own praises";
}

// Piles three views up: the awards over the ranking, then the tips dialog, then the shop. The
// awards must still be closable by their own button after the shop has opened.
TEST_F(Ranking, TheAwardsStayWithinReachWhenALateRefusalLeadsToTheRechargePage) {
    loginAs("veteran");
    openEntry(1029);
    tap("RankLevel/Button_2");
    view(_viewname::ACTIVE_LEVEL_AWARD);
    // The answer to an earlier tap finds the player short of diamonds, and the player goes to recharge.
    G_TipsForNoEnough(money_type::diamonds);
    tap("TestTipsView/Panel/Button_sure");
    view(_viewname::SHOP);
    // Tapped with the shop already open, so the awards' close button has to be reachable in that
    // state.
    tap("RankLevelAward/Button_close");
    settle();
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_LEVEL_AWARD));
    tap("HeadView/Button_recharge");
}

// The same buying cycle runs in two palaces, each with a limit of one per day: buy, be refused,
// reopen, cross midnight, find the count back. Both sell the same stones, so `stones` stays the
// one baseline: 100 more after the first palace, 200 more after the second.
TEST_F(Ranking, ThePalacesSellOutARowAndTheDailyResetBringsItsCountBack) {
    loginAs("veteran");
    openLimitedEntry(3003);
    view(_viewname::PALACE);
    look("ranking-limited-palace");
    EXPECT_EQ(text("Goods_1001/Text_32"), "1");
    // The discounted price. The same row costs 170 in the open-server palace below, and 80% of 170
    // is 136.
    EXPECT_EQ(text("Goods_1001/Text_2"), "136");
    EXPECT_TRUE(node("Goods_1001/Text_2_0").visible()) << "the undiscounted price shows";
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    const int stones = role().count(breakthroughStone);
    tap("Goods_1001/Button_get");
    closeRewards();
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds - 136);
    EXPECT_EQ(role().count(breakthroughStone), stones + 100);
    EXPECT_EQ(text("Goods_1001/Text_32"), "0");
    // The refusal comes as a toast. `takeToast` is called right after the tap so that it reads
    // this tap's message.
    tap("Goods_1001/Button_get");
    EXPECT_EQ(takeToast(), tr("RICH_RANK_DESC33")) << "a sold-out row sends nothing";

    // Leaving for another row and coming back opens the palace again, so the 0 checked next is not
    // just the label left over from the purchase.
    tap("RichRankEntryView/Entry_3002");
    tap("RichRankEntryView/Entry_3003");
    view(_viewname::PALACE);
    settle();
    EXPECT_EQ(text("Goods_1001/Text_32"), "0") << "the stand-in keeps the day's purchases";
    // Two seconds before midnight the palace asks again when the day turns.
    const int64_t midnight = nextMidnight();
    // The clock is moved before the palace is reopened below, so that the view's wait for the
    // day's end is two seconds and not the rest of the day.
    command(fmt::format("clock {}", midnight - 2));
    tap("RichRankEntryView/Entry_3002");
    tap("RichRankEntryView/Entry_3003");
    view(_viewname::PALACE);
    settle();
    EXPECT_EQ(text("Goods_1001/Text_32"), "0");
    // Two seconds lead up to midnight and two more leave time for the request and its answer.
    // Nothing is tapped in between: the open view has to refresh by itself.
    run(4);
    EXPECT_EQ(text("Goods_1001/Text_32"), "1");

    // The open-server palace of the main hub sells at the full price and counts down on its own.
    tap("RichRankEntryView/Button_close");
    openEntry(1011);
    view(_viewname::OPENACTPALACE);
    look("ranking-open-palace");
    EXPECT_EQ(text("Goods_1001/Text_2"), "170");
    EXPECT_FALSE(node<Label>("OpenEvoPalaceView/Text_17_8").text().empty());
    tap("Goods_1001/Button_get");
    closeRewards();
    EXPECT_EQ(role().count(breakthroughStone), stones + 200);
    EXPECT_EQ(text("Goods_1001/Text_32"), "0");
    tap("Goods_1001/Button_get");
    EXPECT_EQ(takeToast(), tr("RICH_RANK_DESC33"));
    // The clock already stands just past `midnight`, so the next turn of the day lies one `day`
    // later; again the test stops two seconds short of it.
    command(fmt::format("clock {}", midnight + day - 2));
    openEntry(1012);
    openEntry(1011);
    view(_viewname::OPENACTPALACE);
    settle();
    EXPECT_EQ(text("Goods_1001/Text_32"), "0");
    run(4);
    EXPECT_EQ(text("Goods_1001/Text_32"), "1") << "the open-server palace's counts return with the day";
    // The row has its count back, yet the purchase now ends in the tips dialog: a count alone is
    // not enough to buy.
    command("money 2 100");
    tap("Goods_1001/Button_get");
    view(_viewname::TIPS);
}

// Checks the counter at its edges without a client. 99999 and above mean no limit and come back
// unchanged, 99998 is still a real count and drops to 99997, and 0 stays 0 and does not turn
// negative.
TEST(PalaceCounts, NoLimitIsNeverLoweredAndAnyOtherCountStopsAtZero) {
    struct Case {
        int count;
        int after;
    };
    for (const Case& test :
         {Case{5, 4}, Case{1, 0}, Case{0, 0}, Case{99998, 99997}, Case{99999, 99999}, Case{100000, 100000}}) {
        EXPECT_EQ(countAfterPurchase(test.count), test.after) << test.count;
    }
}

// Covers the rich rank and then the open-server praise rank with its list of yesterday. Unlike the
// level ranking, a place here takes one praise a day, so the praises have to be spread over the
// places.
TEST_F(Ranking, TheRichRankIsPraisedUntilNoPraiseIsLeftAndTheOpenServerRankShowsYesterday) {
    loginAs("veteran");
    openLimitedEntry(3001);
    view(_viewname::RICHRANK);
    look("ranking-rich-rank");
    EXPECT_EQ(text("item_6/Text_6_18"), tr("RICH_RANK_DESC40")) << "a place that nobody holds";
    // Only the ending is compared, as the figures before the multiplier depend on the holder. The
    // multiplier falls from 1 at the first place to 0.9 at the second.
    EXPECT_TRUE(text("item_1/Text_4_14").ends_with(") × 1"));
    EXPECT_TRUE(text("item_2/Text_4_14").ends_with(") × 0.9"));
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    // Five different places, then the first once more. The five accepted praises pay 10 diamonds
    // each, which makes 50; the repeat pays nothing and leaves the toast checked after the loop.
    for (const int place : {1, 2, 3, 4, 5, 1}) {
        tap(fmt::format("item_{}/Panel_14", place));
        settle();
        // A praise that is refused opens no reward view, so its button is tapped only if the view
        // is there.
        if (isOpen(_viewname::PACKGETITEM)) tap("GetItemView/Button_sure");
    }
    EXPECT_EQ(takeToast(), tr("RICH_RANK_DESC41")) << "a place is praised once a day";
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + 50);
    // Place 1 was tapped twice but shows one praise.
    EXPECT_EQ(text("item_1/Text_29"), "1");
    tap("RichRankView/Button_4");
    settle();
    tap("RichRankView/Button_4");
    const std::string wait = takeToast();
    // Either number is right: a second may or may not have passed between the two taps, so the
    // remaining wait reads 5 or 4.
    EXPECT_TRUE(wait == tr("RICH_RANK_DESC39", 5) || wait == tr("RICH_RANK_DESC39", 4)) << wait;
    // The rows after the sixth are never drawn, even one of a place that the screen shows.
    RichRankReply longer{.lastTime = 3600, .todayTime = 600, .todayZan = 1};
    for (int place = 1; place <= 6; ++place)
        longer.qmthList.push_back({.index = place, .roleName = fmt::format("holder {}", place)});
    // Repeats place 1 under another name. If the extra row were used, `item_1` would show
    // "seventh" in place of "holder 1".
    longer.qmthList.push_back({.index = 1, .roleName = "seventh"});
    edit([&](dev::Role& role) { role.push(longer); });
    settle();
    EXPECT_EQ(text("item_1/Text_9_4"), "holder 1");
    EXPECT_EQ(text("item_6/Text_6_18"), "holder 6");

    // A recharge ranks the player among the others, by its diamonds.
    command("pay 2500");
    // The rank is closed and opened again so that it asks for a list that includes the payment.
    tap("RichRankEntryView/Button_close");
    openLimitedEntry(3001);
    view(_viewname::RICHRANK);
    EXPECT_EQ(text("item_3/Text_9_4"), cache().Player->getName());
    // 2500 paid count as 25000 diamonds, ten for one.
    EXPECT_EQ(text("item_3/Text_10_6"), "充值25000钻");
    // Five places were held before. The player enters at the third and pushes the later holders
    // down by one, so the sixth is no longer empty.
    EXPECT_NE(text("item_6/Text_6_18"), tr("RICH_RANK_DESC40"));

    tap("RichRankEntryView/Button_close");
    openEntry(1012);
    view(_viewname::OPENACTPRAISE);
    look("ranking-open-praise");
    EXPECT_FALSE(text("ActivePraiseView/Text_17").empty());
    const int left = property(OPEN_ACT_PRAISE);
    tap("item_2/Panel_14");
    closeRewards();
    EXPECT_EQ(property(OPEN_ACT_PRAISE), left - 1);
    tap("ActivePraiseView/Button_1");
    view(_viewname::OPEN_YESTERDAY_RANK);
    look("ranking-yesterday");
    EXPECT_TRUE(find("Place_1/Panel_12/Image_medal"));
    auto& places = node<TableView>("YesterdayRankView/ListView");
    // Scrolls to the end first, since the table's last row has to be in view before it can be
    // looked up by path.
    places.setOffset(places.maxOffset());
    // The later places show their number in digits, where the first has a medal.
    EXPECT_EQ(text("Place_6/Panel_12/Digits_place"), "6");
    EXPECT_EQ(text("Place_6/Text_16"), "")
        << "nobody took the last place, which yesterday's list keeps empty";
    EXPECT_EQ(text("Place_6/Text_17"), "0");

    // Yesterday's rank closes by its own button onto the praise rank, and the city's tab leads out of the
    // hub.
    tap("YesterdayRankView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::OPEN_YESTERDAY_RANK));
    EXPECT_TRUE(find("ActivePraiseView"));
    tap("MainTopLayerView/Tab_1");
    EXPECT_FALSE(isOpen(_viewname::ACTIVITY));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

// Watches the countdown through its last seconds to the next day's settlement. It must show zero
// once, must not claim that the activity is over, and must then start again while the view stays
// open.
TEST_F(Ranking, TheRichRanksSettlementReachesNoughtSecondsAndAsksAgain) {
    loginAs("veteran");
    // Set before the view opens, so that the countdown starts three seconds from its end.
    command(fmt::format("clock {}", nextMidnight() - 3));
    openLimitedEntry(3001);
    view(_viewname::RICHRANK);
    // Built from two texts: the inner one writes a time of 0, and the outer one is the line around
    // it.
    const std::string nought = tr("RICH_RANK_DESC28", tr("RICH_RANK_DESC9", 0));
    bool reachedNought = false;
    // Steps of one second are needed because zero is shown only briefly; a single run of five
    // seconds would jump over it. Three steps lead up to midnight and two go beyond it.
    for (int second = 0; second < 5; ++second) {
        run(1);
        const std::string shown = text("RichRankView/Text_21");
        // Collected with `|=` because a later step already shows the new countdown and would
        // overwrite the result.
        reachedNought |= shown == nought;
        EXPECT_EQ(shown.find(tr("RICH_RANK_DESC37")), std::string::npos) << "the activity goes on: " << shown;
    }
    EXPECT_TRUE(reachedNought);
    EXPECT_NE(text("RichRankView/Text_21"), nought) << "the new day's settlement counts down afresh";
    EXPECT_TRUE(isOpen(_viewname::RICHRANK));
}

// Follows the hammers as a running balance: 100 paid give 20, one strike leaves 19, and ten
// strikes leave 9.
TEST_F(Ranking, HammersFromRechargeStrikeTheEggOnceAndTenTimes) {
    loginAs("veteran");
    command("pay 100");
    settle();
    openLimitedEntry(3002);
    view(_viewname::HITEGG);
    look("ranking-egg");
    EXPECT_FALSE(bottomBar().visible()) << "the bottom bar makes room";
    BaseView& egg = view(_viewname::HITEGG);
    // The two steps are checked on both sides of the limit: 1003 is marked and 1004 is not.
    EXPECT_TRUE(egg.child("Step_1003/Image_8").visible());
    EXPECT_FALSE(egg.child("Step_1004/Image_8").visible());
    EXPECT_EQ(text("HitEggView/Text_2"), tr("RICH_RANK_DESC18", 20));
    tap("HitEggView/Button_7_0");
    closeRewards();
    EXPECT_EQ(text("HitEggView/Text_2"), tr("RICH_RANK_DESC18", 19));
    // Has to come before the ten strikes, as the loop below expects the critical mark on all of
    // their prizes.
    command("egg critical");
    tap("HitEggView/Button_7");
    view(_viewname::PACKGETITEM);
    look("ranking-egg-prizes");
    int prizes = 0;
    for (Node* cell : node("GetItemView/Cells").children()) {
        // Cells without a mark node are passed over, so the count of 10 after the loop is what
        // keeps the check from succeeding on an empty list.
        if (Node* mark = cell->find("Image_crit")) {
            ++prizes;
            EXPECT_TRUE(mark->visible()) << "a critical prize is marked";
        }
    }
    EXPECT_EQ(prizes, 10);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(text("HitEggView/Text_2"), tr("RICH_RANK_DESC18", 9));

    // Changes the row while the hub stays open; the bar must return without the hub being closed.
    tap("RichRankEntryView/Entry_3001");
    EXPECT_TRUE(bottomBar().visible()) << "another row brings the bar back";
}

// Looks at the list as it is first opened, then replaces it by an awkward one, and ends with the
// progress text by itself.
TEST_F(Ranking, TheGuildCompetitionListsTheRankedGuildsWithTheirProgress) {
    loginAs("veteran");
    openEntry(1010);
    view(_viewname::CMPRANK);
    look("ranking-guild-competition");
    EXPECT_EQ(text("Rank_1/Text_1_2"), "100%") << "a guild past the last chapter";
    // The expected text comes from the same function that is checked against fixed values at the
    // end of this test.
    EXPECT_EQ(text("Rank_2/Text_1_2"), dungeonProgress(500504));
    EXPECT_TRUE(find("Rank_1/Panel_2/Image_medal"));
    // A rank that nobody holds leaves a gap; ranks past the table and repeats show nothing.
    const auto guild = [](int rank, std::string name) {
        return GuildCompetitionRow{.rank = rank, .gName = std::move(name), .gLevel = 12, .fbJindu = 500101};
    };
    // Ranks arrive out of order as 4, 1, 2, 2 and 11. The rows must be sorted by rank, the first
    // guild sent for rank 2 wins, rank 3 stays out, and rank 11 lies past the table.
    edit([&](dev::Role& role) {
        role.push(GuildCompetitionReply{.actGuildzbList = {guild(4, "四"), guild(1, "一"), guild(2, "二"),
                                                           guild(2, "重"), guild(11, "外")},
                                        .lastTime = 600});
    });
    settle();
    EXPECT_EQ(text("Rank_1/Text_10"), "一");
    EXPECT_EQ(text("Rank_2/Text_10"), "二");
    // Brings the row into view by its guild's name, so that `Rank_4` can be looked up next.
    row("GuildCmpRankView/ListView_item", "四");
    EXPECT_EQ(text("Rank_4/Text_10"), "四");
    EXPECT_FALSE(find("Rank_3"));
    EXPECT_FALSE(find("Rank_11"));
    EXPECT_EQ(text("Rank_4/Panel_2/Digits_place"), "4");
    const std::string chapter = conf().guild->getGuildChapter(5001)->title;
    // Stage 500104 belongs to chapter 5001: being at the fourth stage means three quarters done,
    // hence 75%, and the first stage reads 0%. Both 0 and a stage beyond the last chapter read
    // 100%, without a chapter title.
    for (const auto& [stage, shown] : {std::pair{500101, chapter + " 0%"},
                                       {500104, chapter + " 75%"},
                                       {0, std::string("100%")},
                                       {500701, std::string("100%")}})
        EXPECT_EQ(dungeonProgress(stage), shown) << stage;
}

}  // namespace
}  // namespace gb
