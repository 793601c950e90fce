#include "cache/activity.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/activity_ids.h"
#include "conf/shop/recharge.h"
#include "conf/text.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "features/activity/active_proxy.h"
#include "features/activity/active_view.h"
#include "features/activity/every_day_gift_view.h"
#include "features/activity/level_gift_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/start_server_view.h"
#include "features/activity/zhaocai_proxy.h"
#include "features/activity/zhaocai_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_view.h"
#include "features/draw/lucky_view.h"
#include "features/shop/shop_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/activity_journey.h"

namespace gb {
namespace {

using namespace property_index;

class Activities : public ActivityJourney {};

// Buys once, then ten at a time, and checks the same total in the shown count, the diamonds, the
// next price and the property. If the day began with 50 purchases left, the text goes to 49 and
// then to 39.
TEST_F(Activities, GoldIsBoughtOnceAndThenTenAtATime) {
    loginAs("veteran");
    tap("MainView/Button_task");
    tapInRow("TaskView/List", "招财", "Button_go");
    view(_viewname::ACTIVITYZHAOCAI);
    EXPECT_TRUE(node<Button>("MainTopLayerView/Tab_6").highlighted());
    EXPECT_TRUE(find("ActiveView/Entry_1015"));
    EXPECT_FALSE(find("ActiveView/Entry_1016")) << "off in the table, and the server leaves it so";
    const int left = cache().Zhaocai->getData().zCount;
    // One single purchase and a full batch of ten must both fit, with at least one left over. With
    // fewer, the batch could be cut short and the differences of 11 below would not hold.
    ASSERT_GT(left, 11);
    const int64_t diamonds = cache().Fortune->getZs();
    const int64_t gold = cache().Fortune->getJb();

    tap("ActiveZhaocaiView/Button_buy");
    settle();
    EXPECT_EQ(text("ActiveZhaocaiView/Text_count"), std::to_string(left - 1));
    // The first argument is how many purchases came before, the second how many are priced
    // together. Starting from 0 assumes that this account has bought nothing yet on the day of the
    // test.
    EXPECT_EQ(diamonds - cache().Fortune->getZs(), zhaocaiPrice(0, 1));
    EXPECT_GT(cache().Fortune->getJb(), gold);

    tap("ActiveZhaocaiView/CheckBox");
    tap("ActiveZhaocaiView/Button_buy");
    // The counts are already final after these 3 seconds, although the banners of a batch keep
    // coming for longer, as the banner test below measures.
    run(3);
    look("activity-gold-ten");
    EXPECT_EQ(text("ActiveZhaocaiView/Text_count"), std::to_string(left - 11));
    // Measured from before the first purchase, so it covers all eleven: the single one and the
    // ten.
    EXPECT_EQ(diamonds - cache().Fortune->getZs(), zhaocaiPrice(0, 11));
    // The price on the button is for the purchase that would come next, the twelfth, with eleven
    // before it.
    EXPECT_EQ(text("ActiveZhaocaiView/Text_price"), std::to_string(zhaocaiPrice(11, 1)));
    EXPECT_EQ(property(REAND_ZHAOCAI), left - 11);
}

/// Watches, frame by frame, the banners that gold purchases raise: when each came and went, where it stood,
/// and the first moment that the player could not see all of it.
class GoldBanners : public Activities {
protected:
    // What is known of one banner: the times of the first and the last frame that showed it, its
    // centre height at both, and the first reason why it was not fully visible. An empty reason
    // means that it was in full view throughout.
    struct Banner {
        Weak<Node> node;
        double from = 0, to = 0;
        float firstHeight = 0, lastHeight = 0;
        std::string text;
        std::string hidden;
    };

    // Runs after the base step, so the scene has already moved on for this frame when it is
    // inspected. The scene check covers frames in which the stage has none.
    void step(double seconds, double clockSeconds) override {
        Activities::step(seconds, clockSeconds);
        time_ += seconds;
        if (watching_ && stage().scene()) watch();
    }

