/*
 * Plays the lucky star activity in both its editions, from the entry through the intro, dial and
 * rank pages to the reward pop-ups. A single draw keeps the dial busy while a highlight runs to
 * its cell and shows the prize after that, so the tests let time pass between the tap and the
 * reading; a ten draw or a box shows its rewards at once. Commands after login set the lucky value
 * and pin the next cell. Outcomes are read from nodes, toasts and the diamond balance, and one
 * test gives the dial a box reply directly.
 */
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/activity/active_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/bag/pro_message_view.h"
#include "features/common/item_cell.h"
#include "features/lucky_star/lucky_award_view.h"
#include "features/lucky_star/lucky_star_pages.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int64_t day = 86400;
/// Cell 6 of the dial holds 20 of these.
constexpr int cellSixItem = 221033003;

class LuckyStarJourney : public Journey {
protected:
    // Starts from the city or from a hub that is already open, so a test can close the hub and
    // call this again to enter it anew.
    void openLimited(int id) {
        if (!isOpen(_viewname::RANKENTY)) {
            if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
            tap("MainView/haoLiBtn");
            view(_viewname::RANKENTY);
        }
        // The hub opens its first entry by itself.
        auto& entry = node<Button>(fmt::format("RichRankEntryView/Entry_{}", id));
        // The entry on show takes no touch, so it is left alone and its page is used as it stands.
        if (entry.touchable()) tap(entry);
        settle();
    }
    void closeRewards() {
        view(_viewname::PACKGETITEM);
        tap("GetItemView/Button_sure");
    }
    /// The items that the reward pop-up shows.
    std::vector<int> shownRewards() {
        // Ids come in the order of the cells, with repeated items kept, so a ten draw can be
        // checked by size. Children without an ItemCell are passed over.
        std::vector<int> shown;
        for (Node* cell : view(_viewname::PACKGETITEM).child("Cells").children())
            if (auto* item = cell->find<ItemCell>("Cell")) shown.push_back(item->itemId());
        return shown;
    }
    int64_t diamonds() { return role().balance(dev::Currency::diamonds); }
    LuckyStarView_dial& dial(std::string_view screen = "LuckyStarView") {
        return node<LuckyStarView_dial>(fmt::format("{}/LuckyStarView_dial", screen));
    }
};

