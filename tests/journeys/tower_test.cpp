/*
 * Climbs the tower from the hub: battles with a decided outcome, the courage, award and box
 * dialogs that follow a win, sweeps, resets and the ranking. The fixture enters the tower and
 * fixes each battle's result, and the tests then answer the dialogs in the order they appear.
 * Expected stars, prices and diamonds are worked out from the cache or from earlier labels. The
 * console can also set the floor, and the tower is then left and entered again before its screen
 * is read.
 */
#include "cache/copy.h"
#include "cache/fortune.h"
#include "conf/activity/active.h"
#include "features/battle/fight_mgr.h"
#include "features/city/fuben_view.h"
#include "features/shop/vip_view.h"
#include "features/tower/award_dialogs.h"
#include "features/tower/climb_tower_view.h"
#include "features/tower/sweep_dialogs.h"
#include "features/tower/tower_dialogs.h"
#include "support/journey.h"

namespace gb {
namespace {

class Tower : public Journey {
protected:
    void enter() {
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::tower)));
        tap("TowerAlert/Button_close");
    }

    /// With the replays switched off.
    void enterAsVeteran() {
        // Ticking the box in the climb view lets fight() lead straight to the outcome; a test that
        // wants the battle itself calls enter() instead.
        loginAs("veteran");
        enter();
        tap("ClimbTowerView/CheckBox");
    }

    // The outcome is commanded before the tap that starts the battle. A win against opponent 1, 2
    // or 3 brings that many stars.
    void fight(int opponent, bool wins) {
        command(wins ? "battle win" : "battle lose");
        tap(fmt::format("Opponent_{}/Button_fight", opponent));
    }

    // Depends on each lost battle lowering lastCount, which is read afresh from the cache every
    // time round. The dialog is dismissed so that the opponent can be tapped again; with no lives
    // left nothing is fought.
    void loseEveryLife() {
        while (climb().lastCount > 0) {
            fight(1, false);
            tap("InspireView/Button_continue");
        }
    }

    static const TowerReply& climb() { return cache().Copy->towerData; }
};

TEST_F(Tower, WinsBringCourageAStarAwardAndBoxes) {
    enterAsVeteran();
    look("tower");
    fight(3, true);
    tap("Offer_3/Button_buy");
    EXPECT_EQ(takeToast(), tr("CLIMB_TIPS9"));
    tap("Offer_2/Button_buy");
    EXPECT_EQ(takeToast(), tr("CLIMB_TIPS5", 25));
    EXPECT_EQ(text("InspireView/Text_courage"), "0");
    // Ticked, this keeps the dialog from coming back: the loop below fights four floors without
    // once tapping Button_continue.
    tap("InspireView/CheckBox");
    tap("InspireView/Button_continue");

    for (int floor = 2; floor <= 5; ++floor) fight(3, true);
    EXPECT_FALSE(isOpen(_viewname::TOWER_YQ));
    EXPECT_EQ(text("ClimbTowerView/Text_floor"), tr("CLIMB_DESC2", 6));
    tap("TowerAwardAlert/Button_claim");
    const int64_t diamonds = cache().Fortune->getZs();
    EXPECT_FALSE(find("Buy_10"));
    // The offer of ten appears only once the single box is bought, so 1 + 10 = 11 boxes are paid
    // for. The diamonds were read after the award was claimed, which keeps it out of the sum.
    tap("Buy_1/Button_buy");
    tap("Buy_10/Button_buy");
    EXPECT_EQ(diamonds - cache().Fortune->getZs(), towerBoxPrice(cache().Copy->towerStarLvl(), 11));
    run(2);
    look("tower-boxes");
}

TEST_F(Tower, AReplayedBattleComesBackToTheNextFloor) {
    loginAs("veteran");
    enter();
    fight(2, true);
    // The replay must be on screen before it can be skipped.
    runUntil([this] { return find("FightView"); }, "the battle");
    mgr().Fight->jumpFight();
    node("Text_hint");
    tapAt({20, 60});
    tap("InspireView/Button_continue");
    EXPECT_EQ(text("ClimbTowerView/Text_floor"), tr("CLIMB_DESC2", 2));
    EXPECT_EQ(text("ClimbTowerView/Text_stars"), "2");
}

