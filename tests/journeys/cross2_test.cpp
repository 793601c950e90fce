/*
 * Plays the second cross contest from its main page: the phases, the group lists, the rewards,
 * betting, replays and the champion's worship. The fixture logs in, sets the contest's state by
 * command and opens the page, after which the tests tap through the views and compare texts, row
 * counts and balances with the state that was set. A state changed while the page is open reaches
 * it through a new request, made by refresh or by the page's own countdown. Views opened on top
 * are closed again before the main page's buttons are used.
 */
#include "cache/cross.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross2_main_view.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_proxy.h"
#include "support/journey.h"

namespace gb {
namespace {

class SecondContest : public Journey {
protected:
    /// Logs in, puts the contest where `setUp` says and opens it from the hub.
    Cross2MainView& enter(std::string_view setUp = {}) {
        // The command comes after the login and before the page is opened, so the first drawing
        // already shows the wanted state and no refresh is needed.
        loginAs("veteran");
        if (!setUp.empty()) command(setUp);
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::crossContest)));
        return view(_viewname::CROSS_2_MIAN);
    }

    /// Asks for the contest again, as its countdown does.
    void refresh() {
        // A command changes the state behind the open page, which goes on showing the old one
        // until this request is answered; hence the settle before anything is read.
        proxy().Cross->send_123015();
        settle();
    }

    // Taps a replay, waits for its result, leaves it by a tap near the corner and waits until the
    // given view is open again. The button is used just once, at the start; callers look their
    // lists up anew afterwards and do not rely on references taken before the fight.
    void replayAndComeBack(Node& replayButton, const AnyViewName& backTo) {
        tap(replayButton);
        runUntil([&] { return find("Text_hint"); }, "the result", 90);
        run(3);
        tapAt({20, 60});
        runUntil([&] { return isOpen(backTo); }, "the way back");
        settle();
    }

    int64_t gold() { return role().balance(dev::Currency::gold); }
    TableView& table(std::string_view path) { return node<TableView>(path); }
};

TEST_F(SecondContest, ThePhaseAndTheGroupsButtonFollowTheDayAndTheState) {
    // The texts are keys that tr turns into what the page shows. Day and state both count: state 2
    // reads RES_BIG_05 on day 2 but RES_BIG_06 on day 3, and on day 2 the button changes as the
    // state goes from 2 to 3.
    struct Case {
        std::string_view phase;
        const char* text;
        const char* button;
    };
    const Case cases[] = {
        {"second 1 1", "RES_BIG_03", "RES_BIG_02"}, {"second 2 2", "RES_BIG_05", "RES_BIG_02"},
        {"second 2 3", "RES_BIG_07", "RES_BIG_08"}, {"second 3 2", "RES_BIG_06", "RES_BIG_08"},
        {"second 5 3", "RES_BIG_07", "RES_BIG_08"}, {"second 7 5", "RES_BIG_03", "RES_BIG_08"},
    };
    enter();
    for (const auto& [phase, phaseText, buttonText] : cases) {
        SCOPED_TRACE(phase);
        command(phase);
        refresh();
        EXPECT_EQ(text("Cross2MainView/Text_phase"), tr(phaseText));
        EXPECT_EQ(text("Cross2MainView/Button_groups"), tr(buttonText));
    }
    // The loop above ended on day 7, so the state is set back to the group fights before the
    // button is tried.
    command("second 2 3");
    refresh();
    tap("Cross2MainView/Button_groups");
    EXPECT_EQ(takeToast(), tr("RES_BIG_61")) << "the group games have no videos while they are fought";
    EXPECT_FALSE(isOpen(_viewname::CROSS_2_VIEDO));

    // Taking the player out of the groups comes before the phase is set and refreshed, so the
    // video page opened next finds no group of the player's own and starts on the tab of all
    // groups.
    command("second alone");
    command("second 3 2");
    refresh();
    tap("Cross2MainView/Button_groups");
    view(_viewname::CROSS_2_VIEDO);
    EXPECT_FALSE(find("Cross2VideoView/Tab_1")) << "a player without a group sees all groups alone";
    EXPECT_TRUE(node<Button>("Cross2VideoView/Tab_2").highlighted());
    EXPECT_EQ(table("Cross2VideoView/List").count(), 10u);
}

