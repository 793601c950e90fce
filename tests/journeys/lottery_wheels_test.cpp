/*
 * These journeys play three lotteries reached through one hub: a wheel of six slots, a pot with a
 * needle and a red packet with three reels. A command to the development server fixes the next
 * result or failure, a tap draws, the clock runs for the animation, and the test then compares the
 * resting angle or digits, the pop-up and the server's counts. The reward pop-up is closed before
 * the next draw. Other tests cut an animation short, end an activity while its screen is open, or
 * withhold its state.
 */
#include <cmath>

#include "cache/preferences.h"
#include "conf/item.h"
#include "engine/text/label.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/bag/pack_view.h"
#include "features/city/main_view.h"
#include "features/lottery_wheels/act2_lucky_view.h"
#include "features/lottery_wheels/active_new_red.h"
#include "features/lottery_wheels/cornucopia_view.h"
#include "frame/dialogs/noenought_view.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

// A draw on the wheel takes one of each of these four, so giving them in equal numbers keeps their
// counts equal.
constexpr int tools[] = {221015021, 221015022, 221015023, 221015024};
// Diamonds are counted as an item too: what "money 2" sets is what the role's count of this id
// gives.
constexpr int diamonds = 221051002;

// Holds the way into the hub and the measurements of wheel and reels that the tests below share.
class LotteryWheels : public Journey {
protected:
    void openEntry(int id) {
        // The hub is opened only when it is not up yet, so a test can call this again to switch
        // entries, or to leave one and come back to it afresh.
        if (!isOpen(_viewname::RANKENTY)) {
            tap("MainView/haoLiBtn");
            view(_viewname::RANKENTY);
        }
        tap(fmt::format("RichRankEntryView/Entry_{}", id));
        settle();
    }
    /// The pop-up's items, as "namexamount".
    std::string prizes() {
        view(_viewname::PACKGETITEM);
        return text("GetItemView/Cells");
    }
    void closeRewards() {
        view(_viewname::PACKGETITEM);
        tap("GetItemView/Button_sure");
    }
    bool reaches(std::string_view path) {
        const std::vector<Node*> reachable = controlsInReach();
        // Compared by address: the very node at the path must be among those that a touch gets to,
        // so one that lies under a layer does not count.
        return std::ranges::find(reachable, &node(path)) != reachable.end();
    }
    // Takes off the whole turns that a spin adds: 2400 degrees become 240.
    static float turn(const Node& node) { return std::fmod(node.rotation(), 360.0f); }
    /// Slot i stands 60 × (i − 1) degrees on from slot 1 on the wheel, its caption towards the rim.
    void expectPrizesFaceOutwards(std::string_view when) {
        // The rotation is the slot's own, relative to the wheel, so the same figures hold before,
        // during and after a spin; slot 3 stands at 120.
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(node(fmt::format("Act2LuckyView/Button_1_{}", slot)).rotation(),
                      60.0f * float(slot - 1))
                << "slot " << slot << " " << when;
    }
    /// Every caption's characters, outline and all, lie clear of the rim, which the wheel's picture draws
    /// 206 of 460 from the hub.
    void expectCaptionsInsideTheRim() {
        constexpr float clearance = 8;
        const Node& wheel = node("Act2LuckyView/Image_69_133");
        const Vec2 hub = wheel.size().center();
        // Scaled from the wheel's size: at a width of 460 the rim is 206 from the hub, and a
        // corner must stay within 198.
        const float rim = wheel.size().width * 206 / 460;
        for (int slot = 1; slot <= 6; ++slot) {
            const auto& caption =
                node<Label>(fmt::format("Act2LuckyView/Button_1_{}/Cell/Text_caption", slot));
            // An empty caption would pass the measurements below without showing anything.
            ASSERT_FALSE(caption.text().empty());
            EXPECT_FALSE(caption.overflows()) << "the caption of slot " << slot;
            const float outline = caption.style().outline;
            const Rect box = caption.textBox();
            // The farthest point of a rectangle from the hub is one of its corners, so these four
            // settle it for the whole box, widened by the outline.
            for (const Vec2 corner : {Vec2{box.left() - outline, box.bottom() - outline},
                                      Vec2{box.right() + outline, box.bottom() - outline},
                                      Vec2{box.left() - outline, box.top() + outline},
                                      Vec2{box.right() + outline, box.top() + outline}}) {
                // Measured in the wheel's own coordinates, so its rotation and scale on the screen
                // do not matter.
                const Vec2 fromHub = wheel.toLocal(caption.toWorld(corner)) - hub;
                EXPECT_LT(std::hypot(fromHub.x, fromHub.y), rim - clearance)
                    << "the caption of slot " << slot;
            }
        }
    }
    /// The digit that a reel rests on: the cell nearest the middle of its window.
    std::string reelDigit(int reel) {
        Node& window = node(fmt::format("ActiveNewRed/Panel_5_{}", reel));
        const float middle = window.size().height / 2;
        Node* nearest = nullptr;
        // The reel's cells move through the window, so the digit is found by position, not by
        // index. Of two equally near, the first stays; a window without cells gives an empty text.
        for (Node* cell : window.children())
            if (!nearest || std::abs(cell->position().y - middle) < std::abs(nearest->position().y - middle))
                nearest = cell;
        return nearest ? nearest->child<DigitLabel>("AtlasLabel_3").text() : "";
    }
};