    // Walks the shown nodes once a frame, recognises a banner by the start of its label's text,
    // and creates or updates its record. The hidden reason is written at most once per banner, and
    // the times and heights are updated in every frame.
    void watch() {
        const Rect window{{}, screenSize()};
        const std::vector<Node*> shown = shownNodes(*stage().scene());
        for (Node* node : shown) {
            const auto* label = dynamic_cast<const Label*>(node);
            if (!label || !label->text().starts_with(prefix())) continue;
            // The label is only the text. Its parent is the whole banner, whose bounds and paint
            // order decide whether the player can see it.
            Node& banner = *node->parent();
            const Rect bounds = banner.worldBounds();
            // Matched by node and not by text, because two purchases can bring the same gold and
            // would otherwise merge into one record.
            auto known = std::ranges::find_if(seen, [&](const Banner& b) { return b.node.get() == &banner; });
            if (known == seen.end())
                known =
                    seen.insert(seen.end(), {banner, time_, time_, bounds.center().y, 0, label->text(), ""});
            // Updated before the early exit below, so a banner that has been found hidden still
            // gets its true end time and final height.
            known->to = time_;
            known->lastHeight = bounds.center().y;
            if (!known->hidden.empty()) continue;
            // The corner opposite the origin. For an upright rectangle, having both corners inside
            // the window means that the whole of it is inside.
            const Vec2 farCorner{bounds.right(), bounds.top()};
            if (!window.contains(bounds.origin) || !window.contains(farCorner))
                known->hidden =
                    fmt::format("{:.2f} s after it came, it reaches out of the window to ({}, {})",
                                time_ - known->from, farCorner.x, farCorner.y);
            // Looks for a view that covers the banner. A view that contains the banner is its own
            // background and does not count, and neither does one that the banner is painted over.
            for (Node* other : shown) {
                if (known->hidden.empty() && dynamic_cast<BaseView*>(other) && !banner.isWithin(*other) &&
                    !paintedOver(banner, *other))
                    known->hidden = fmt::format("{:.2f} s after it came, {} covers it", time_ - known->from,
                                                other->path());
            }
        }
    }

    /// The banner's text before the gold.
    static std::string prefix() {
        // Formats the caption with 0 and cuts off that last character. This works only while the
        // caption ends with the number: a unit after it would leave the digit in the prefix and no
        // banner would match.
        std::string text = tr("ACTIVE_ZHAOCAI", 0);
        text.pop_back();
        return text;
    }