TEST_F(SecondContest, TheGroupsPageOnAndTheirPlayersCompareWithThePlayer) {
    enter("second 2 2");
    look("cross2-main-groups");
    EXPECT_EQ(text("Cross2MainView/Match16_1/Text_label"), "?") << "the knockout is not drawn yet";
    tap("Cross2MainView/Match16_1");
    EXPECT_EQ(takeToast(), tr("RES_RES_61"));

    tap("Cross2MainView/Button_groups");
    view(_viewname::CROSS_2_GROUP);
    look("cross2-groups");
    TableView& list = table("Cross2GroupView/List");
    EXPECT_EQ(text("Cross2GroupView/Text_desc"), tr("RES_BIG_62"));
    ASSERT_EQ(list.count(), 10u);
    EXPECT_TRUE(list.row(0)->child("Panel_title").visible());
    EXPECT_FALSE(list.row(1)->child("Panel_title").visible());
    // The difference between two neighbouring offsets is a row's height. With offsets 0, 120 and
    // 200, row 0 with its title is 120 high and row 1 without one is 80.
    EXPECT_LT(list.offsetOf(2) - list.offsetOf(1), list.offsetOf(1) - list.offsetOf(0))
        << "a row without its group's title is the shorter";
    // Scrolling to the end is what asks for the next page, which takes the count from 10 to 20.
    list.setOffset(list.maxOffset());
    runUntil([&] { return list.count() == 20; }, "the second page");
    EXPECT_TRUE(list.row(9)) << "the row that asked for the page stays in sight";

    tap("Cross2GroupView/Tab_1");
    settle();
    EXPECT_EQ(list.count(), 6u);
    EXPECT_EQ(text("Cross2GroupView/Text_desc"), tr("RES_BIG_56", 4));
    // Rows count from 0 and ranks from 1, so rank 4 in the caption above is row 3 here.
    tap(list.row(3)->child("Button_compare"));
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC27")) << "the player's own row";
    tap(list.row(0)->child("Button_compare"));
    view(_viewname::ATHLETICS_COMPARE);
    look("cross2-compare");
    // The views are closed from the top down, so that the reward button of the main page can be
    // reached next.
    view(_viewname::ATHLETICS_COMPARE).onCloseSelfView();
    view(_viewname::CROSS_2_GROUP).onCloseSelfView();

    tap("Cross2MainView/Button_reward");
    view(_viewname::CROSS_2_REWARD);
    look("cross2-rewards");
    // The first two places are written on their medals, in the digit font of each place.
    for (const auto& [row, digits] : {std::pair{1, "1"}, std::pair{2, "2"}, std::pair{3, ""}}) {
        const Node& line = *node<ListView>("Cross2RewardView/List").content().children()[size_t(row)];
        // Hidden digits are read as an empty text, which lets the third place, shown without
        // digits, go through the same comparison.
        EXPECT_EQ(line.child("Digits_place").visible() ? line.child<DigitLabel>("Digits_place").text() : "",
                  digits);
    }
    EXPECT_EQ(node<ListView>("Cross2RewardView/List").content().children().size(), 7u)
        << "the champion's look and six places";
}

