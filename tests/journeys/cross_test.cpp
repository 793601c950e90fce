/*
 * Plays the cross-server ladder, its kings' bracket and its draw machine through the game's own
 * views, then checks labels, cached data and the role's balances on the dev server against each
 * other. Every test first logs in, sets the server's state by text commands and reaches its page
 * by taps, so a command meant to shape a page as it opens has to run before that page is opened.
 * Ladder holds the shared way in, the playing of a match and the reading of marks; KingsWar and
 * Machine build on it and go on from the ladder page. Waiting is explicit: run() lets time pass,
 * runUntil() polls for a state, and settle() comes before checks on a changed page.
 */
#include "cache/cross.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/colors.h"
#include "conf/cross/cross.h"
#include "conf/item.h"
#include "conf/item_record.h"
#include "conf/task/shop.h"
#include "devserver/cross.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/bag/get_item_view.h"
#include "features/common/athletics_alert.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_machine_view.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_rank_view.h"
#include "features/cross/cross_spend_view.h"
#include "features/cross/cross_war_view.h"
#include "features/formation/formation_other_view.h"
#include "frame/dialogs/noenought_view.h"
#include "support/journey.h"

namespace gb {
namespace {

// Base of the other two fixtures as well, so a change to enter() reaches the tests of the bracket
// and of the machine too.
class Ladder : public Journey {
protected:
    // Opens the ladder from the list of modes. The tab is tapped only when that list is not found,
    // so a test can close the ladder and call this again, as the placement test does to see the
    // page built from new data. The notice that may lie over the ladder is left to the caller.
    CrossMainView& enter() {
        if (!find("FubenView/List")) tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::crossLadder)));
        return view(_viewname::CROSS_WAR_MAIN);
    }

    bool inScene(std::string_view name) { return stage().scene()->name() == name; }

    /// Plays one match to its end and comes back to the ladder.
    void fight(bool win) {
        // The outcome is set before the match is asked for, so a test can choose a win or a loss
        // without depending on how the battle runs.
        command(win ? "battle win" : "battle lose");
        tap("CrossMainView/Button_match");
        // A battle plays out in full before its result hint appears, hence the wide limit of 90.
        runUntil([&] { return find("Text_hint"); }, "the result", 90);
        run(3);
        tapAt({20, 60});
        // Both halves are needed: the main scene has to be the running one again and the ladder
        // has to be open, or the caller's next tap or label lookup could come too early.
        runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::CROSS_WAR_MAIN); },
                 "the ladder");
        settle();
    }

    /// The series marks shown, each as it reads; each must wear its colour.
    std::vector<std::string> marks() {
        // Unplayed games read "- " and lost ones "x ", both with a trailing blank, while a win is
        // a bare "√". Comparisons have to keep those blanks.
        std::vector<std::string> shown;
        for (int game = 1; game <= series::longest; ++game) {
            const auto* mark = dynamic_cast<const Label*>(find(fmt::format("CrossMainView/Mark_{}", game)));
            // The cast yields null both for a missing node and for one that is not a Label. Such
            // marks and hidden ones are skipped, so the size of the result is the number of marks
            // on show.
            if (!mark || !mark->shown()) continue;
            shown.push_back(mark->text());
            // Two colours belong to a win and a loss; any other text, such as the "- " of an
            // unplayed game, has to be white.
            const Color colour = shown.back() == "√"    ? COLOR[2]
                                 : shown.back() == "x " ? COLOR[6]
                                                        : colors::white;
            EXPECT_EQ(mark->style().color, colour) << "mark " << game << " " << shown.back();
        }
        return shown;
    }
};