    // Off until the test is about to buy, so that nothing shown during login or while the hub
    // opens is recorded.
    bool watching_ = false;
    // In order of appearance. Records stay after their banners have gone, so the size is the
    // number of banners ever raised while watching.
    std::vector<Banner> seen;

private:
    // Seconds of frame time added up since the fixture began. Only differences of it are used, so
    // its start does not matter.
    double time_ = 0;
};

// Ten banners come 0.5 s apart and live 1.5 s, so the last one starts at 4.5 s and is gone at 6 s.
// The two runs add up to 6.2 s, just enough to see every one of them end.
TEST_F(GoldBanners, EveryPurchaseOfABatchRaisesItsBannerOverTheScreen) {
    constexpr int batch = 10;
    loginAs("veteran");
    openHub();
    view(_viewname::ACTIVITYZHAOCAI);
    const int64_t gold = cache().Fortune->getJb();
    tap("ActiveZhaocaiView/CheckBox");
    // Set before the tap, as the first banner's start is the zero point for the timing of the
    // others.
    watching_ = true;
    tap("ActiveZhaocaiView/Button_buy");
    run(1.2);
    look("activity-gold-banners");
    run(5);

    // Stops the test on a wrong count, because the loop reads the first record as its reference
    // and the sum of gold would mean nothing.
    ASSERT_EQ(seen.size(), size_t(batch)) << "one banner for each purchase";
    const float middle = screenSize().height / 2;
    int64_t shownGold = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Banner& banner = seen[i];
        EXPECT_EQ(banner.hidden, "") << i;
        // Banner 3, for example, must come 1.5 s after the first, give or take 0.05 s.
        EXPECT_NEAR(banner.from - seen[0].from, 0.5 * double(i), 0.05) << i;
        EXPECT_NEAR(banner.to - banner.from, 1.5, 0.1) << i << ": it rises for 1 s and stays 0.5 s";
        EXPECT_NEAR(banner.firstHeight, middle + 200, 12) << i << ": the shake of a critical one aside";
        EXPECT_NEAR(banner.lastHeight, middle + 300, 1) << i;
        // What follows the prefix is the bare amount, so it parses as a number. The amounts are
        // summed and compared with the real gain in gold.
        shownGold += std::stoll(banner.text.substr(prefix().size()));
    }
    EXPECT_EQ(shownGold, cache().Fortune->getJb() - gold) << "each banner tells the gold of its purchase";
}

// Three kinds of counter are tried: -1 gives a badge with no number, 3 gives a badge that reads 3,
// and 0 gives no badge at all, which the null pointer stands for.
TEST_F(Activities, AHubCounterBelowZeroIsAPlainDot) {
    loginAs("veteran");
    openHub();
    // A claim takes the counter one lower, past 0 if the server had already lowered it.
    for (const auto& [value, badge] :
         std::vector<std::pair<int, const char*>>{{-1, ""}, {3, "3"}, {0, nullptr}}) {
        cache().Player->_setMeiRiNumber(value);
        settle();
        Node* shown = find("ActiveView/Entry_1005/Badge");
        EXPECT_EQ(shown != nullptr, badge != nullptr) << value;
        // The text is read only when a badge exists and was expected. A mismatch has already been
        // reported by the comparison above.
        if (shown && badge) {
            EXPECT_EQ(text("ActiveView/Entry_1005/Badge"), badge) << value;
        }
    }
}

TEST_F(Activities, AnEmptyDayTellsOfTheCapThatTheVipLevelGives) {
    constexpr int goldPurchases = 40323;
    loginAs("novice");
    openHub();
    view(_viewname::ACTIVITYZHAOCAI);
    // A reference into the cache, not a copy: the checks and the buying loop further down rely on
    // seeing the values of each new answer through it.
    const ZhaocaiReply& state = cache().Zhaocai->getData();
    look("activity-gold-vip0");
    EXPECT_EQ(state.maxCount, 0) << "VIP 0 buys no gold, as the table says";
    EXPECT_EQ(text("ActiveZhaocaiView/Text_count"), "0");
    // A recharge to VIP 1 would raise nothing the stand-in did not already give.
    const auto expectTheCap = [&] {
        // Presses buy with nothing left and expects the tip about the cap, not the offer for
        // missing diamonds. It closes the tip again, so it can be used at VIP 0 and once more
        // after a day's purchases are spent.
        tap("ActiveZhaocaiView/Button_buy");
        view(_viewname::TIPS);
        EXPECT_TRUE(shows(tr("ACTIVE_DEC1")));
        EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW));
        tap("TestTipsView/Button_sure");
    };
    expectTheCap();

    for (const int vip : {10, 1}) {
        command(fmt::format("vip {}", vip));
        mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
        // Asks for the state again, so that the cap in the cache is the one for the new VIP level.
        // The loop ends on VIP 1, whose cap the purchases below then use up.
        proxy().zhaocai->sendMessage();
        settle();
        EXPECT_EQ(state.maxCount, conf().Recharge->getVipLimit(vip, goldPurchases)) << vip;
    }
    // Buys until the day is empty. Diamonds are topped up each time so that money never stops it,
    // and the box is ticked again if a purchase has cleared it. It ends only because each purchase
    // lowers the count.
    while (state.zCount > 0) {
        command("money 2 100000");
        if (!node<CheckBox>("ActiveZhaocaiView/CheckBox").selected()) tap("ActiveZhaocaiView/CheckBox");
        tap("ActiveZhaocaiView/Button_buy");
        settle();
    }
    EXPECT_FALSE(node<CheckBox>("ActiveZhaocaiView/CheckBox").enabled());
    expectTheCap();
}

// Pays for a card in the shop, comes back and claims it. The claim property is 1 between payment
// and claim and 0 afterwards, and the same button changes its caption with it.
TEST_F(Activities, AMonthCardIsBoughtByRechargeAndClaimedOnce) {
    loginAs("veteran");
    openHub();
    openEntry(1013);
    view(_viewname::ACTIVEMONTH);
    look("activity-month-cards");
    tap("active_month/Button_2");
    view(_viewname::SHOP);
    tap("Tier_30/Button_pay");
    settle();
    EXPECT_EQ(property(READND_MONTH_SHOW), 1);
    tap("ShopView/Button_close");

    // The payment led away to the shop, so the card page is opened anew from the hub and must show
    // the claim caption from the fresh state.
    openHub();
    openEntry(1013);
    view(_viewname::ACTIVEMONTH);
    EXPECT_EQ(text("active_month/Button_2"), tr("DUI_DEC_80"));
    const int64_t diamonds = cache().Fortune->getZs();
    tap("active_month/Button_2");
    settle();
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 100);
    EXPECT_EQ(text("active_month/Button_2"), tr("DUI_DEC_79"));
    EXPECT_EQ(text("active_month/Text_3_1"), tr("DUI_DEC_75", 29));
    EXPECT_EQ(property(READND_MONTH_SHOW), 0);
}

