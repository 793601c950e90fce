/*
 * Plays the board game through its interface against a scripted server: it taps nodes by path,
 * lets game time run and compares texts, positions and open views. Every test logs in as "veteran"
 * and opens the board with the fixture's helper. Commands that set up the board or the activity
 * come before the board is opened, while "lottery dice" comes just before the roll it decides.
 * Where a test needs a state that no roll yields on demand, it pushes a server record straight to
 * the client. The visibility of Panel_11 is the shared sign that the piece is still moving.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/text.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/monopoly/monopoly_rank_view.h"
#include "features/monopoly/mysterious_shop_view.h"
#include "features/monopoly/tour_awards_view.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_buy_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

// Shared steps for the tests. Positions are read from the live nodes, so the expectations follow
// the layout and need no fixed coordinates, apart from the piece standing 10 units left of its
// cell.
class Monopoly : public Journey {
protected:
    void openBoard() {
        // The entry button is looked up first, and the tab is tapped only when the button is not
        // there.
        if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
        tap("MainView/haoLiBtn");
        view(_viewname::RANKENTY);
        tap("RichRankEntryView/Entry_1044");
        settle();
        view(_viewname::ACT_MONOPOLY_VIEW);
    }
    ActiveMonopolyView& board() { return view(_viewname::ACT_MONOPOLY_VIEW); }
    /// Until the piece has arrived and the board takes touches again.
    void waitForArrival() {
        // Panel_11 shows for as long as a walk lasts, so its disappearance marks the arrival. The
        // limit of 30 leaves room for a further move and its bubble. Call this after the tap that
        // rolls, since a panel that is not yet shown ends the wait at once.
        runUntil([this] { return !board().child("Panel_11").visible(); }, "the piece arrives", 30);
        settle();
    }
    Vec2 piece() { return board().child("Piece").position(); }
    Vec2 cell(int id) { return board().child(fmt::format("Cell_{}", id)).position(); }
};

TEST_F(Monopoly, RollsWalkTheBoardAndTenRollsLandAtOnce) {
    loginAs("veteran");
    openBoard();
    look("monopoly-board");
    EXPECT_EQ(text("ActiveMonopolyView/Text_score_2"), "0");
    EXPECT_EQ(text("ActiveMonopolyView/Text_rank_2"), tr("ACTIVE_LUCK_STAR_17"));
    EXPECT_FALSE(board().child("Button_shop").visible());
    EXPECT_EQ(text("ActiveMonopolyView/Button_luckdice/Text_count"), "3");
    EXPECT_EQ(cache().Player->_getATT_40915(), 5 + 3) << "five free rolls and three lucky dice wait";

    // The face is fixed before the tap that uses it. The piece starts on cell 1, so a 2 brings it
    // to cell 3.
    command("lottery dice 2");
    tap("ActiveMonopolyView/Button_get_1");
    // Long enough for the roll to have begun and short enough that the piece is still under way,
    // which the panel check needs.
    run(0.4);
    look("monopoly-rolling");
    EXPECT_TRUE(board().child("Panel_11").visible()) << "no second roll while the piece moves";
    waitForArrival();
    EXPECT_EQ(piece().x, cell(3).x - 10);
    EXPECT_EQ(text("ActiveMonopolyView/Text_score_2"), "3");
    view(_viewname::PACKGETITEM);
    look("monopoly-prize");
    // The prize view is closed before the next roll is tapped on the board beneath it.
    tap("GetItemView/Button_sure");

    // Ten rolls ask for confirmation first, and nothing is rolled until the tip's sure button is
    // tapped. The score then goes from 3 to 3 + 10 * 3 = 33.
    tap("ActiveMonopolyView/Button_get_2");
    view(_viewname::TIPS);
    look("monopoly-ten-rolls");
    tap("TestTipsView/Button_sure");
    waitForArrival();
    EXPECT_EQ(text("ActiveMonopolyView/Text_score_2"), "33") << "ten rolls, three points each";
    EXPECT_FALSE(board().child("Image_dice").visible());
    EXPECT_EQ(text("ActiveMonopolyView/Text_1"), tr("MONO_DICE_COST") + ":") << "the free rolls are spent";
    EXPECT_EQ(text("ActiveMonopolyView/Text_2"), "50");
}

TEST_F(Monopoly, ALuckyDieLandsOnTheFaceChosenAndTheCellMovesThePieceOn) {
    loginAs("veteran");
    // Puts the piece on cell 1 with two lucky dice, so the face 6 chosen below leads to cell 7 and
    // leaves one die.
    command("board 1 2");
    openBoard();
    EXPECT_EQ(text("ActiveMonopolyView/Button_luckdice/Text_count"), "2");
    tap("ActiveMonopolyView/Button_luckdice");
    view(_viewname::PETLUCKYDICEVIEW);
    look("monopoly-lucky-die");
    tap("PetLuckyDiceView/Image_dice_6");
    EXPECT_FALSE(isOpen(_viewname::PETLUCKYDICEVIEW));
    // Cell 7 moves the piece one to three cells on or back, and says so first.
    runUntil([this] { return board().child("Piece/Image_speak").visible(); }, "the piece speaks", 20);
    look("monopoly-further-move");
    const std::string said = text("ActiveMonopolyView/Text_speak");
    // The number of cells is random, so only the first six bytes of the message are compared, and
    // either direction is accepted.
    EXPECT_TRUE(said.starts_with(tr("MOMO_MOVE_DICE1", 1).substr(0, 6)) ||
                said.starts_with(tr("MOMO_MOVE_DICE2", 1).substr(0, 6)))
        << said;
    // Read while the bubble is up, before the further move begins. After the arrival the piece has
    // left cell 7 and this would fail.
    EXPECT_NEAR(piece().x, cell(7).x - 10, 0.5) << "the die's own move ends on the cell thrown";
    waitForArrival();
    EXPECT_NE(piece().x, cell(7).x - 10) << "then the piece moves on";
    EXPECT_EQ(text("ActiveMonopolyView/Button_luckdice/Text_count"), "1");
}

TEST_F(Monopoly, AFurtherMoveWaitsForItsBubbleAndThenWalksCellByCell) {
    loginAs("veteran");
    openBoard();
    // Read straight off the board: waiting for it to open would let time pass between two looks.
    const ActiveMonopolyView& shown = board();
    // Half a unit of tolerance absorbs rounding in the position. The lambda reads the nodes afresh
    // through the reference, so one call tells where the piece is at that moment.
    const auto standsOn = [&](int cell) {
        return std::abs(shown.child("Piece").position().x -
                        (shown.child(fmt::format("Cell_{}", cell)).position().x - 10)) < 0.5f;
    };
    const auto speaks = [&] { return shown.child("Piece/Image_speak").visible(); };
    // One record and the path it should produce. curStep is the final cell, with point and
    // movePoint already counted in, and a negative movePoint walks back.
    struct Case {
        int curStep, point, movePoint;
        std::vector<int> walk, further;
        std::string said;
    };
    // The start follows from the record as curStep - movePoint - point. The first case starts at
    // 16 - 2 - 3 = 11, walks to 14 and goes on to 16. The second starts at 18 + 2 - 2 = 18, walks
    // to 20 and comes back to 18. The second start is not where the first case ended, so the walk
    // must be taken from the record and not from where the piece stood.
    for (const Case& move : {Case{16, 3, 2, {12, 13, 14}, {15, 16}, tr("MOMO_MOVE_DICE1", 2)},
                             Case{18, 2, -2, {19, 20}, {19, 18}, tr("MOMO_MOVE_DICE2", 2)}}) {
        MonopolyRollReply record;
        record.curStep = move.curStep;
        record.point = move.point;
        record.movePoint = move.movePoint;
        server->edit(account, [&](dev::Role& role) { role.push(record); });
        // After the die has rolled, one cell each half second.
        for (int at : move.walk) {
            // The first cell gets 3 seconds because the die rolls before it. Later cells get 0.6,
            // just over the half second of a hop, so a pause or a skipped cell fails the test.
            runUntil([&] { return standsOn(at); }, fmt::format("the walk reaches cell {}", at),
                     at == move.walk.front() ? 3 : 0.6);
            EXPECT_FALSE(speaks()) << at;
        }
        runUntil(speaks, "the piece speaks", 1);
        EXPECT_EQ(shown.child<Label>("Piece/Image_speak/Text_speak").text(), move.said);
        // Most of the bubble's time passes here. The piece must still stand on the last cell of
        // the walk, and the panel must still hold off touches.
        run(2.4);
        EXPECT_TRUE(standsOn(move.walk.back())) << "the bubble speaks before the piece moves on";
        EXPECT_TRUE(shown.child("Panel_11").visible()) << "and the board takes no roll meanwhile";
        // The limit of 1.5 covers what is left of the bubble's time and the first hop.
        for (int at : move.further)
            runUntil([&] { return standsOn(at); }, fmt::format("the further move reaches cell {}", at), 1.5);
        runUntil([&] { return !shown.child("Panel_11").visible(); }, "the piece arrives", 1);
        EXPECT_TRUE(standsOn(move.curStep));
    }
}

TEST_F(Monopoly, ThePieceArrivesAsItsLastHopLandsSoThatNoTapIsLostToAWalkThatLooksOver) {
    loginAs("veteran");
    command("board 1 2");
    openBoard();
    const ActiveMonopolyView& shown = board();
    // Cell 4 is the shop's.
    const float shopCell = cell(4).x - 10;
    tap("ActiveMonopolyView/Button_luckdice");
    tap("PetLuckyDiceView/Image_dice_3");
    // Both conditions are needed. A piece without actions may not have set off yet, and a piece at
    // the right position may still be finishing its hop.
    const auto landed = [&] {
        const Node& piece = shown.child("Piece");
        return !piece.hasActions() && std::abs(piece.position().x - shopCell) < 0.5f;
    };
    runUntil(landed, "the piece lands on the shop's cell", 10);
    // Checked straight after the landing, without waitForArrival, whose wait for the panel would
    // hide a delay between the last hop and the release of the board.
    EXPECT_FALSE(shown.child("Panel_11").visible()) << "a roll tapped now would be swallowed unseen";
    EXPECT_TRUE(isOpen(_viewname::MYSTERIUOUSSHOP)) << "the shop opens as the piece stands there";
    view(_viewname::MYSTERIUOUSSHOP);
    tap("MysteriousShopView/Button_close");
    run(0.5);
    // The score is kept so that the roll after the shop can be told from a tap that had no effect.
    const std::string score = text("ActiveMonopolyView/Text_score_2");
    command("lottery dice 1");
    tap("ActiveMonopolyView/Button_get_1");
    waitForArrival();
    EXPECT_NE(text("ActiveMonopolyView/Text_score_2"), score) << "the next roll is rolled";
}

TEST_F(Monopoly, ALuckyDieThatWinsALuckyDieBackSaysSoAndTheBadgeStopsAt99) {
    loginAs("veteran");
    // Starts on cell 3, so a 6 lands on cell 9. The 150 dice held are more than the badge shows,
    // which reads 99 before and after the throw.
    command("board 3 150");
    openBoard();
    EXPECT_EQ(text("ActiveMonopolyView/Button_luckdice/Text_count"), "99");
    tap("ActiveMonopolyView/Button_luckdice");
    view(_viewname::PETLUCKYDICEVIEW);
    // Cell 9 gives a lucky die for the one thrown, so the count stays where it was.
    tap("PetLuckyDiceView/Image_dice_6");
    waitForArrival();
    EXPECT_NEAR(piece().x, cell(9).x - 10, 0.5);
    EXPECT_TRUE(board().child("Piece/Image_speak").visible());
    // The bubble names the one die won back.
    EXPECT_EQ(text("ActiveMonopolyView/Text_speak"), tr("MONO_SPEAK_LUCK", 1));
    EXPECT_EQ(text("ActiveMonopolyView/Button_luckdice/Text_count"), "99");
}

TEST_F(Monopoly, ALapEndsWithItsTipAndItsRewardIsClaimedOnce) {
    loginAs("veteran");
    // From cell 38 a 3 passes the end of the board: 38 + 3 = 41, which is cell 1 on a lap of 40
    // cells.
    command("board 38");
    openBoard();
    command("lottery dice 3");
    tap("ActiveMonopolyView/Button_get_1");
    waitForArrival();
    EXPECT_EQ(takeToast(), tr("MONO_TOUR_DEC"));
    EXPECT_EQ(text("ActiveMonopolyView/Text_tour_2"), "1");
    EXPECT_NEAR(piece().x, cell(1).x - 10, 0.5);
    // The cell may or may not hand out an item, so the prize view is closed only if it came up.
    // Left open, it would lie over the awards button.
    if (isOpen(_viewname::PACKGETITEM)) tap("GetItemView/Button_sure");

    EXPECT_TRUE(node("ActiveMonopolyView/Button_awards/RedPoint").visible());
    tap("ActiveMonopolyView/Button_awards");
    view(_viewname::TOURAWARDSVIEW);
    look("monopoly-lap-rewards");
    // One lap is done. The first reward needs one and can be claimed, while the third needs five
    // and shows 1 of 5.
    EXPECT_EQ(text("TourAwardsView/Tour_1/Text_progress"), tr("CARD_104", 1, 1));
    EXPECT_EQ(text("TourAwardsView/Tour_3/Text_progress"), tr("CARD_104", 1, 5));
    EXPECT_FALSE(node<Button>("TourAwardsView/Tour_2/Button_get").bright());
    tap("TourAwardsView/Tour_1/Button_get");
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
    EXPECT_TRUE(node("TourAwardsView/Tour_1/Image_completed").visible());
    // A claimed reward loses its button altogether, whereas one not yet earned keeps a dimmed
    // button.
    EXPECT_FALSE(find("TourAwardsView/Tour_1/Button_get"));
    tap("TourAwardsView/Button_close");
    settle();
    EXPECT_FALSE(find("ActiveMonopolyView/Button_awards/RedPoint")) << "the board asks again";
}

TEST_F(Monopoly, TheShopCellOpensTheShopWhoseGoodsSellOut) {
    loginAs("veteran");
    openBoard();
    // From cell 1 a 3 lands on cell 4, whose shop opens on arrival without a tap.
    command("lottery dice 3");
    tap("ActiveMonopolyView/Button_get_1");
    waitForArrival();
    view(_viewname::MYSTERIUOUSSHOP);
    look("monopoly-shop");
    // A rare creature chest, at half of what it is worth wherever it is sold.
    EXPECT_EQ(text("MysteriousShopView/Good_1001/Text_diamod"), "1280");
    EXPECT_EQ(text("MysteriousShopView/Good_1001/Text_diamod2"), "640");
    // The balance is read before the purchase, so the check is on the difference of 640 and not on
    // what the account happens to hold.
    const int64_t diamonds = cache().Fortune->getZs();
    tap("MysteriousShopView/Good_1001/Button_buy_20");
    EXPECT_EQ(takeToast(), tr("ACTIVE_OLD_BACK_15"));
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 640);
    EXPECT_TRUE(node("MysteriousShopView/Good_1001/Image_1").visible()) << "sold out";
    EXPECT_FALSE(find("MysteriousShopView/Good_1001/Button_buy_20"));
    tap("MysteriousShopView/Button_close");
    run(0.5);
    EXPECT_FALSE(isOpen(_viewname::MYSTERIUOUSSHOP));
    EXPECT_TRUE(node("ActiveMonopolyView/Button_shop").visible()) << "the other goods wait";

    tap("ActiveMonopolyView/Button_rank");
    view(_viewname::MONO_RANK_VIEW);
    look("monopoly-ranking");
    auto& places = node<TableView>("MonopolyRankView/ListView_1");
    EXPECT_EQ(places.count(), 10u) << "filled up to ten places";
    // The list is scrolled to its end before the tenth place is looked up.
    places.setOffset(places.maxOffset());
    settle();
    EXPECT_TRUE(find("MonopolyRankView/Place_10"));
    EXPECT_TRUE(node("MonopolyRankView/Text_myscore_0").visible()) << "too few points to be ranked";
    tap("MonopolyRankView/Button_close");
}

TEST_F(Monopoly, AShopStockedWithSeveralSellsThemThroughTheAmountPicker) {
    loginAs("veteran");
    // The last argument stocks three of a good, which brings in the amount picker that a single
    // one does without.
    command("board 1 3 0 3");
    openBoard();
    command("lottery dice 3");
    tap("ActiveMonopolyView/Button_get_1");
    waitForArrival();
    view(_viewname::MYSTERIUOUSSHOP);
    EXPECT_EQ(text("MysteriousShopView/Good_1001/Text_numdec_35"), tr("CARD_103") + "3" + tr("CARD_102"));
    const int64_t diamonds = cache().Fortune->getZs();
    tap("MysteriousShopView/Good_1001/Button_buy_20");
    view(_viewname::PLURAL_BUY_TIPSVIEW);
    // The picker starts at one, so one tap makes it two. Buying them costs 2 * 640 = 1280 and
    // leaves one of the three.
    tap("PluralItemTipsView/Button_more");
    EXPECT_EQ(text("PluralItemTipsView/Text_count"), "2");
    tap("PluralItemTipsView/Button_buy");
    settle();
    EXPECT_FALSE(isOpen(_viewname::PLURAL_BUY_TIPSVIEW));
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 2 * 640);
    EXPECT_EQ(text("MysteriousShopView/Good_1001/Text_numdec_35"), tr("CARD_103") + "1" + tr("CARD_102"));
    tap("MysteriousShopView/Good_1001/Button_buy_20");
    EXPECT_FALSE(isOpen(_viewname::PLURAL_BUY_TIPSVIEW)) << "the last one is bought at once";
    EXPECT_TRUE(node("MysteriousShopView/Good_1001/Image_1").visible()) << "sold out";
}

TEST_F(Monopoly, TheShopOffersSeveralOfAGoodAndSaysWhenNothingIsLeft) {
    loginAs("veteran");
    // With the third argument set to 1 the shop can be entered from its button at once, with no
    // roll to cell 4.
    command("board 1 3 1");
    openBoard();
    tap("ActiveMonopolyView/Button_shop");
    view(_viewname::MYSTERIUOUSSHOP);
    EXPECT_EQ(takeToast(), "") << "no tip while goods are left";
    // Pushes a stock reply while the shop is open and lets the view take it in. A good with a
    // count of zero stays listed as sold out, and one that is absent from the map is not listed.
    const auto shopWith = [this](IntMap left) {
        edit([&](dev::Role& role) { role.push(MonopolyShopReply{.leftTimesMap = left}); });
        settle();
    };

    shopWith({{1001, 3}, {1002, 0}, {1004, 1}});
    EXPECT_FALSE(find("MysteriousShopView/Good_1003")) << "a good that the server leaves out is not offered";
    EXPECT_TRUE(node("MysteriousShopView/Good_1002/Image_1").visible());
    EXPECT_FALSE(find("MysteriousShopView/Good_1002/Text_numdec_35"));
    EXPECT_EQ(text("MysteriousShopView/Good_1001/Text_numdec_35"), tr("CARD_103") + "3" + tr("CARD_102"));
    tap("MysteriousShopView/Good_1001/Button_buy_20");
    view(_viewname::PLURAL_BUY_TIPSVIEW);
    look("monopoly-shop-several");
    // Ten more than one would be 11, but the picker stops at the three that are left.
    tap("PluralItemTipsView/Button_more10");
    EXPECT_EQ(text("PluralItemTipsView/Text_count"), "3") << "no more than are left";
    tap("PluralItemTipsView/Button_cancel");

    shopWith({{1001, 0}, {1002, 0}, {1003, 0}, {1004, 0}, {1005, 0}});
    EXPECT_EQ(takeToast(), tr("NONO_SHOP_ZERO"));
    EXPECT_TRUE(find("MysteriousShopView/Good_1005/Image_1"));
    // An empty map counts as nothing left too: the tip comes again, and this time the goods
    // themselves are gone.
    shopWith({});
    EXPECT_EQ(takeToast(), tr("NONO_SHOP_ZERO"));
    EXPECT_FALSE(find("MysteriousShopView/Good_1001"));
}

TEST_F(Monopoly, ABoardWithAWeekLeftCountsItsHoursPastADayAndTheHubItsDaysToPlay) {
    loginAs("veteran");
    // 604800 seconds are 168 hours, which read 167:59 once a moment has passed. The hub takes off
    // the last two hours: 604800 - 7200 = 597600 seconds, or 6 days and 22 hours, shown as 6 days,
    // 21 hours and 59 minutes.
    command("activity 1044 open 604800");
    openBoard();
    const std::string left = text("ActiveMonopolyView/Text_time_2");
    EXPECT_TRUE(left.starts_with("167:59:")) << left;
    const std::string toPlay = text("RichRankEntryView/Text_time");
    EXPECT_TRUE(toPlay.starts_with("6天21小时59分")) << "the last two hours are not for play: " << toPlay;
}

TEST_F(Monopoly, TheLastTwoHoursRefuseRollsAndLaterRecordsKeepTheClock) {
    loginAs("veteran");
    // Two hours and six seconds, so the board opens while rolls are still allowed and crosses into
    // the last two hours within the limit of 10 below.
    command("activity 1044 open 7206");
    openBoard();
    const std::string before = text("ActiveMonopolyView/Text_time_2");
    // Several refreshes in a row must not make the countdown run faster; the text has to read the
    // same as before them.
    for (int record = 0; record < 4; ++record) G_refreshMonoView();
    settle();
    EXPECT_EQ(text("ActiveMonopolyView/Text_time_2"), before) << "later records take no second off";
    runUntil([this] { return text("ActiveMonopolyView/Text_time_2") == "02:00:00"; }, "the last two hours",
             10);
    EXPECT_EQ(text("RichRankEntryView/Text_title"), tr("MONO_DICE_MON4"));
    tap("ActiveMonopolyView/Button_get_1");
    EXPECT_EQ(takeToast(), tr("MONO_DICE_MON5"));
    // The count drops from 5 + 3 to 3, as the free rolls can no longer be used.
    EXPECT_EQ(cache().Player->_getATT_40915(), 3) << "only lucky dice count now";
    tap("ActiveMonopolyView/Button_rank");
    EXPECT_TRUE(isOpen(_viewname::MONO_RANK_VIEW)) << "the ranking stays open to the player";
    tap("MonopolyRankView/Button_close");
    tap("ActiveMonopolyView/Button_awards");
    EXPECT_TRUE(isOpen(_viewname::TOURAWARDSVIEW)) << "and so do the lap rewards";
}

}  // namespace
}  // namespace gb