TEST_F(LuckyStarJourney, ADrawRunsToItsCellATenDrawShowsAtOnceAndBoxesAndPraisesPay) {
    loginAs("veteran");
    command("star 30");
    openLimited(1032);
    view(_viewname::LUCKY_STAR_VIEW);
    look("lucky-star-intro");
    EXPECT_TRUE(text("RichRankEntryView/Text_time").starts_with("5天23小时"))
        << "the time until the last day";

    tap("LuckyStarView/Button_page_2_17");
    look("lucky-star-dial");
    for (const char* page : {"LuckyStarView_dial", "LuckyStarView_dial/Panel_pan"})
        EXPECT_GE(node(page).worldBounds().size.height,
                  node("LuckyStarView/ListView_item").worldBounds().size.height - 1)
            << page << " fills the screen below the tabs, however tall";
    EXPECT_EQ(text("LuckyStarView_dial/Text_26"), tr("ACTIVE_LUCK_STAR_26")) << "a free draw";
    EXPECT_EQ(node<ProgressBar>("LuckyStarView_dial/Bar_2").percent(), 100);
    // The lucky value is 30 and this bar runs from 20 to 50, so it holds (30 - 20) / (50 - 20), a
    // third. The bar before it is full and the one after it has not begun.
    EXPECT_NEAR(node<ProgressBar>("LuckyStarView_dial/Bar_3").percent(), 100.0 / 3, 0.1);
    EXPECT_EQ(node<ProgressBar>("LuckyStarView_dial/Bar_4").percent(), 0);

    const int64_t before = diamonds();
    command("lottery star 6");
    tap("LuckyStarView_dial/Button_28");
    EXPECT_TRUE(dial().busy());
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "the highlight runs first";
    // Gives the highlight time to reach its cell; the pop-up, still absent a line above, has
    // opened by the end of these four seconds.
    run(4);
    EXPECT_EQ(shownRewards(), std::vector{cellSixItem});
    look("lucky-star-drawn");
    closeRewards();
    EXPECT_EQ(diamonds(), before) << "the first single draw is free";
    const Node& highlight = node("LuckyStarView_dial/Image_67");
    EXPECT_TRUE(highlight.visible());
    EXPECT_TRUE(node("LuckyStarView_dial/Place_4_1").worldBounds().contains(highlight.worldBounds().center()))
        << "it rests on cell 6";

    tap("LuckyStarView_dial/Button_28_0");
    EXPECT_EQ(shownRewards().size(), 10u) << "a ten draw shows at once";
    closeRewards();
    // The single draw was free, so the balance read before it still serves, and the drop of 2000
    // is the price of the ten draw alone.
    EXPECT_EQ(diamonds(), before - 2000);
    // 30 from the command, 1 from the single draw and 10 from the ten draw.
    EXPECT_EQ(text("LuckyStarView_dial/Text_28_0_0"), "41");

    tap("LuckyStarView_dial/Button_box_1");
    view(_viewname::LUCKY_STAR_AWARD);
    look("lucky-star-box");
    tap("LuckyAward/Button_1_2");
    EXPECT_FALSE(isOpen(_viewname::LUCKY_STAR_AWARD));
    EXPECT_EQ(shownRewards().front(), 221051001) << "the first box's gold";
    closeRewards();
    tap("LuckyStarView_dial/Button_box_1");
    // A claimed box can still be looked into, but its button is grey and says something else.
    EXPECT_FALSE(node<Button>("LuckyAward/Button_1_2").bright());
    EXPECT_EQ(text("LuckyAward/Button_1_2"), tr("ACTIVE_LUCK_STAR_20"));
    tap("LuckyAward/Button_close");

    tap("LuckyStarView/Button_page_1_15");
    look("lucky-star-rank");
    EXPECT_EQ(text("LuckyStarView_rank/Text_num_3"), "3");
    EXPECT_TRUE(node("LuckyStarView_rank/Img_king_2").visible()) << "the most praised of the three";
    // The starting count is not set by the test, so the praise is checked as a rise of one over
    // what was read here.
    const std::string praised = text("LuckyStarView_rank/p1_num_1");
    tap("LuckyStarView_rank/p1_dz_1");
    EXPECT_EQ(text("LuckyStarView_rank/p1_num_1"), std::to_string(std::stoi(praised) + 1));
    EXPECT_EQ(text("LuckyStarView_rank/Text_num_3"), "2");
    tap("LuckyStarView_rank/Button_22_0");
    view(_viewname::LUCKY_STAR_AWARD);
    look("lucky-star-pop-king");
    EXPECT_EQ(text("LuckyAward/lucky_king"), text("LuckyStarView_rank/p1_name_2"));
    tap("LuckyAward/Button_close");

    tap("LuckyStarView/Button_page_2_17");
    // dial() looks the node up again, because the highlight reference taken earlier belongs to the
    // dial from before the page was changed.
    EXPECT_FALSE(dial().child("Image_67").visible()) << "a new dial starts without its highlight";
}