TEST_F(SecondContest, ABetStakesGoldOnceAndAFinalistSpeaksToTheBettors) {
    enter("second finalist");
    look("cross2-main-knockout");
    EXPECT_EQ(text("Cross2MainView/Text_pre_1"), "S\n1") << "the names run downwards, one character a line";
    EXPECT_EQ(text("Cross2MainView/Text_name_1"), "资\n深\n驯\n兽\n师");
    EXPECT_EQ(text("Cross2MainView/Match16_1/Text_label"), tr("RES_RES_58"));
    tap("Cross2MainView/Match16_1");
    view(_viewname::CROSS_2_GUESS);
    EXPECT_EQ(text("Cross2CompareView/Left/Text_name"), "S1." + cache().Player->getName());

    tap("Cross2CompareView/Right/Button_side");
    tap("Cross2CompareView/Right/Button_side");
    EXPECT_FALSE(find("Cross2CompareView/Panel_stakes")) << "a second tap takes the side back";
    tap("Cross2CompareView/Button_bet");
    EXPECT_EQ(takeToast(), "") << "nothing to bet with";
    tap("Cross2CompareView/Right/Button_side");
    // The side was dropped by the second tap, so it is chosen again before a stake. This stake is
    // 30000, and the payout shown is twice that.
    tap("Cross2CompareView/Stake_2");
    look("cross2-bet");
    EXPECT_EQ(text("Cross2CompareView/Text_payout"), "60000");
    const int64_t before = gold();
    tap("Cross2CompareView/Button_bet");
    EXPECT_EQ(takeToast(), tr("RES_RES_73"));
    EXPECT_EQ(gold(), before - 30000);
    // The total is shown in units of ten thousand with one decimal, so 30000 reads 3.0.
    EXPECT_EQ(text("Cross2CompareView/Right/Text_total"), "3.0" + tr("SYS_DEC7"));
    EXPECT_EQ(text("Cross2CompareView/Text_own_stake"), "30000");
    look("cross2-bet-placed");
    const Rect stamp = node("Cross2CompareView/Right/Image_done").worldBounds();
    // Rectangles that do not meet have an intersection without height, so any overlap of stamp and
    // name fails here.
    EXPECT_TRUE(stamp.intersection(node("Cross2CompareView/Right/Text_name").worldBounds()).size.height <= 0)
        << "the stamp leaves the name readable";
    // The refusal must come with an unchanged balance: the gold is still 30000 below the amount
    // read before the first bet, not 60000.
    tap("Cross2CompareView/Button_bet");
    EXPECT_EQ(takeToast(), tr("RES_RES_60"));
    EXPECT_EQ(gold(), before - 30000);

    tap("Cross2CompareView/Left/Button_words");
    view(_viewname::CROSS_WIN_WORD);
    type("CrossSendView/Edit_words", "统治者必胜");
    tap("CrossSendView/Button_send");
    settle();
    EXPECT_EQ(text("Cross2CompareView/Left/Text_words"), "统治者必胜");
    // The words can be written on the player's own side alone; the opponent's side has no such
    // button.
    EXPECT_FALSE(find("Cross2CompareView/Right/Button_words"));

    tap("Cross2CompareView/Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    EXPECT_FALSE(isOpen(_viewname::CROSS_WIN_COMPARE));
}

TEST_F(SecondContest, ReplaysComeBackToTheMatchOrToTheListTheyWereChosenFrom) {
    enter("second 4 2");
    EXPECT_EQ(text("Cross2MainView/Match16_2/Text_label"), tr("RES_RES_59"));
    tap("Cross2MainView/Match16_2");
    view(_viewname::CROSS_VIDEO_TRUE);
    look("cross2-match-games");
    ListView& games = node<ListView>("CrossVideoView/List");
    // Stops the test if the count is wrong, since front() below needs a list that is not empty.
    ASSERT_EQ(games.content().children().size(), 3u) << "neighbouring seeds play three games";
    replayAndComeBack(games.content().children().front()->child("Button_replay"),
                      _viewname::CROSS_VIDEO_TRUE);
    EXPECT_TRUE(isOpen(_viewname::CROSS_2_MIAN));
    EXPECT_EQ(node<ListView>("CrossVideoView/List").content().children().size(), 3u);
    view(_viewname::CROSS_VIDEO_TRUE).onCloseSelfView();

    tap("Cross2MainView/Button_groups");
    view(_viewname::CROSS_2_VIEDO);
    EXPECT_TRUE(node<Button>("Cross2VideoView/Tab_1").highlighted()) << "the player's own group first";
    EXPECT_EQ(table("Cross2VideoView/List").count(), 3u);
    // The page opens on the player's own group, so the other tab is chosen before the replay.
    // Finding it highlighted afterwards shows that the choice was kept and the page did not simply
    // start afresh.
    tap("Cross2VideoView/Tab_2");
    settle();
    look("cross2-videos");
    replayAndComeBack(table("Cross2VideoView/List").row(0)->child("Button_replay"), _viewname::CROSS_2_VIEDO);
    EXPECT_TRUE(isOpen(_viewname::CROSS_2_MIAN));
    EXPECT_TRUE(node<Button>("Cross2VideoView/Tab_2").highlighted());
    EXPECT_EQ(table("Cross2VideoView/List").count(), 10u);
    view(_viewname::CROSS_2_VIEDO).onCloseSelfView();

    // The phase runs out: the page asks again and draws the fights now under way.
    command("clock +14401");
    // The command moves the time on the contest's side, while this cuts short the countdown the
    // page itself keeps. There is no refresh here, so the new phase can only appear if the page
    // asks for it.
    cache().Cross->getWin_2_Data().nextTime = 1;
    run(3);
    EXPECT_EQ(text("Cross2MainView/Text_phase"), tr("RES_BIG_07"));
}

TEST_F(SecondContest, TheChampionIsWorshippedOnceADay) {
    enter();
    tap("Cross2MainView/Button_worship");
    view(_viewname::CROSS_2_WINNER);
    EXPECT_EQ(takeToast(), tr("RES_BIG_13"));
    EXPECT_FALSE(node<Button>("Cross2MoBaiView/Button_worship").bright()) << "no champion yet";
    // The view is closed and opened again after the phase changes, so that it is built with the
    // champion present.
    view(_viewname::CROSS_2_WINNER).onCloseSelfView();

    command("second 7 5");
    refresh();
    EXPECT_EQ(text("Cross2MainView/Text_server"), tr("RES_RES_69"));
    tap("Cross2MainView/Button_worship");
    view(_viewname::CROSS_2_WINNER);
    look("cross2-worship");
    // Read just before the tap, so that the 50 named in the toast can be checked against what the
    // balance really gained. The button then goes dim, which marks the day's worship as used.
    const int64_t coins = role().balance(dev::Currency::crossCoins);
    tap("Cross2MoBaiView/Button_worship");
    EXPECT_EQ(takeToast(), tr("RES_BIG_60", 50));
    EXPECT_EQ(role().balance(dev::Currency::crossCoins), coins + 50);
    EXPECT_FALSE(node<Button>("Cross2MoBaiView/Button_worship").bright());
}

}  // namespace
}  // namespace gb
