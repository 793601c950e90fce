/*
 * Walks through the three tabs of the event page (claimable tiers, the sign-in, the prize wheel)
 * and checks them against the role on the dev server. The tests start from the city, where
 * openPage() taps the activity button; items and activity states are set by command before the
 * page is opened. Rewards come in a popup that closeRewards() must dismiss before the page is used
 * again. Because the walk and the spin take time, run() has to outlast them before their rewards
 * can be closed.
 */
#include "cache/pack.h"
#include "cache/player.h"
#include "features/bag/get_item_view.h"
#include "features/bag/pack_view.h"
#include "features/city/main_view.h"
#include "features/double_eleven/active_11_main_view.h"
#include "frame/dialogs/noenought_view.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

using namespace property_index;

// The four items a draw needs together. The tests give equal amounts of them, so checks on the
// first or last one can stand for the set.
constexpr int drawItems[] = {221015021, 221015022, 221015023, 221015024};

class DoubleEleven : public Journey {
protected:
    void openPage() {
        tap("MainView/Button_activity");
        view(_viewname::DOUBLE);
    }
    // Asks for the popup's view before tapping its button, so a reward that did not appear is
    // noticed here.
    void closeRewards() {
        view(_viewname::PACKGETITEM);
        tap("GetItemView/Button_sure");
    }
    // Compares node addresses, so it tells whether this very control can be touched, which its
    // mere presence on the page does not show.
    bool reaches(std::string_view path) {
        const std::vector<Node*> reachable = controlsInReach();
        return std::ranges::find(reachable, &node(path)) != reachable.end();
    }
};

TEST_F(DoubleEleven, ATierIsClaimedOnceAndMovesAmongTheClaimed) {
    loginAs("veteran");
    command("pay 60");
    settle();
    // The counter adds up what is waiting to be claimed; claiming one tier below takes it from 4
    // to 3.
    EXPECT_EQ(int(cache().Player->getProperty(REAND_11_REAND)), 3 + 1) << "three tiers and today's sign-in";
    openPage();
    look("double-eleven-tiers");
    EXPECT_EQ(text("Active_11MianView/Text_1_0_1"), tr("HSUI_DESC7", 60));
    // Goes up from the tier to its parent's first child, so the order in the list is tested and
    // not just the tier's presence.
    EXPECT_EQ(node("Active_11MianView/ListView_6").find("Tier_1001")->parent()->children().front()->name(),
              "Tier_1001")
        << "claimable tiers come first, by id";
    EXPECT_FALSE(node<Button>("Tier_1004/Button_2").touchable());
    const int64_t gold = role().count(221051001);
    tap("Tier_1001/Button_2");
    closeRewards();
    EXPECT_EQ(role().count(221051001), gold + 80000);
    EXPECT_EQ(text("Tier_1001/Text_40_0_0_0"), "0");
    EXPECT_EQ(node("Tier_1001").parent()->children().back()->name(), "Tier_1001") << "claimed ones go last";
    EXPECT_EQ(int(cache().Player->getProperty(REAND_11_REAND)), 3);
}

TEST_F(DoubleEleven, TheSignInWalksOntoThePrizeWonAndTheWheelBlocksTouchesWhileItTurns) {
    loginAs("veteran");
    for (const int item : drawItems) command(fmt::format("give {} 2", item));
    const int held = role().count(drawItems[0]);
    openPage();
    tap("Active_11MianView/Tab_2");
    look("double-eleven-sign-in");
    tap("active_sign/Button_13");
    run(1);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "the walk takes 3.25 s";
    // One second and three more make four, which is past the end of the 3.25 s walk.
    run(3);
    closeRewards();
    EXPECT_FALSE(node<Button>("active_sign/Button_13").touchable());
    int done = 0;
    // Each visible mark adds one, so exactly one of the seven days may be done.
    for (int slot = 1; slot <= 7; ++slot)
        done += node("active_sign").child(fmt::format("img_{}/Image_done", slot)).visible();
    EXPECT_EQ(done, 1);

    tap("Active_11MianView/Tab_3");
    look("double-eleven-wheel");
    EXPECT_EQ(text("active_chou/Text_1_1"), fmt::format("/{}", held));
    tap("active_chou/Button_2_0");
    run(1);
    // The page stays open under the layer; reach is tested because an open page alone would not
    // show that touches are blocked.
    EXPECT_FALSE(reaches("Active_11MianView/Button_close")) << "the spin's layer covers the page";
    const Node& wheel = node("active_chou/Image_69");
    EXPECT_NE(wheel.rotation(), 0);
    // Six prizes stand 60 degrees apart, so slot 1 is at 0, slot 4 at 180 and slot 6 at 300.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(node(fmt::format("active_chou/Button_1_{}", slot)).rotation(), 60.0f * float(slot - 1))
            << "each prize turns with its wedge, facing outwards";
    run(5);
    closeRewards();
    EXPECT_TRUE(reaches("Active_11MianView/Button_close"));
    // A single draw uses one of an item. The label and the stock of another item of the set both
    // show it.
    EXPECT_EQ(text("active_chou/Text_1_1"), fmt::format("/{}", held - 1));
    EXPECT_EQ(role().count(drawItems[3]), held - 1);

    // Takes what is left of one item while the others remain, which is enough to refuse the draw.
    command(fmt::format("take {} {}", drawItems[2], held - 1));
    tap("active_chou/Button_2_0");
    EXPECT_EQ(takeToast(), tr("DOUBLE_DEC13"));
    EXPECT_FALSE(node<CheckBox>("active_chou/CheckBox_2").enabled()) << "no ten draws without every item";
}