TEST_F(Activities, TheDailyGiftAndALevelGiftReachTheBag) {
    loginAs("veteran");
    openHub();
    openEntry(1015);
    view(_viewname::EVERYDAYGIFT);
    look("activity-daily-gift");
    EXPECT_FALSE(isOpen(_viewname::ACTIVITYZHAOCAI)) << "the entry closes the screen before it";
    constexpr int firstDayBag = 221023167, adventurersChest = 221023006;
    // Counted before the claim, as the account may hold some already; the check afterwards is for
    // exactly one more.
    const int bags = role().count(firstDayBag);
    tap("EveryDayGiftView/Day_1/Button_claim");
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(property(READND_TTHL_REDP), 0);
    tap("GetItemView/Button_sure");
    EXPECT_TRUE(node("EveryDayGiftView/Day_1/Image_claimed").visible());
    EXPECT_EQ(role().count(firstDayBag), bags + 1);

    openEntry(1003);
    view(_viewname::LEVELBIGIFT);
    look("activity-level-gift");
    const int claimable = property(REAND_DENGJIJL);
    // At least one milestone must be open to claim, otherwise the tap below would have nothing to
    // lower.
    ASSERT_GT(claimable, 0);
    const int chests = role().count(adventurersChest);
    tap("LevelBigGiftView/Level_16/Button_claim");
    closeRewards();
    EXPECT_EQ(property(REAND_DENGJIJL), claimable - 1);
    EXPECT_EQ(role().count(adventurersChest), chests + 1);
    EXPECT_FALSE(find("LevelBigGiftView/Level_16")) << "a claimed milestone goes to the end";
    EXPECT_TRUE(find("LevelBigGiftView/Level_20"));
}

// Holds the claim's answer back, leaves the page, then lets the answer through: the chest must
// arrive and the page must open by itself. The second half does the same with a plain request for
// the page's state.
TEST_F(Activities, ALevelGiftAnswerOpensItsPageWhenThePlayerHasLeftIt) {
    constexpr int adventurersChest = 221023006;
    loginAs("veteran");
    openHub();
    openEntry(1003);
    view(_viewname::LEVELBIGIFT);
    const int chests = role().count(adventurersChest);
    command("stall 116042");
    tap("LevelBigGiftView/Level_16/Button_claim");
    tap("MainTopLayerView/Tab_1");
    // Without this, a page that had never closed would satisfy the check that the answer opened
    // it.
    ASSERT_FALSE(isOpen(_viewname::LEVELBIGIFT));
    command("resume");
    view(_viewname::LEVELBIGIFT);
    look("activity-level-gift-reopened");
    EXPECT_EQ(role().count(adventurersChest), chests + 1);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "the page opened empty: no row to show the bundle of";
    EXPECT_FALSE(find("LevelBigGiftView/Level_16"))
        << "its own state request lists the claimed milestone last";
    EXPECT_TRUE(find("LevelBigGiftView/Level_20"));

    // Over the city, which another tab takes away.
    tap("MainTopLayerView/Tab_2");
    ASSERT_FALSE(isOpen(_viewname::LEVELBIGIFT));
    proxy().LevelGift->reqGiftInfo();
    view(_viewname::LEVELBIGIFT);
    EXPECT_TRUE(find("LevelBigGiftView/Level_20")) << "the state answer opened the page and filled it";
}