// Runs the two ways to a new tier in one login: five placement games, then a series started by
// reaching the points threshold.
TEST_F(Ladder, FivePlacementGamesGiveATierAndTheThresholdStartsASeries) {
    loginAs("veteran");
    enter();
    look("cross-ladder-placement");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/5");
    // Loses game 2 alone, which gives win, loss, win, win and leaves the fifth mark open.
    for (int game = 1; game <= 4; ++game) fight(game != 2);
    EXPECT_EQ(text("CrossMainView/Text_points"), "4/5");
    EXPECT_EQ(marks(), (std::vector<std::string>{"√", "x ", "√", "√", "- "}));
    look("cross-ladder-marks");
    // Four of five games must not announce a tier yet; the fifth, fought next, does.
    EXPECT_FALSE(isOpen(_viewname::CROSS_WIN_TIPS));
    fight(true);
    view(_viewname::CROSS_WIN_TIPS);
    look("cross-ladder-new-tier");
    // The number comes from the cache and the expected name from the configuration, so the
    // dialog's text is checked against both.
    const int tier = cache().Cross->getKFdata().roleDw;
    EXPECT_EQ(tier, 10) << "four wins of five";
    EXPECT_EQ(text("CrossTipsView/Text_body"), tr("RES_RES_40", conf().Cross->getDwItem(tier)->name));
    // The same tap is made twice. This one falls within the dialog's first two seconds and must be
    // ignored; the one after run(2) must close it.
    tapAt({320, 200});
    settle();
    EXPECT_TRUE(isOpen(_viewname::CROSS_WIN_TIPS)) << "not in its first two seconds";
    run(2);
    tapAt({320, 200});
    settle();
    EXPECT_FALSE(isOpen(_viewname::CROSS_WIN_TIPS));
    // Closing the dialog has to clear the pending tier change as well.
    EXPECT_EQ(cache().Cross->getisDwUp(), tier_change::none);

    // Tier 10 with 50 points is at the threshold, so the ladder shows a series instead of points.
    // The page is closed and entered again so that it opens on this state.
    command("ladder 10 50");
    view(_viewname::CROSS_WAR_MAIN).onCloseSelfView();
    enter();
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/5");
    EXPECT_EQ(marks(), std::vector<std::string>(5, "- "));
    look("cross-ladder-series");
    // Three wins settle a series of five, so the last two games are not fought. The role moves
    // from tier 10 to 11 and its points restart at 0 of 80.
    for (int game = 1; game <= 3; ++game) fight(true);
    view(_viewname::CROSS_WIN_TIPS);
    EXPECT_EQ(cache().Cross->getKFdata().roleDw, 11);
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/80");
}

TEST_F(Ladder, ASeriesOneWinFromItsEndIsDecidedByTheNextGame) {
    loginAs("veteran");
    // The third argument puts the series so far along that a single win lifts the role from tier 1
    // to tier 2.
    command("ladder 1 50 1");
    enter();
    tap("TestTipsView/Button_sure");
    fight(true);
    view(_viewname::CROSS_WIN_TIPS);
    EXPECT_EQ(cache().Cross->getKFdata().roleDw, 2);
}