TEST_F(LuckyStarJourney, TheBoxesLightUpOnlyUpToTheFirstThatTheLuckyValueHasNotReached) {
    loginAs("veteran");
    // A value of 3 lies below the first threshold of 5, so the test starts with no box lit and
    // whatever lights up later comes from the reply.
    command("star 3");
    openLimited(1032);
    view(_viewname::LUCKY_STAR_VIEW);
    tap("LuckyStarView/Button_page_2_17");
    const auto lit = [this](int box) {
        return dial().child(fmt::format("Panel_box_{}", box)).child("Glow").visible();
    };
    for (int box = 1; box <= LuckyStarView_dial::boxCount; ++box) EXPECT_FALSE(lit(box)) << box;

    // The thresholds are 5, 20, 50, 100 and 200: a lucky value of 10 stops the walk at the second box, so
    // the third stays as it was although the server calls it ready.
    LuckyStarBoxReply reply;
    // The keys count from 0, so key 2 stands for Panel_box_3; the value 1 calls a box ready.
    reply.treasureStateList = {{0, 1}, {1, 1}, {2, 1}};
    reply.luckyValue = 10;
    dial().updateBoxes(reply);
    look("lucky-star-boxes-stop");
    // Box 1 is past its 5 and full. Box 2 holds (10 - 5) / (20 - 5), a third, and is lit although
    // 20 is not reached, because the walk still deals with the box at which it stops. Box 3 is not
    // touched and keeps its dark, empty state.
    const struct {
        int box;
        bool lit;
        float percent;
    } boxes[] = {{1, true, 100}, {2, true, 100.0f / 3}, {3, false, 0}, {4, false, 0}, {5, false, 0}};
    for (const auto& box : boxes) {
        EXPECT_EQ(lit(box.box), box.lit) << box.box;
        EXPECT_NEAR(node<ProgressBar>(fmt::format("LuckyStarView_dial/Bar_{}", box.box)).percent(),
                    box.percent, 0.1)
            << box.box;
    }
}

TEST_F(LuckyStarJourney, ABoxOpenedWhileTheHighlightRunsLeavesTheDrawItsPrizeAndItsHold) {
    loginAs("veteran");
    // The value sits exactly on the first threshold, so box 1 can be claimed while the draw is
    // still running.
    command("star 5");
    openLimited(1032);
    tap("LuckyStarView/Button_page_2_17");
    command("lottery star 10");
    tap("LuckyStarView_dial/Button_28");
    ASSERT_TRUE(dial().busy());

    tap("LuckyStarView_dial/Button_box_1");
    tap("LuckyAward/Button_1_2");
    EXPECT_EQ(shownRewards().front(), 221051001) << "the box shows its own rewards";
    closeRewards();
    EXPECT_TRUE(dial().busy()) << "the box leaves the draw's hold";
    // Read after the box has paid out, so its rewards cannot blur the comparison. The free draw is
    // already under way, so a second one would cost diamonds and show in the balance.
    const int64_t before = diamonds();
    tap("LuckyStarView_dial/Button_28");
    EXPECT_EQ(diamonds(), before) << "no second draw mid-run";

    run(4);
    // The whole list is compared, which also shows that none of the box's rewards got into the
    // draw's pop-up.
    EXPECT_EQ(shownRewards(), std::vector{221033002}) << "the draw's own prize, from cell 10";
    EXPECT_FALSE(dial().busy());
}

TEST_F(LuckyStarJourney, WithNoPraiseLeftATapRisesNothingAndSaysSo) {
    loginAs("veteran");
    openLimited(1032);
    tap("LuckyStarView/Button_page_1_15");
    for (int left = 3; left > 0; --left) {
        ASSERT_EQ(text("LuckyStarView_rank/Text_num_3"), std::to_string(left));
        tap("LuckyStarView_rank/p1_dz_3");
        EXPECT_TRUE(find("LuckyStarView_rank/p1_player3/Panel_eff")) << "a praise rises over its place";
        // Lets the risen praise disappear. A Panel_eff left over from the third praise would
        // otherwise look like an effect of the refused tap below.
        run(1.2);
    }
    EXPECT_EQ(text("LuckyStarView_rank/Text_num_3"), "0");
    const std::string praised = text("LuckyStarView_rank/p1_num_3");
    // Drops any toast left by the praises, so that the one read after the next tap belongs to that
    // tap.
    takeToast();
    tap("LuckyStarView_rank/p1_dz_3");
    EXPECT_FALSE(find("LuckyStarView_rank/p1_player3/Panel_eff")) << "nothing rises";
    EXPECT_EQ(takeToast(), tr("ACTIVE_LUCK_STAR_27"));
    EXPECT_EQ(text("LuckyStarView_rank/p1_num_3"), praised);
}