// Tells two boxes apart: the one on the wheel turns ten draws on, the one in the notice silences
// the notice for the day.
TEST_F(DoubleEleven, TheTenDrawNoticeLeavesTenDrawsOnAndComesBackUntilItsOwnBoxIsTicked) {
    loginAs("veteran");
    // Twelve of each item cover the ten draws made here.
    for (const int item : drawItems) command(fmt::format("give {} 12", item));
    const int held = role().count(drawItems[0]);
    openPage();
    tap("Active_11MianView/Tab_3");
    const auto& tenDraws = node<CheckBox>("active_chou/CheckBox_2");
    tap("active_chou/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
    EXPECT_TRUE(shows(tr("DOUBLE_DEC23", 10)));
    EXPECT_EQ(text("Noenoughtview/Button_close"), tr("CLOSE")) << "it closes the notice, it cancels nothing";
    look("double-eleven-ten-draws");
    tap("Noenoughtview/Button_close");
    EXPECT_TRUE(tenDraws.selected()) << "closed, ten draws stay on";
    tap("active_chou/CheckBox_2");
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW)) << "unticking says nothing";

    tap("active_chou/CheckBox_2");
    EXPECT_TRUE(isOpen(_viewname::NOENOUGHTVIEW)) << "closed without its own box, it comes back";
    tap("Noenoughtview/Button_sure");
    EXPECT_TRUE(tenDraws.selected());
    EXPECT_EQ(role().count(drawItems[0]), held) << "the notice draws nothing";
    tap("active_chou/Button_2_0");
    run(6);
    closeRewards();
    EXPECT_EQ(role().count(drawItems[0]), held - 10);

    // The first tap unticks the box and the second ticks it again, which is what brings the notice
    // up.
    tap("active_chou/CheckBox_2");
    tap("active_chou/CheckBox_2");
    EXPECT_TRUE(isOpen(_viewname::NOENOUGHTVIEW)) << "confirmed without its own box, it comes back";
    tap("Noenoughtview/Button_sure");
    // Leaving the tab and coming back gives a new panel, so the reference to the old check box is
    // not used from here on.
    tap("Active_11MianView/Tab_1");
    tap("Active_11MianView/Tab_3");
    tap("active_chou/CheckBox_2");
    EXPECT_TRUE(isOpen(_viewname::NOENOUGHTVIEW)) << "and on a new panel the same day";
    tap("Noenoughtview/CheckBox");
    tap("Noenoughtview/Button_sure");
    tap("active_chou/CheckBox_2");
    tap("active_chou/CheckBox_2");
    settle();
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW)) << "confirmed with it, not again today";
}

// Lets the activity run out in the middle of a spin, when the layer that blocks touches is still
// up.
TEST_F(DoubleEleven, ThePageThatEndsDuringASpinTakesItsLayerAlong) {
    loginAs("veteran");
    // One of each item is enough for the single draw this test starts.
    for (const int item : drawItems) command(fmt::format("give {} 1", item));
    command("activity 2001 close");
    // Leaves the activity so little time that it ends within the run(5) after the spin has begun.
    command("activity 2003 open 3");
    // Logs out and in again so that the client starts afresh with the changed activities.
    quit();
    loginAs("veteran");
    openPage();
    EXPECT_TRUE(find("Active_11MianView/Tab_2")) << "with 2001 closed the page opens on the sign-in";
    EXPECT_FALSE(find("Active_11MianView/Tab_1"));
    EXPECT_TRUE(find("active_sign"));
    tap("Active_11MianView/Tab_3");
    tap("active_chou/Button_2_0");
    run(5);
    view(_viewname::MAIN);
    EXPECT_FALSE(isOpen(_viewname::DOUBLE));
    // The layer has to go with the page, or it would go on swallowing the touches meant for the
    // city.
    EXPECT_FALSE(find("SpinShield"));
    tap("MainView/Button_bag");
    EXPECT_TRUE(isOpen(_viewname::PACK)) << "touches reach the city again";
}

}  // namespace
}  // namespace gb