TEST_F(LotteryWheels, TheWheelDrawsOnceAndTenTimesAndStopsTheWonSlotUnderThePointer) {
    loginAs("veteran");
    for (const int tool : tools) command(fmt::format("give {} 11", tool));
    // Read after the gifts, and from one tool for all four, whose counts are equal.
    const int held = role().count(tools[0]);
    openEntry(3007);
    view(_viewname::ACT2LUCKY);
    look("lottery-wheel");
    EXPECT_FALSE(find("Act2LuckyView/Panel_11_0")) << "the sign-in's panel stays hidden";
    EXPECT_EQ(text("Act2LuckyView/Text_1_1"), fmt::format("/{}", held));
    EXPECT_NE(text("RichRankEntryView/Text_time"), "") << "the hub's title counts down";

    expectPrizesFaceOutwards("before the first spin");
    expectCaptionsInsideTheRim();

    // Fixes the slot that the next draw wins.
    command("lottery wheel 3");
    tap("Act2LuckyView/Button_2_0");
    // One second in, the wheel is still turning; the five that follow below bring it to rest.
    run(1);
    EXPECT_FALSE(reaches("RichRankEntryView/Entry_3006")) << "the spin's layer covers the hub";
    expectPrizesFaceOutwards("while the wheel turns");
    run(5);
    // Slot 3 comes under the pointer when the wheel turns the remaining 360 − 120 = 240 degrees.
    EXPECT_NEAR(turn(node("Act2LuckyView/Image_69_133")), 240, 0.5) << "slot 3 sits 120 degrees on";
    expectPrizesFaceOutwards("after the spin");
    EXPECT_NE(prizes().find(conf().Item->getName(221023006)), std::string::npos);
    closeRewards();
    EXPECT_EQ(role().count(tools[3]), held - 1);
    EXPECT_EQ(text("Act2LuckyView/Text_1_4"), fmt::format("/{}", held - 1));

    // Ticking the box for ten draws brings up a notice first.
    tap("Act2LuckyView/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
    tap("Noenoughtview/CheckBox");
    tap("Noenoughtview/Button_sure");
    EXPECT_TRUE(node<CheckBox>("Act2LuckyView/CheckBox_2").selected());
    // The first tap clears the box and the second ticks it again, which would call the notice up
    // once more.
    tap("Act2LuckyView/CheckBox_2");
    tap("Act2LuckyView/CheckBox_2");
    settle();
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW)) << "confirmed with its box, the notice keeps away today";
    command("lottery wheel 1");
    tap("Act2LuckyView/Button_2_0");
    run(6);
    EXPECT_NEAR(turn(node("Act2LuckyView/Image_69_133")), 0, 0.5) << "slot 1 makes six whole turns";
    closeRewards();
    // One draw and then ten have taken eleven of each tool.
    for (const int tool : tools) EXPECT_EQ(role().count(tool), held - 11);
    // Takes away all that is left of the third tool alone: lacking one of the four is enough to
    // refuse the draw.
    command(fmt::format("take {} {}", tools[2], held - 11));
    tap("Act2LuckyView/Button_2_0");
    EXPECT_EQ(takeToast(), tr("DOUBLE_DEC13"));
    EXPECT_FALSE(node<CheckBox>("Act2LuckyView/CheckBox_2").enabled()) << "no ten draws without every tool";
}