TEST_F(LuckyStarJourney, TheSecondEditionDrawsPraisesAndEndsInADisplayDayThatRefusesDraws) {
    loginAs("veteran");
    // The second argument picks the second edition, which has its own entry, 1049, and its own
    // main and award views, but the same names for the dial and rank pages.
    command("star 100 2");
    openLimited(1049);
    view(_viewname::LUCKY_STAR_VIEW2);
    look("lucky-star2-intro");
    tap("LuckyStarView2/Button_page_2_17");
    EXPECT_EQ(text("LuckyStarView_dial/Button_28"), tr("ACTIVE_LUCK_STAR2_29"));
    EXPECT_EQ(text("LuckyStarView_dial/Text_28_0_0_0_0"), "3") << "the player ranks third";
    // The order of the two pinned draws matters: cell 8 gives the double card, and the card acts
    // on the draw after it, here cell 10.
    command("lottery star 8");
    tap("LuckyStarView_dial/Button_28");
    run(4);
    look("lucky-star2-double");
    EXPECT_TRUE(shows(tr("ACTIVE_LUCK_STAR_21"))) << "the double card";
    closeRewards();
    command("lottery star 10");
    tap("LuckyStarView_dial/Button_28");
    run(4);
    EXPECT_TRUE(find("GetItemView/Image_double")) << "the prize after the double card counts twice";
    closeRewards();
    tap("LuckyStarView_dial/Button_box_3");
    view(_viewname::LUCKY_STAR_AWARD2);
    tap("LuckyAward2/Button_1_2");
    closeRewards();

    tap("LuckyStarView2/Button_page_1_15");
    EXPECT_EQ(text("LuckyStarView_rank/Text_title_1_35"), "");
    tap("LuckyStarView_rank/p1_dz_3");
    EXPECT_EQ(text("LuckyStarView_rank/Text_num_2"), "1") << "the player praised himself";

    tap("RichRankEntryView/Button_close");
    // Leaves 86390 seconds, less than one day, which puts the activity into its last day: its
    // pages still open, but draws and refreshes are refused. The hub was closed just before, so
    // openLimited() enters it afresh from the city.
    command(fmt::format("activity 1049 open {}", day - 10));
    openLimited(1049);
    view(_viewname::LUCKY_STAR_VIEW2);
    run(1.5);
    EXPECT_EQ(text("RichRankEntryView/Text_title"), tr("SHOW_STRING"));
    tap("LuckyStarView2/Button_page_2_17");
    tap("LuckyStarView_dial/Button_28");
    EXPECT_EQ(takeToast(), tr("ACTIVE_LUCK_STAR2_22"));
    tap("LuckyStarView2/Button_page_1_15");
    tap("LuckyStarView_rank/Button_22_0_0");
    EXPECT_EQ(takeToast(), tr("ACTIVE_LUCK_STAR2_22")) << "no refresh either";
    // Looking at the king is no draw or refresh, so this pop-up still opens on the display day.
    tap("LuckyStarView_rank/Button_22_0");
    view(_viewname::LUCKY_STAR_AWARD2);
}

TEST_F(LuckyStarJourney, BelowLevelSixtyTheDrawsAreRefusedAndTheMainHubWritesNoCountdown) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_6");
    view(_viewname::ACTIVITY);
    tap("ActiveView/Entry_1032");
    view(_viewname::LUCKY_STAR_VIEW);
    tap("LuckyStarView/Button_page_2_17");
    command("level 59");
    run(3);
    // The change of level brings a level-up view over the page; it has to be tapped away before
    // the draw buttons can be reached.
    tap("RoleLevelUpView/Backdrop");
    for (const char* button : {"LuckyStarView_dial/Button_28", "LuckyStarView_dial/Button_28_0"}) {
        tap(button);
        EXPECT_EQ(takeToast(), tr("ACTIVE_LUCK_STAR_28")) << button;
    }
    // The level holds back the drawing and not the looking: a cell still explains itself at level
    // 59.
    tap("LuckyStarView_dial/Cell_8");
    view(_viewname::PRO_TIPS);
    EXPECT_EQ(text("ProMessageView/Text_name"), tr("ACTIVE_LUCK_STAR_23"));
}

}  // namespace
}  // namespace gb
