/*
 * Plays the hatching activity: an egg is started, counts down, and is collected for a prize that a
 * recharge doubles. The first egg is free, while eggs 2 to 4 each use up an item, so the tests
 * that start eggs empty the veteran's stock first and hand items out when needed. Waiting is
 * replaced by moving the clock, after which the page is opened again so that it asks the server
 * for the new state. Prizes are checked both in the result window and in the role's balance.
 */
#include "conf/format.h"
#include "conf/text.h"
#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/activity/active_view.h"
#include "features/common/guize_view.h"
#include "features/hatch/hatch_views.h"
#include "features/shop/shop_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

// The first of three consecutive item ids, 221015028 to 221015030, one for each of the eggs 2 to
// 4.
constexpr int middleOrder = 221015028;

class Hatching : public Journey {
protected:
    /// Opens the eggs from the main hub, or opens them again to ask the server.
    void openEggs() {
        if (!isOpen(_viewname::ACTIVITY)) tap("MainTopLayerView/Tab_6");
        view(_viewname::ACTIVITY);
        // With the eggs already on show, another entry is tapped first, so that coming back opens
        // the page anew.
        if (isOpen(_viewname::ACTIVITYHATCH)) tap("ActiveView/Entry_1015");
        tap("ActiveView/Entry_1020");
        view(_viewname::ACTIVITYHATCH);
    }
    // The first egg's node has no number: egg 1 is Image_10, egg 3 is Image_10_3.
    void openEgg(int eggId) {
        tap(eggId == 1 ? "HatchView/Image_10" : fmt::format("HatchView/Image_10_{}", eggId));
        view(_viewname::ACTIVITYHATCHSTART);
    }
    /// The veteran holds the items that start eggs 2 to 4: these tests give them one at a time.
    void takeOrders() {
        // Items the veteran doesn't hold are skipped, so no command is sent to take 0.
        for (int order = middleOrder; order < middleOrder + 3; ++order)
            if (const int held = role().count(order)) command(fmt::format("take {} {}", order, held));
    }
    bool shown(std::string_view path) { return find(path) != nullptr; }
    int64_t balance(dev::Currency currency) { return role().balance(currency); }
};

TEST_F(Hatching, TheFreeEggHatchesIsCollectedAndThenAPaidEggIsDoubledByARecharge) {
    loginAs("veteran");
    takeOrders();
    openEggs();
    look("hatch-eggs");
    EXPECT_EQ(text("Image_10/Text_1_2"), tr("ACT_HATCH_DESC2"));
    EXPECT_TRUE(shown("Image_10/Glow")) << "the free egg can always start";
    EXPECT_TRUE(shown("Image_10/Text_1_1"));
    EXPECT_FALSE(shown("Image_10_3/Text_1_2")) << "no item, no tip";
    EXPECT_EQ(text("Image_10_3/Text_1_0"), "X0");

    openEgg(1);
    look("hatch-egg");
    EXPECT_FALSE(shown("HatchStartView/Text_9")) << "the free egg costs nothing";
    EXPECT_EQ(text("Panel_1_1/Text_2"), "5000-1.5" + tr("ACT_HATCH_DESC7"));
    EXPECT_EQ(text("Panel_1_2/Text_2"), "100-150");
    tap("HatchStartView/Button_start");
    settle();
    EXPECT_FALSE(isOpen(_viewname::ACTIVITYHATCHSTART));
    EXPECT_TRUE(shown("Image_10/LoadingBar_1"));
    EXPECT_FALSE(shown("Image_10/Glow"));
    run(2);
    look("hatch-hatching");
    // The egg takes an hour: 3600 seconds less the 2 just run leaves 3598, still about 99.9
    // percent on the bar.
    EXPECT_EQ(text("Image_10/Text_1"), G_getTimeStr(3598));
    EXPECT_EQ(node<ProgressBar>("Image_10/LoadingBar_1").percent(), 100);

    openEgg(3);
    EXPECT_FALSE(shown("HatchStartView/Button_start")) << "another egg waits";
    tap("Image_2/Button_close");

    command("clock +3600");
    openEggs();
    EXPECT_EQ(text("Image_10/Text_1_2"), tr("ACT_HATCH_DESC1"));
    EXPECT_FALSE(shown("Image_10/LoadingBar_1"));
    openEgg(1);
    EXPECT_EQ(text("HatchStartView/Button_start"), tr("ACT_HATCH_DESC4"));
    // Has to come before the collecting tap, because the checks below expect an exact prize of
    // 15000 gold.
    command("lottery egg 1");
    const int64_t before = balance(dev::Currency::gold);
    tap("HatchStartView/Button_start");
    view(_viewname::ACTIVITYHATCHAWARD);
    look("hatch-result");
    EXPECT_FALSE(isOpen(_viewname::ACTIVITYHATCHSTART));
    EXPECT_EQ(balance(dev::Currency::gold), before + 15000);
    EXPECT_EQ(text("Grid_first/Panel_2_1/Text_4"), "金币X15000");
    EXPECT_TRUE(node("Grid_second/Panel_2_1/Image_3_2").grey()) << "no recharge today";
    tap("HatchResultView/Button_sure");
    settle();
    EXPECT_EQ(text("Image_10/Text_1_2"), tr("ACT_HATCH_DESC2")) << "the row is idle again";

    command(fmt::format("give {} 1", middleOrder));
    // The recharge comes before the collecting, so this time the second grid isn't grey and its
    // share is paid as well.
    command("pay 6");
    openEggs();
    EXPECT_EQ(text("Image_10_2/Text_1_0"), "X1");
    EXPECT_TRUE(shown("Image_10_2/Glow"));
    openEgg(2);
    EXPECT_TRUE(shown("HatchStartView/Text_9"));
    tap("HatchStartView/Button_start");
    settle();
    EXPECT_EQ(text("Image_10_2/Text_1_0"), "X0") << "the item is used";
    command("clock +7200");
    openEggs();
    openEgg(2);
    const int64_t gold = balance(dev::Currency::gold);
    tap("HatchStartView/Button_start");
    view(_viewname::ACTIVITYHATCHAWARD);
    look("hatch-result-doubled");
    EXPECT_FALSE(node("Grid_second/Panel_2_1/Image_3_2").grey());
    const std::string paid = text("Grid_first/Panel_2_1/Text_4");
    // The label gives the single prize after its 'X', and the balance must grow by twice that:
    // "金币X6000" would mean 12000 gold.
    EXPECT_EQ(balance(dev::Currency::gold) - gold, 2 * std::stoll(paid.substr(paid.find('X') + 1)));
    tap("HatchResultView/Button_sure");
}