TEST_F(LotteryWheels, ARefusedDrawTurnsNothingAndTheTenDrawNoticeComesBackWithoutItsBoxAndOnTheNextDay) {
    loginAs("veteran");
    for (const int tool : tools) command(fmt::format("give {} 1", tool));
    const int held = role().count(tools[0]);
    openEntry(3007);
    view(_viewname::ACT2LUCKY);
    // A refused draw turns nothing: a full bag says so, any other refusal shows nothing.
    command(fmt::format("fail 116139 {}", status::illegal));
    tap("Act2LuckyView/Button_2_0");
    EXPECT_EQ(takeToast(), "");
    command(fmt::format("fail 116139 {}", status::bagFull));
    tap("Act2LuckyView/Button_2_0");
    EXPECT_TRUE(shows(tr("NO_ENOUGH_PACK")));
    tap("TestTipsView/Button_cancel");
    EXPECT_FALSE(find("SpinShield"));
    // Exactly 0, as the wheel has not started at all.
    EXPECT_EQ(node("Act2LuckyView/Image_69_133").rotation(), 0);
    EXPECT_EQ(role().count(tools[0]), held);

    tap("Act2LuckyView/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
    // Closing the notice stores nothing, so the next ticking brings it up again.
    tap("Noenoughtview/Button_close");
    EXPECT_TRUE(node<CheckBox>("Act2LuckyView/CheckBox_2").selected())
        << "closing the notice changes nothing";
    tap("Act2LuckyView/CheckBox_2");
    tap("Act2LuckyView/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
    // Confirmed without its box, the notice stores nothing either and comes back below.
    tap("Noenoughtview/Button_sure");
    tap("Act2LuckyView/CheckBox_2");
    tap("Act2LuckyView/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
    tap("Noenoughtview/CheckBox");
    tap("Noenoughtview/Button_sure");
    // Of the confirmations here only the last had the box ticked, and it stores the time at which
    // that happened.
    EXPECT_EQ(MyUserDefault::getIntegerForKey(user_default_keys::ACT2_CHOU_CHECK), wallClock().now());
    // A day earlier, the stored day no longer keeps the notice away.
    MyUserDefault::setIntegerForKey(user_default_keys::ACT2_CHOU_CHECK, wallClock().now() - 86400);
    // Going to another entry and back opens the wheel afresh with its box clear, so a single tap
    // ticks it.
    openEntry(3006);
    openEntry(3007);
    view(_viewname::ACT2LUCKY);
    tap("Act2LuckyView/CheckBox_2");
    view(_viewname::NOENOUGHTVIEW);
}

TEST_F(LotteryWheels, AWheelThatEndsMidSpinLiftsItsLayerAndStillShowsThePrizes) {
    loginAs("veteran");
    for (const int tool : tools) command(fmt::format("give {} 1", tool));
    // Leaves the activity four seconds, less than the spin needs, so it ends while the wheel
    // turns.
    command("activity 3007 open 4");
    openEntry(3007);
    view(_viewname::ACT2LUCKY);
    tap("Act2LuckyView/Button_2_0");
    run(4);
    EXPECT_FALSE(isOpen(_viewname::ACT2LUCKY));
    EXPECT_FALSE(find("SpinShield"));
    // The draw was already paid for, so its prizes appear although the wheel's screen has gone.
    view(_viewname::PACKGETITEM);
    closeRewards();
    // A layer left behind would swallow this tap.
    tap("MainView/Button_bag");
    EXPECT_TRUE(isOpen(_viewname::PACK)) << "touches reach the city again";
}

TEST_F(LotteryWheels, AnAnswerThatArrivesMidSpinTakesTheSpinOverAndLeavesNoLayerBehind) {
    loginAs("veteran");
    for (const int tool : tools) command(fmt::format("give {} 1", tool));
    openEntry(3007);
    auto& wheel = view(_viewname::ACT2LUCKY);
    command("lottery wheel 2");
    tap("Act2LuckyView/Button_2_0");
    // Two seconds in, the first spin is still under way.
    run(2);
    PrizeWheelDrawReply again;
    // The index counts from 0, so 4 is slot 5, which stands at 240 degrees and needs a turn of 360
    // − 240 = 120.
    again.gotIndex = 4;
    again.items = {RewardInfo{.mId = diamonds, .amount = 77}};
    // Handed straight to the screen, without a request, so the wheel has to deal with a second
    // answer during the first one's spin.
    wheel.updateinfo(again);
    run(6);
    EXPECT_NEAR(turn(node("Act2LuckyView/Image_69_133")), 120, 0.5) << "slot 5 under the pointer";
    EXPECT_NE(prizes().find("77"), std::string::npos);
    closeRewards();
    // Two spins were started, so two layers could have been laid; neither may remain.
    EXPECT_FALSE(find("SpinShield")) << "the cut-short spin's layer went with it";
    EXPECT_TRUE(reaches("RichRankEntryView/Entry_3006"));
}

TEST_F(LotteryWheels, ThePotOpensByRechargeAndTurnsItsNeedleToTheMultiplierPaid) {
    loginAs("veteran");
    openEntry(3015);
    view(_viewname::ACTIVITYCORNUCOPIA);
    EXPECT_EQ(text("CornucopiaView/Text_1"), tr("ACT_C_DESC4", "50"));
    EXPECT_EQ(text("CornucopiaView/Text_41"), "3000") << "the stake of 500 times the best, 6";
    // Without a recharge the pot answers with the same condition that it displays.
    tap("CornucopiaView/Button_1");
    EXPECT_EQ(takeToast(), tr("ACT_C_DESC4", "50"));

    command("pay 200");
    // Switching away and back opens the pot again with the recharge counted: 200 give three draws.
    openEntry(3014);
    openEntry(3015);
    view(_viewname::ACTIVITYCORNUCOPIA);
    look("lottery-pot");
    EXPECT_EQ(text("CornucopiaView/Text_1"), tr("ACT_C_DESC5"));
    EXPECT_EQ(text("CornucopiaView/Text_42"), tr("ACT_C_DESC3", 3));
    const int64_t held = role().count(diamonds);
    // One short of the first stake of 500.
    command("money 2 499");
    tap("CornucopiaView/Button_1");
    EXPECT_TRUE(shows(tr("NO_ENOUGH_ZS"))) << "short of the stake, the pot offers a recharge";
    tap("TestTipsView/Button_cancel");
    EXPECT_EQ(role().count(diamonds), 499) << "and asks nothing";
    // Puts the diamonds back to what they were, so that the first stake can be paid.
    command(fmt::format("money 2 {}", held));
    // The label is where the needle stops, and the prize is the stake times its multiplier: 500 ×
    // 6, 1000 × 2 and 2000 × 3.
    const struct {
        int label;
        int stake;
        int won;
    } draws[] = {{7, 500, 3000}, {0, 1000, 2000}, {2, 2000, 6000}};
    float needle = 0;
    for (const auto& draw : draws) {
        const int64_t before = role().count(diamonds);
        command(fmt::format("lottery pot {}", draw.label));
        tap("CornucopiaView/Button_1");
        run(3);
        needle = node("CornucopiaView/Image_5").rotation();
        // The needle makes five whole turns, 1800 degrees, less the label's angle: label 7 rests
        // at 1800 − 315 = 1485.
        EXPECT_FLOAT_EQ(needle, 1800 - 45 * draw.label) << "label k stands 45 k degrees anticlockwise";
        EXPECT_NE(prizes().find(std::to_string(draw.won)), std::string::npos);
        closeRewards();
        // The stake is taken as well as the prize paid: the first draw leaves 2500 more than
        // before.
        EXPECT_EQ(role().count(diamonds), before - draw.stake + draw.won);
    }
    // The three draws are used up, so the text changes and the button takes no more touches.
    EXPECT_EQ(text("CornucopiaView/Text_1"), tr("ACT_C_DESC6"));
    EXPECT_EQ(text("CornucopiaView/Text_42"), tr("ACT_C_DESC3", 0));
    EXPECT_FALSE(node<Button>("CornucopiaView/Button_1").touchable());
}

TEST_F(LotteryWheels, ThePacketsReelsStopOnTheDiamondsWonAndRestAgainWhenRefused) {
    loginAs("veteran");
    openEntry(3014);
    view(_viewname::ACTIVENEWARED);
    look("lottery-red-packet");
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(reelDigit(reel), "0");

    // Prepares a refusal of the next opening, which must show its toast and leave the reels at 0.
    command("fail 116160 21050006");
    tap("ActiveNewRed/Button_1");
    settle();
    EXPECT_EQ(takeToast(), tr("RES_ACTIVE_04"));
    // Time enough for a reel that was still rolling to leave its 0.
    run(1);
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(reelDigit(reel), "0") << "back at rest, not rolling";

    const int64_t before = role().count(diamonds);
    command("lottery packet 406");
    tap("ActiveNewRed/Button_1");
    // After three seconds the last reel has not landed, so the pop-up must still be missing.
    run(3);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "the hundreds reel lands last";
    EXPECT_NE(prizes().find("406"), std::string::npos);
    // The reels run from the hundreds to the units: 4, 0 and 6.
    EXPECT_EQ(reelDigit(1) + reelDigit(2) + reelDigit(3), "406");
    closeRewards();
    EXPECT_EQ(role().count(diamonds), before + 406);
    EXPECT_FALSE(node<Button>("ActiveNewRed/Button_1").touchable()) << "one packet a player";
    EXPECT_TRUE(node<Button>("ActiveNewRed/Button_1").bright()) << "the opened packet keeps its colours";
    EXPECT_FALSE(shows(tr("ACT_NEWRED_OPEN"))) << "nothing more to tap";
    look("lottery-red-packet-opened");

    // The screen is left and opened again, so the digits and the spent button must come from the
    // activity's state, not from the animation.
    openEntry(3015);
    openEntry(3014);
    view(_viewname::ACTIVENEWARED);
    EXPECT_EQ(reelDigit(1) + reelDigit(2) + reelDigit(3), "406") << "opened again, the reels rest on the win";
    EXPECT_FALSE(node<Button>("ActiveNewRed/Button_1").touchable()) << "spent from the start";
}

TEST_F(LotteryWheels, APacketOpenedBeforeTheActivitysStateCameStillLandsAndPays) {
    loginAs("veteran");
    // Set before the entry is opened, because the screen asks for the state on opening, and that
    // request is the one to fail.
    command("fail 116161 21050006");
    openEntry(3014);
    view(_viewname::ACTIVENEWARED);
    EXPECT_EQ(takeToast(), tr("RES_ACTIVE_04"));
    EXPECT_EQ(text("RichRankEntryView/Text_time"), "") << "no countdown without the state";
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(reelDigit(reel), "0");
    command("lottery packet 58");
    tap("ActiveNewRed/Button_1");
    run(5);
    EXPECT_NE(prizes().find("58"), std::string::npos);
    // A win below 100 still fills all three reels, with a leading 0.
    EXPECT_EQ(reelDigit(1) + reelDigit(2) + reelDigit(3), "058");
    closeRewards();
    EXPECT_FALSE(node<Button>("ActiveNewRed/Button_1").touchable()) << "the reply's count spends the packet";
}

TEST_F(LotteryWheels, ThePotAndThePacketCountTheHubsTitleDownAndLeaveForTheCityWhenTheyEnd) {
    loginAs("veteran");
    const struct {
        int entry;
        // A reference to the names' common type, so that one table can hold screens of different
        // classes.
        const AnyViewName& screen;
    } cases[] = {{3014, _viewname::ACTIVENEWARED}, {3015, _viewname::ACTIVITYCORNUCOPIA}};
    for (const auto& test : cases) {
        // Each activity stays open for six seconds from here, and the two runs below last 7.2
        // together: the title is read within that time, the closing after it.
        command(fmt::format("activity {} open 6", test.entry));
        // The first case ends in the city, so the second opens the hub anew.
        openEntry(test.entry);
        runUntil([&] { return isOpen(test.screen); }, test.screen.path);
        run(1.2);
        EXPECT_NE(text("RichRankEntryView/Text_time"), "") << test.entry;
        run(6);
        EXPECT_FALSE(isOpen(test.screen)) << test.entry;
        EXPECT_FALSE(isOpen(_viewname::RANKENTY)) << test.entry << " goes back to the city";
    }
}

}  // namespace
}  // namespace gb