// Follows the hub's ways in and out: entries switch the page inside it, while the city tab, the
// card's own button and the loss of its property each close it.
TEST_F(Activities, TheLimitedHubCountsDownTheMonthCardOfferAndShowsTheNotices) {
    loginAs("veteran");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    tap("RichRankEntryView/Entry_3008");
    view(_viewname::ACT2MONTHCARD);
    const std::string before = text("RichRankEntryView/Text_time");
    // Longer than one second, so the countdown must have changed its text at least once.
    run(2);
    EXPECT_NE(text("RichRankEntryView/Text_time"), before);
    look("activity-limited-month-card");

    tap("RichRankEntryView/Entry_3013");
    view(_viewname::ACTIVITYTIME);
    look("activity-notices");
    for (int notice = 1001; notice <= 1004; ++notice) EXPECT_TRUE(find(fmt::format("Notice_{}", notice)));
    EXPECT_EQ(text("RichRankEntryView/Text_title"), tr("ACT2_LIMIT_DESC4"));

    // No tab owns the hub: the city's tab leads out of it.
    tap("MainTopLayerView/Tab_1");
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);

    tap("RichRankEntryView/Entry_3008");
    view(_viewname::ACT2MONTHCARD);
    tap("Act2MonthCardView/Button_2");
    view(_viewname::ACTIVEMONTH);
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));

    tap("MainTopLayerView/Tab_1");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    // Taken away while the hub is open. The hub must close by itself and leave the city view in
    // place.
    command("property 40724 0");
    settle();
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

TEST_F(Activities, AClosedDailySingleRechargeTakesItsButtonAway) {
    loginAs("veteran");
    command("activity 3017 close");
    command("property 40760 1");
    // Makes sure that the property has reached the client before the tap, as the refusal is to be
    // tested in just this state.
    ASSERT_EQ(property(EVERY_SINGLE_OFF), 1);
    tap("MainView/Every");
    settle();
    EXPECT_EQ(takeToast(), "该活动已关闭");
    EXPECT_TRUE(isOpen(_viewname::MAIN));
    // Fetched through its parent, because the button still exists and is merely invisible.
    EXPECT_FALSE(mgr().ViewMgr->get(_viewname::MAIN)->child("Every").visible());
}

TEST_F(Activities, ASwitchOfATypeThatNoBranchTakesOpensNothingAndSaysSoInTheLog) {
    loginAs("veteran");
    // Casts a number that no branch handles into the enum, to show that such a switch ends in one
    // logged error and leaves the city view as it was.
    proxy().Active->reqSwitchState(activity_id::everySingle, SwitchType{4});
    settle();
    const std::vector<std::string> errors = logs.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("type 4"), std::string::npos) << errors[0];
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

// Claims two tasks and follows the counter down from its starting value by one each time. A later
// day answers with a toast, and a task that is not done yet leads to its screen in place of a
// reward.
TEST_F(Activities, NewbieTasksAreClaimedByDayAndLaterDaysWait) {
    loginAs("veteran");
    command("newbie 2");
    settle();
    const int waiting = property(NEWBIE_RED);
    ASSERT_GT(waiting, 0);
    tap("MainView/startServer1");
    view(_viewname::STARTSERVERVIEW);
    look("activity-newbie");
    // The countdown is there at once, not only after the first second.
    EXPECT_TRUE(text("StartServerView/Text_time").ends_with("秒"));
    // The refused tap must not change the page: the next step taps a task without choosing a day
    // again.
    tap("StartServerView/Day_5");
    EXPECT_EQ(takeToast(), tr("START_SERVER_DESC10"));
    tap("StartServerView/Task_10203/Button_go");
    closeRewards();
    EXPECT_EQ(property(NEWBIE_RED), waiting - 1);
    EXPECT_EQ(text("StartServerView/Task_10203/Button_go"), tr("START_SERVER_DESC8"));

    tap("StartServerView/Day_1");
    tap("StartServerView/Task_10201/Button_go");
    closeRewards();
    EXPECT_EQ(property(NEWBIE_RED), waiting - 2);

    tap("StartServerView/Day_2");
    tap("StartServerView/Task_10401/Button_go");
    view(_viewname::LUCKYDRAW);
    EXPECT_FALSE(isOpen(_viewname::STARTSERVERVIEW));
}

// Logs in a second time with the state answer held back. Zeros must show then, as the numbers of
// the first session would otherwise look valid before the server has spoken.
TEST_F(Activities, AfterLoggingInAgainTheGoldPurchaseWaitsForTheServer) {
    loginAs("veteran");
    openHub();
    view(_viewname::ACTIVITYZHAOCAI);
    command("stall 116011");
    loginAs("veteran");
    openHub();
    view(_viewname::ACTIVITYZHAOCAI);
    EXPECT_EQ(text("ActiveZhaocaiView/Text_count"), "0");
    EXPECT_EQ(text("ActiveZhaocaiView/Text_max"), "/0");
    command("resume");
}

}  // namespace
}  // namespace gb