TEST_F(Hatching, TheDialogTurnsToCollectWhenItsCountEndsAndAnEggWithoutItsItemAsks) {
    loginAs("veteran");
    takeOrders();
    openEggs();
    // With the items taken away, the start button opens a question instead of starting the egg.
    // The egg's own window stays open beneath it and is closed separately.
    openEgg(4);
    tap("HatchStartView/Button_start");
    view(_viewname::TIPS);
    EXPECT_EQ(text("TestTipsView/Text_body"), tr("ACT_HATCH_DESC5"));
    tap("TestTipsView/Button_sure");
    tap("Image_2/Button_close");

    openEgg(1);
    tap("HatchStartView/Button_start");
    settle();
    // Leaves 10 of the 3600 seconds, so the 11 seconds run below carry the open dialog past the
    // end of its count.
    command("clock +3590");
    openEggs();
    openEgg(1);
    EXPECT_EQ(text("HatchStartView/Button_start"), tr("ACT_HATCH_DESC3"));
    // Until the count ends, the button is dimmed and carries the waiting text.
    EXPECT_FALSE(node<Button>("HatchStartView/Button_start").bright());
    run(11);
    EXPECT_EQ(text("HatchStartView/Button_start"), tr("ACT_HATCH_DESC4"));
    tap("Image_2/Button_close");
    // The page isn't opened again here, so the row must have refreshed itself behind the dialog.
    EXPECT_EQ(text("Image_10/Text_1_2"), tr("ACT_HATCH_DESC1")) << "the row asked again at its end";
}

TEST_F(Hatching, TheRulesExplainTheEggsAndTheRechargeButtonOpensTheRechargePageWithItsSound) {
    loginAs("veteran");
    openEggs();
    tap("HatchView/Button_rule");
    view(_viewname::GUIZE);
    look("hatch-rules");
    tap("GuizeView/Button_close");

    const Owner listener;
    std::vector<std::string> heard;
    // Connected before the tap, or the cue that plays as the page opens would be missed.
    audio().started.connect(&listener, [&](const std::string& path) { heard.push_back(path); });
    tap("HatchView/Image_7");
    view(_viewname::SHOP);
    EXPECT_TRUE(node<Button>(fmt::format("ShopView/Tab_{}", int(ShopView::rechargePage))).highlighted());
    EXPECT_FALSE(isOpen(_viewname::ACTIVITYHATCH));
    // Looks for the cue among all the sounds heard, since the tap may bring others.
    EXPECT_TRUE(std::ranges::count(heard, "res/audio/view_chongzhi.wav")) << "the recharge page's cue";
}

}  // namespace
}  // namespace gb