// Follows one fight from its purchase to its entry in the records, then goes on through the ranks
// to a rival's card.
TEST_F(Ladder, WithoutFightsAPurchaseIsOfferedAndTheRecordsShowTheFight) {
    loginAs("veteran");
    command("ladder 3 10");
    // Leaves the role without fights, so the match button below opens the purchase dialog instead
    // of seeking a rival.
    command("property 40360 0");
    enter();
    // Tier 3 with 10 points is below its threshold of 50, so points are shown and no series. No
    // notice is dismissed here, unlike in the tests that open on a series or on placement games.
    EXPECT_EQ(text("CrossMainView/Text_points"), "10/50");
    tap("CrossMainView/Button_match");
    view(_viewname::ATHLETICS_ALERT);
    look("cross-ladder-buy");
    const int diamonds = int(role().balance(dev::Currency::diamonds));
    tap("AthleticsAlert/Button_buy");
    settle();
    // The purchase adds exactly one fight, which the lost match then uses up: 0, 1, 0. The price
    // is not pinned down, only that diamonds went down.
    EXPECT_EQ(cache().Cross->getFigthCount(), 1);
    EXPECT_LT(role().balance(dev::Currency::diamonds), diamonds);
    fight(false);
    EXPECT_EQ(cache().Cross->getFigthCount(), 0);

    // The view names do not follow the buttons: the records open CROSS_RANK, while the ranks
    // further down open CROSS_VEDIO.
    tap("CrossMainView/Button_record");
    view(_viewname::CROSS_RANK);
    look("cross-record");
    // The loss costs 5 of the 10 points, which is not enough to change the tier, so the page still
    // names tier 3 as the present one and tier 4 as the next.
    EXPECT_EQ(text("CrossRankView/Text_now"), conf().Cross->getDwItem(3)->name);
    EXPECT_EQ(text("CrossRankView/Text_next"), conf().Cross->getDwItem(4)->name);
    EXPECT_EQ(text("CrossRankView/List/Log/Text_points"), "-5");
    view(_viewname::CROSS_RANK).onCloseSelfView();

    tap("CrossMainView/Button_ranks");
    view(_viewname::CROSS_VEDIO);
    look("cross-ranks");
    tapInRow("CrossRankZhan/List", "天枢", "Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    look("cross-compare");
    tap("Right/List_cards/Button_see");
    view(_viewname::OTHER_VIEW);
    look("cross-other-card");
}

// The comparison on screen keeps the lineup it was opened with while the server's copy changes.
// Asking for a card then has to be answered with a toast, and the comparison has to stay open.
TEST_F(Ladder, ARivalsCardIsAskedOfTheCrossServerAndOneGoneFromItsSeatClosesTheLineup) {
    loginAs("veteran");
    command("ladder 3 10");
    enter();
    tap("CrossMainView/Button_ranks");
    tapInRow("CrossRankZhan/List", "天枢", "Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    // The strongest rival empties its seats after the comparison has been shown.
    edit([](dev::Role&) {
        // Clearing the battle slot takes a card out of its seat but leaves its record in place.
        // The change is made on the rival, not on the role handed to the lambda.
        for (ItemRecord* card : dev::crossRival(0).lineup->lineup())
            card->propertys[item_property::battleSlot] = 0;
    });
    tap("Right/List_cards/Button_see");
    // The refusal comes from the server, so the toast is polled for instead of being read right
    // after the tap.
    runUntil([&] { return takeToast() == tr("RES_RES_75"); }, "the empty seat's answer");
    settle();
    EXPECT_FALSE(isOpen(_viewname::OTHER_VIEW));
    EXPECT_TRUE(isOpen(_viewname::ATHLETICS_COMPARE));
}

TEST_F(Ladder, WhileAMatchIsSoughtTheWaitCountsOnEverySecond) {
    loginAs("veteran");
    enter();
    tap("TestTipsView/Button_sure");
    // Holds back this one request, so the search stays open for as long as the test runs while the
    // other messages still get through.
    command(fmt::format("stall {}", CrossFightRequest::msgId));
    tap("CrossMainView/Button_match");
    const std::string waited = tr("RES_RES_12");
    // The count starts at 1 as soon as the button is tapped, so after n seconds it reads n + 1: 2
    // after one second, 5 after four.
    EXPECT_EQ(text("CrossMainView/Text_match_2"), waited + "1");
    run(1);
    EXPECT_EQ(text("CrossMainView/Text_match_2"), waited + "2");
    run(3);
    EXPECT_EQ(text("CrossMainView/Text_match_2"), waited + "5");
    look("cross-ladder-matching");
}

TEST_F(Ladder, AMatchCutOffByALostConnectionEndsInTheServersRecordOnceItIsBack) {
    loginAs("veteran");
    enter();
    tap("TestTipsView/Button_sure");
    // Looks the button up afresh at each call, so no reference is kept across the reconnection.
    const auto matchButton = [&] { return node<Button>("CrossMainView/Button_match"); };
    // Without a message id the stall is not limited to the match request, and the silence leads to
    // the network dialog.
    command("stall");
    tap("CrossMainView/Button_match");
    EXPECT_FALSE(matchButton().touchable());
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    // The server has to answer again before the dialog's button is tapped, or the reconnection
    // would meet the same silence.
    command("resume");
    tapText(tr("NET_MGR_DESC2"));
    settle();
    EXPECT_FALSE(shows(tr("NET_MGR_DESC1")));
    look("cross-ladder-reconnected");
    // The page must be back in its idle state: the button usable, the waiting text gone and the
    // unknown rival's picture shown again.
    EXPECT_TRUE(matchButton().touchable() && matchButton().bright());
    EXPECT_FALSE(find("CrossMainView/Text_match_2")) << "no match is sought any more";
    EXPECT_TRUE(node("CrossMainView/Image_unknown").visible());
    EXPECT_EQ(text("CrossMainView/Text_points"), "1/5") << "the server fought it once it answered again";
    // Only the number of marks is checked, because this match was settled without an outcome
    // chosen by the test.
    EXPECT_EQ(marks().size(), 5u);
    EXPECT_FALSE(find("TestTipsView")) << "the placement games were told of when the ladder opened";
    fight(true);
    EXPECT_EQ(text("CrossMainView/Text_points"), "2/5");
}

class KingsWar : public Ladder {
protected:
    // Runs the given command between login and the opening of the ladder, so that the bracket
    // opens on that state. The ladder's notice is closed before the button to the bracket is
    // tapped.
    CrossWinwarView& openBracket(std::string_view setUp) {
        loginAs("veteran");
        command(setUp);
        enter();
        tap("TestTipsView/Button_sure");
        tap("CrossMainView/Button_king");
        return view(_viewname::CROSS_WIN_WAR);
    }

    int gold() { return int(role().balance(dev::Currency::gold)); }
};

// Takes one match from the open bet through the round's end to the payout, with the finalist's
// words in between.
TEST_F(KingsWar, ABetOnAnUnfoughtMatchStakesGoldOnceAndAFinalistSpeaks) {
    openBracket("kings finalist");
    look("cross-kings-war");
    const auto lit = [&](std::string_view joint) {
        // The joint's first child is taken to be a Panel; the static_cast does not check it, so a
        // change to how the joints are built has to be followed here.
        const Node& bar = *node(fmt::format("CrossWinwarView/{}", joint)).children().front();
        return static_cast<const Panel&>(bar).fill() == Color::hex(0xffd75a);
    };
    EXPECT_EQ(text("CrossWinwarView/Text_pre_1"), "S\n1") << "the names run downwards, one character a line";
    EXPECT_EQ(text("CrossWinwarView/Text_name_1"), "资\n深\n驯\n兽\n师");
    EXPECT_FALSE(lit("Line1_1") || lit("Line1_2"));
    // Goes through the 8 + 4 + 2 + 1 = 15 matches of a bracket of 16. The smaller side of each box
    // is measured, so a wide but flat one fails too.
    for (const auto& [stage, count] : {std::pair{16, 8}, {8, 4}, {4, 2}, {2, 1}}) {
        for (int number = 1; number <= count; ++number) {
            const std::string match = fmt::format("CrossWinwarView/Match{}_{}", stage, number);
            const Rect box = node(match).worldBounds();
            EXPECT_GE(std::min(box.size.width, box.size.height), 56) << match << " is a finger's width";
            EXPECT_GE(dynamic_cast<const Label&>(node(match + "/Text_label")).style().size, 18) << match;
        }
    }
    EXPECT_EQ(text("CrossWinwarView/Match16_1/Text_label"), tr("RES_RES_58"));
    // The next round's match has no pair yet, so it shows a question mark instead of the label for
    // open bets.
    EXPECT_EQ(text("CrossWinwarView/Match8_1/Text_label"), "?");
    tap("CrossWinwarView/Match16_1");
    view(_viewname::CROSS_WIN_COMPARE);
    EXPECT_EQ(text("CrossCompareView/Left/Text_name"), "S1." + cache().Player->getName())
        << "place 1 stands left";
    tap("CrossCompareView/Left/Button_side");
    tap("CrossCompareView/Stake_2");
    look("cross-kings-bet");
    // The payout on show is twice the stake: 60000 gives 120000.
    EXPECT_EQ(text("CrossCompareView/Text_payout"), "120000");
    const int before = gold();
    tap("CrossCompareView/Button_bet");
    EXPECT_EQ(takeToast(), tr("RES_RES_73"));
    EXPECT_EQ(gold(), before - 60000);
    // The total is written in units of ten thousand with one decimal, so 60000 reads 6.0.
    EXPECT_EQ(text("CrossCompareView/Left/Text_total"), "6.0" + tr("SYS_DEC7"));
    tap("CrossCompareView/Button_bet");
    EXPECT_EQ(takeToast(), tr("RES_RES_60")) << "one bet a match";
    // The refused second bet must leave the gold where the first one put it.
    EXPECT_EQ(gold(), before - 60000);

    tap("CrossCompareView/Left/Button_words");
    view(_viewname::CROSS_WIN_WORD);
    // Types 25 characters, of which the first 21 are kept: two runs of ten and one more.
    type("CrossSendView/Edit_words", "一二三四五六七八九十一二三四五六七八九十一二三四五");
    EXPECT_EQ(node<EditBox>("CrossSendView/Edit_words").text(), "一二三四五六七八九十一二三四五六七八九十一")
        << "the field takes 21 characters";
    // This text replaces the earlier one, and its blanks at both ends are gone from the words
    // shown after sending.
    type("CrossSendView/Edit_words", "  王者必胜  ");
    tap("CrossSendView/Button_send");
    settle();
    EXPECT_EQ(text("CrossCompareView/Left/Text_words"), "王者必胜");
    EXPECT_FALSE(find("CrossCompareView/Right/Button_words")) << "only the own side speaks";

    view(_viewname::CROSS_WIN_COMPARE).onCloseSelfView();
    // Two clocks are involved. The server's is moved past the round's end, and the cached
    // countdown is cut to 1 so that the page asks for the new state within the next three seconds.
    command("clock +21601");
    cache().Cross->getWinData().nextTime = 1;
    run(3);
    EXPECT_EQ(text("CrossWinwarView/Match16_1/Text_label"), tr("RES_RES_59")) << "the round was fought";
    // Exactly one of the two joints may be lit, since one side wins the match.
    EXPECT_NE(lit("Line1_1"), lit("Line1_2")) << "the winner's way out of the match is gold";
    EXPECT_EQ(text("CrossWinwarView/Match8_1/Text_label"), tr("RES_RES_58"));
    // The stake of 60000 had left before - 60000, and the payout of 120000 brings that to before +
    // 60000.
    EXPECT_EQ(gold(), before + 60000) << "the bet on place 1 paid twice its stake";
}

TEST_F(KingsWar, ALongNameFitsItsPlaceAndAPlaceNobodyHoldsStaysBlank) {
    openBracket("kings 1");
    edit([](dev::Role& role) {
        // Pushes a record that fills place 1 alone, so the long name and the empty places can be
        // checked on the same page.
        role.push(KingsWarReply{
            .rankUkings = {{.index = 1, .win = 16, .namePre = "S128", .roleName = "天下第一驯兽大师"}},
            .state = 1,
            .nextTime = 600});
    });
    settle();
    EXPECT_EQ(text("CrossWinwarView/Text_pre_1"), "S\n1\n2\n8");
    EXPECT_EQ(text("CrossWinwarView/Text_name_1"), "天\n下\n第\n一\n驯\n兽\n大\n师");
    // Samples the empty places, among them place 2, whose absence leaves place 1 without a rival
    // in the first match.
    for (const int place : {2, 8, 9, 16}) {
        EXPECT_EQ(text(fmt::format("CrossWinwarView/Text_pre_{}", place)), "") << place;
        EXPECT_EQ(text(fmt::format("CrossWinwarView/Text_name_{}", place)), "") << place;
    }
    EXPECT_EQ(text("CrossWinwarView/Match16_1/Text_label"), tr("RES_RES_77"));
    look("cross-kings-war-long-name");
}

// A fought match opens its list of games, where an unfought one opens the comparison with its
// bets.
TEST_F(KingsWar, AFoughtMatchsGamesReplayAndLeadBackToThem) {
    openBracket("kings 1");
    tap("CrossWinwarView/Match16_2");
    view(_viewname::CROSS_VIDEO_TRUE);
    look("cross-kings-games");
    EXPECT_EQ(text("CrossVideoView/Text_winner"), "S2.白虎");
    EXPECT_EQ(node<ListView>("CrossVideoView/List").content().children().size(), 3u);
    tap("CrossVideoView/List/Game/Button_replay");
    // The title shows that the replay has begun. It has to name the two finalists, because a
    // replay is not the player's own fight.
    runUntil([&] { return find("FightView/Text_12"); }, "the replay");
    const std::string title = text("FightView/Text_12");
    EXPECT_TRUE(title.starts_with("S2.白虎 VS S")) << title << ": the finalists fight, not the player";
    EXPECT_EQ(title.find(cache().Player->getName()), std::string::npos) << title;
    runUntil([&] { return find("Text_hint"); }, "the result", 90);
    run(3);
    tapAt({20, 60});
    // Leaving the replay must bring back the whole stack of pages, with the ladder and the bracket
    // open beneath the list and the three games listed again.
    runUntil([&] { return isOpen(_viewname::CROSS_VIDEO_TRUE); }, "the games again");
    settle();
    EXPECT_TRUE(isOpen(_viewname::CROSS_WAR_MAIN));
    EXPECT_TRUE(isOpen(_viewname::CROSS_WIN_WAR));
    EXPECT_EQ(node<ListView>("CrossVideoView/List").content().children().size(), 3u);
}

TEST_F(KingsWar, ARoundsEndAskedForOnALostConnectionIsAskedAgainOnceItIsBack) {
    openBracket("kings 1");
    // Asserted, not just expected: if bets are not open at the start, the rest of the test says
    // nothing.
    ASSERT_EQ(text("CrossWinwarView/Text_phase"), tr("RES_RES_64"));
    command("stall");
    // Advances the clock by the whole time left in the round, so the page asks for the new state
    // while the server is stalled. The phase must stay as it was until an answer comes.
    clock.advance(cache().Cross->getWinData().nextTime);
    run(3);
    EXPECT_EQ(text("CrossWinwarView/Text_phase"), tr("RES_RES_64")) << "the question went unanswered";
    command("drop");
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    tapText(tr("NET_MGR_DESC2"));
    settle();
    run(1);  // the page's clock shows the phase of a new record at its next tick
    EXPECT_EQ(text("CrossWinwarView/Text_phase"), tr("RES_RES_66")) << "the round's matches are being fought";
}

TEST_F(KingsWar, TheChampionIsWorshippedOnceADayAndTheRewardsAreListed) {
    openBracket("kings 4");
    EXPECT_EQ(text("CrossWinwarView/Text_server"), tr("RES_RES_69"));
    look("cross-kings-war-crowned");
    tap("CrossWinwarView/Button_worship");
    view(_viewname::CROSS_WIN_MOBAO);
    look("cross-worship");
    const int coins = int(role().balance(dev::Currency::crossCoins));
    tap("CrossMoBaiView/Button_worship");
    // The toast names the same 11000 coins that the balance gains, and afterwards the button is
    // dimmed for the day.
    EXPECT_EQ(takeToast(), tr("RES_RES_63", 11000));
    EXPECT_EQ(int(role().balance(dev::Currency::crossCoins)), coins + 11000);
    EXPECT_FALSE(node<Button>("CrossMoBaiView/Button_worship").bright());
    view(_viewname::CROSS_WIN_MOBAO).onCloseSelfView();
    tap("CrossWinwarView/Button_reward");
    view(_viewname::CROSS_WIN_REWARD);
    look("cross-kings-rewards");
    // The first two places are written on their medals, in the digit font of each place.
    for (const auto& [row, digits] : {std::pair{1, "1"}, std::pair{2, "2"}, std::pair{3, ""}}) {
        // The list's first child, index 0, stands before the places, so row 1 is the first place
        // and row 2 the second.
        const Node& line = *node<ListView>("CrossRewardView/List").content().children()[size_t(row)];
        // A hidden label counts as empty text, so the third place passes whether its digits are
        // hidden or blank.
        EXPECT_EQ(line.child("Digits_place").visible() ? line.child<DigitLabel>("Digits_place").text() : "",
                  digits);
    }
    EXPECT_EQ(node<ListView>("CrossRewardView/List").content().children().size(), 6u);
}

TEST_F(KingsWar, BeforeTheCrownNobodyHasWorshippedAndNoWorshipIsOffered) {
    openBracket("kings 1");
    EXPECT_EQ(text("CrossWinwarView/Text_phase"), tr("RES_RES_64")) << "bets are open";
    view(_viewname::CROSS_WIN_WAR).onCloseSelfView();
    // Reaches the worship page from the ladder's own button, where the champion's test goes
    // through the bracket.
    tap("CrossMainView/Button_worship");
    view(_viewname::CROSS_WIN_MOBAO);
    EXPECT_EQ(takeToast(), tr("RES_RES_53"));
    EXPECT_EQ(text("CrossMoBaiView/Text_count"), "0");
    look("cross-worship-uncrowned");
    const auto& worship = node<Button>("CrossMoBaiView/Button_worship");
    EXPECT_FALSE(worship.bright()) << "with nobody to worship, the button is dimmed";
    EXPECT_FALSE(worship.touchable());
}

class Machine : public Ladder {
protected:
    // Needs the ladder on screen, as the button is on it. Reopening the page makes a new view, so
    // callers take the new reference and leave the old one.
    CrossXinView& open() {
        tap("CrossMainView/Button_machine");
        return view(_viewname::CROSS_WAR_XIN);
    }

    // The view blocks input while its ring turns; cells and balances are read once that has ended.
    void await(CrossXinView& machine) {
        runUntil([&] { return !machine.blocked(); }, "the ring to turn", 10);
        settle();
    }

    // Cells are numbered from 1 up to and including CrossXinView::cells, and an empty one converts
    // to false.
    int filled(const CrossXinView& machine) {
        int count = 0;
        for (int cell = 1; cell <= CrossXinView::cells; ++cell) count += machine.cellAt(cell) ? 1 : 0;
        return count;
    }
};

// Goes through the life of a draw, from ring to bag or sale, and then through the summon with its
// question for the day.
TEST_F(Machine, DrawsLandInTheBagAndASummonRaisesTheLevelOnce) {
    loginAs("veteran");
    command("money 101 50000");
    command("machine 1");
    enter();
    tap("TestTipsView/Button_sure");
    const std::string coins = text("CrossMainView/Text_coins");
    CrossXinView& machine = open();
    look("cross-machine");
    EXPECT_EQ(text("CrossXinView/Text_coins"), coins) << "the ladder and the machine show one purse";
    EXPECT_EQ(machine.frontFigure(), 1);

    tap("CrossXinView/Button_draw");
    EXPECT_TRUE(machine.blocked());
    await(machine);
    EXPECT_EQ(filled(machine), 1);
    tap("CrossXinView/Check_ten");
    tap("CrossXinView/Button_draw");
    await(machine);
    look("cross-machine-ten");
    // The first draw is still lying in the ring, so ten more make 11, and the cache has to agree.
    EXPECT_EQ(filled(machine), 11);
    EXPECT_EQ(cache().Cross->getSh_Data().items.size(), 11u);
    EXPECT_EQ(text("CrossXinView/Text_coins"), std::to_string(role().balance(dev::Currency::crossCoins)));

    // The item's id is read before the take, which empties the cells. More than one cell may hold
    // the same item, so the bag is checked for growth and not for an exact number.
    const int taken = machine.cellAt(1)->mId;
    const int held = role().count(taken);
    tap("CrossXinView/Button_take");
    EXPECT_EQ(takeToast(), tr("DUI_DEC_93"));
    EXPECT_EQ(filled(machine), 0);
    EXPECT_GT(role().count(taken), held);
    // Taking from an empty ring is answered with a toast of its own.
    tap("CrossXinView/Button_take");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_58"));

    tap("CrossXinView/Button_draw");
    await(machine);
    tap("CrossXinView/Button_sell");
    tap("TestTipsView/Button_sure");
    settle();
    EXPECT_EQ(filled(machine), 0);
    EXPECT_EQ(text("CrossXinView/Text_coins"), std::to_string(role().balance(dev::Currency::crossCoins)));

    // Sets the machine back to level 1 on the server; the page is reopened to show it.
    command("machine 1");
    machine.onCloseSelfView();
    CrossXinView& again = open();
    const int diamonds = int(role().balance(dev::Currency::diamonds));
    tap("CrossXinView/Button_summon");
    view(_viewname::NOENOUGHTVIEW);
    // The box is ticked before confirming, which is what keeps the question away from the second
    // summon below.
    tap("Noenoughtview/CheckBox");
    tap("Noenoughtview/Button_sure");
    await(again);
    // The summon moves the front figure from 1 to 4 and costs 100 diamonds. Another one right
    // after is refused.
    EXPECT_EQ(again.frontFigure(), 4);
    EXPECT_EQ(int(role().balance(dev::Currency::diamonds)), diamonds - 100);
    tap("CrossXinView/Button_summon");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_54"));
    command("machine 2");
    again.onCloseSelfView();
    open();
    tap("CrossXinView/Button_summon");
    settle();
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW)) << "the day box spares the question for today";
}