TEST_F(Tower, ASweepCostsWhatItSaidAndClaimsItsAwards) {
    enterAsVeteran();
    fight(2, true);
    tap("InspireView/Button_continue");
    tap("Button_sweep");
    // The first step of ten goes from 1 to 10, not to 11; after that tens are added and taken away
    // evenly.
    for (const auto& [button, count] :
         {std::pair{"more_1", "1"}, {"more_10", "10"}, {"more_10", "20"}, {"fewer_10", "10"}}) {
        tap(fmt::format("Button_{}", button));
        EXPECT_EQ(text("SweepTipsView/Text_count"), count);
    }
    constexpr int floors = 29;
    // Worked out before the sweep, because the stars it brings may change the level that the price
    // depends on.
    const int price = towerBoxPrice(cache().Copy->towerStarLvl(), 10) * 5;
    EXPECT_EQ(text("SweepTipsView/Text_price"), std::to_string(price));
    look("tower-sweep");
    const int64_t diamonds = cache().Fortune->getZs();
    tap("SweepTipsView/Button_sure");
    tap("STipsView/Button_sure");
    // Every floor drops one diamond.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - price + floors);
    tap("SweeqAwardView/Button_close");
    // Two stars from the first floor and three from each of the 29 swept make 2 + 29 * 3 = 89.
    EXPECT_EQ(text("ClimbTowerView/Text_stars"), "89");
    tap("Button_sweep");
    EXPECT_EQ(takeToast(), tr("CLIMB_TIPS1"));
    // Past the sweep limit, only a floor's first and fourth steps refuse.
    const int floorStart = climb().currPass;
    for (const int step : {1, 2, 3}) {
        // Moves the climb in the cache alone. Step 0 was refused just above, so the loop covers
        // the other three, and the true value is put back afterwards for the battle that follows.
        cache().Copy->towerData.currPass = floorStart + step;
        tap("Button_sweep");
        EXPECT_EQ(takeToast(), step == 3 ? tr("CLIMB_TIPS1") : "") << step;
        EXPECT_EQ(isOpen(_viewname::SWEEP_TIPS_VIEW), step != 3) << step;
        if (step != 3) tap("SweepTipsView/Button_cancel");
    }
    cache().Copy->towerData.currPass = floorStart;

    // One star more brings 89 to 90, just enough for the 90/90 award claimed below.
    fight(1, true);
    mgr().ViewMgr->closeView(_viewname::TOWER_AWARD_ALERT);
    tap("InspireView/Button_continue");
    tap("Button_ranking");
    EXPECT_EQ(text("Text_own_stars"), "90");
    run(2);
    look("tower-ranking");
    tap("Tab_awards");
    tapInRow("List_awards", "90/90", "Button_claim");
    EXPECT_EQ(textInRow("List_awards", "90/90", "Button_claim"), tr("CLIMB_DESC34"));
    look("tower-awards");
}

TEST_F(Tower, AClimbEndsWithTheLivesOrAtTheTopAndIsReset) {
    enterAsVeteran();
    command("vip 0");
    mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
    loseEveryLife();
    tap("Opponent_1/Button_fight");
    EXPECT_EQ(takeToast(), tr("CLIMB_TIPS4", 0));
    tap("Button_reset");
    EXPECT_TRUE(find("Panel_free"));
    tap("TowerRest2View/Button_sure");
    tap("TowerAlert/Button_close");
    EXPECT_EQ(text("Text_lives"), "3");

    command("floor 100");
    // The screen is left and entered again so that it shows the floor just set.
    tap("ClimbTowerView/Button_close");
    tap(fmt::format("Tile_{}", int(hub_mode::tower)));
    fight(1, true);
    tap("TowerPassView/Button_reset");
    tap("TowerRestView/Button_close");
    EXPECT_EQ(text("ClimbTowerView/Text_floor"), tr("CLIMB_DESC2", 100));
    // Floor 100 is the last: once it is won the number stays at 100 and a further battle is
    // refused.
    tap("Opponent_1/Button_fight");
    EXPECT_EQ(takeToast(), tr("CLIMB_TIPS3"));
}

TEST_F(Tower, AnUnclaimedStarAwardHoldsUpTheReset) {
    enterAsVeteran();
    // Five wins at three stars make 15, then three losses use up the lives. The award alert is
    // closed unclaimed each time, which is what blocks the reset; the 15 stars left at the end
    // show that none took place.
    for (int floor = 1; floor <= 5 + 3; ++floor) {
        fight(3, floor <= 5);
        mgr().ViewMgr->closeView(_viewname::TOWER_AWARD_ALERT);
        tap("InspireView/Button_continue");
    }
    tap("Button_reset");
    tap("TowerRest2View/Button_sure");
    EXPECT_EQ(takeToast(), tr("CLIMB_DESC64"));
    EXPECT_EQ(text("ClimbTowerView/Text_stars"), "15");
}

TEST_F(Tower, TheConsoleSetsAClimbPartWayUpAndTheResetsOfTheDay) {
    loginAs("veteran");
    command("floor 6 15");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::tower)));
    EXPECT_EQ(text("ClimbTowerView/Text_floor"), tr("CLIMB_DESC2", 6));
    EXPECT_EQ(text("ClimbTowerView/Text_stars"), "15");
    tap("TowerAwardAlert/Button_claim");
    tap("TowerBuyAlert/Button_close");
    tap("TowerAlert/Button_close");

    command("floor 101 0");
    // With resets left the first dialog appears, with none the second. The tower is entered anew
    // each time to take up the number.
    for (const auto& [resets, dialog] : {std::pair{99, "TowerRestView"}, {0, "TowerRest2View"}}) {
        command(fmt::format("tower-resets {}", resets));
        tap("ClimbTowerView/Button_close");
        tap(fmt::format("Tile_{}", int(hub_mode::tower)));
        tap("ClimbTowerView/Button_reset");
        EXPECT_TRUE(find(dialog)) << resets;
        tap(fmt::format("{}/Button_close", dialog));
    }
}

TEST_F(Tower, TheRankingPaysWhatItShowsAtTheEndOfTheDay) {
    enterAsVeteran();
    fight(3, true);
    tap("InspireView/Button_continue");
    tap("Button_ranking");
    const int promised = std::stoi(text("Text_own_award"));
    const int64_t diamonds = cache().Fortune->getZs();
    // A whole day is added, so the end of a day is crossed whatever the hour was. The promised
    // award and the balance are both read before that.
    clock.set(clock.now() + 24 * 3600);
    command("floor 2");
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + promised);
}

}  // namespace
}  // namespace gb