// Each page is already open when its push arrives, and the two amounts differ, so a label left
// over from before cannot pass.
TEST_F(Machine, APushOfCoinsRedrawsTheLadderAndTheMachine) {
    loginAs("veteran");
    command("machine 1");
    enter();
    tap("TestTipsView/Button_sure");
    command(fmt::format("money {} 4321", int(dev::Currency::crossCoins)));
    EXPECT_EQ(text("CrossMainView/Text_coins"), "4321");
    open();
    command(fmt::format("money {} 1234", int(dev::Currency::crossCoins)));
    EXPECT_EQ(text("CrossXinView/Text_coins"), "1234");
}

TEST_F(Machine, FragmentsAndCoinsBuyRunesAndGoodsIntoTheBag) {
    loginAs("veteran");
    command("money 101 900000");
    // The second argument is the stock of fragments, 90. The rune bought below costs 45 and leaves
    // 45.
    command("machine 1 90");
    enter();
    tap("TestTipsView/Button_sure");
    open();
    tap("CrossXinView/Button_exchange");
    view(_viewname::CROSS_XIN_DUIHUAN);
    look("cross-exchange");
    EXPECT_EQ(text("CrossXinDuiView/Text_fragments"), tr("RES_RES_13") + "90");
    // Counts the records in the rune bag that carry this id, so one rune bought has to add one
    // record.
    const auto runesHeld = [&](int mId) {
        return std::ranges::count(role().items(slot_range::runeBag), mId, &ItemRecord::mId);
    };
    const auto runes = runesHeld(400015001);
    tapInRow("CrossXinDuiView/List", conf().Item->getName(400015001), "Button_exchange");
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(text("CrossXinDuiView/Text_fragments"), tr("RES_RES_13") + "45");
    EXPECT_EQ(runesHeld(400015001), runes + 1);
    // The reward popup is closed first, then the exchange page beneath it, so that the machine's
    // shop button can be tapped.
    mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
    view(_viewname::CROSS_XIN_DUIHUAN).onCloseSelfView();

    tap("CrossXinView/Button_shop");
    view(_viewname::CROSS_SHOP_SH);
    look("cross-shop");
    // Price and item come from the first row of the shop's configuration, so the test follows the
    // table when its prices change. The table must not be empty.
    const SoulGoodsRow& first = *conf().Shop->getShShop().begin();
    const auto held = runesHeld(first.mid);
    const int coins = int(role().balance(dev::Currency::crossCoins));
    tapInRow("CrossSHshop/List", conf().Item->getName(first.mid), "Button_buy");
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(runesHeld(first.mid), held + 1);
    EXPECT_EQ(int(role().balance(dev::Currency::crossCoins)), coins - first.cost_soul);
    EXPECT_EQ(text("CrossSHshop/Text_coins"), std::to_string(coins - first.cost_soul));
}

}  // namespace
}  // namespace gb
