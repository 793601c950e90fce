/*
 * Plays the arena from the ladder through battles, sweeps, purchases and back, and checks that the
 * ladder, the player cache and the properties agree on rank and attempts. Tests enter through the
 * hub, force a battle's outcome with a command before they tap a rival, and then wait for the
 * result screen and the return to the main scene. The forced outcome has to be set before the tap
 * that starts the fight. Rows are addressed relative to the player's own row, so the same offsets
 * mean the next better and the next worse rival throughout.
 */
#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/buy_price.h"
#include "conf/item.h"
#include "conf/role.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/arena_proxy.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_scene.h"
#include "features/battle/fight_win_view.h"
#include "features/city/fuben_view.h"
#include "features/city/head_view.h"
#include "features/common/athletics_alert.h"
#include "features/formation/formation_other_view.h"
#include "features/player/buy_tili_view.h"
#include "features/player/level_up_view.h"
#include "support/journey.h"

namespace gb {
namespace {

/// The stand-in puts a newcomer here, at position 17 of the list that it sends.
constexpr int startingRank = 25;
// Rows count from the bottom of the ladder, positions from the top: position p stands in row
// length + 1 - p. So the row above the player's, with index + 1, holds position 16, and position 1
// is in the row numbered like the ladder's length.
constexpr int ownRow = AthleticsView::ladderLength + 1 - 17;

// Shared steps for the arena journeys. The helpers rely on being called in the right scene: the
// row helpers need the ladder to be open, and the result count needs the sweep window.
class Arena : public Journey {
protected:
    // Goes by the hub's tab and the arena's tile. The returned reference belongs to this opening
    // of the ladder; after a battle, take the view anew.
    AthleticsView& enter() {
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::arena)));
        return view(_viewname::ATHLETICS);
    }

    bool inScene(std::string_view name) { return stage().scene()->name() == name; }
    size_t results() { return node<ListView>("AthleticsWipeView/List").content().children().size(); }

    static std::string rung(int row) { return fmt::format("Rung_{}", row); }

    // Waits up to 60 s for the result, gives it 3 s before it is tapped near the corner, and
    // returns once the ladder is open again.
    void leaveBattle() {
        runUntil([&] { return find("Text_hint"); }, "the result", 60);
        run(3);
        tapAt({20, 60});
        // Both conditions are needed: the main scene alone could be up before the ladder has been
        // opened over it.
        runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::ATHLETICS); }, "the ladder");
        settle();
    }

    // Reads the rank that is shown in the player's row. That row stays the same after a win, since
    // the ladder is filled around the player, and only the number in it changes.
    int ownRank() { return std::stoi(text(rung(ownRow) + "/Text_rank")); }
};

// Wins against the next better rival: the rank goes from 25 to 24 and one attempt is spent.
// Beforehand, of the three rows around the player, only the one below offers a sweep.
TEST_F(Arena, AWonChallengeTakesTheRivalsPlace) {
    loginAs("veteran");
    AthleticsView& arena = enter();
    look("arena");
    EXPECT_EQ(arena.record().arenaList.size(), size_t(AthleticsView::ladderLength));
    EXPECT_EQ(ownRank(), startingRank);
    EXPECT_FALSE(arena.child(rung(ownRow) + "/Button_sweep").visible());
    EXPECT_TRUE(arena.child(rung(ownRow - 1) + "/Button_sweep").visible());
    EXPECT_FALSE(arena.child(rung(ownRow + 1) + "/Button_sweep").visible());
    const int attempts = cache().Player->getAthleticsCout();
    const int flag = cache().Copy->getJJCFlag();

    command("battle win");
    tap(rung(ownRow + 1) + "/Figure");
    leaveBattle();
    look("arena-take-over");
    run(2);
    EXPECT_EQ(ownRank(), startingRank - 1);
    EXPECT_EQ(cache().Player->getAthleticsCout(), attempts - 1);
    EXPECT_EQ(text("AthleticsView/Text_attempts"),
              fmt::format("{}/{}", attempts - 1, cache().Player->getMaxAthleticsMax()));
    // The rival stood at list position 16: an even one keeps the ladder's side.
    EXPECT_EQ(cache().Copy->getJJCFlag(), flag);
}

// The challenge costs one attempt, but the level gained from it fills them up again. The ladder
// must show the full count and a stopped countdown, not the cap less one.
TEST_F(Arena, AChallengeThatRaisesTheLevelCountsTheAttemptsItFilledAgain) {
    loginAs("veteran");
    enter();
    const int cap = cache().Player->getMaxAthleticsMax();
    ASSERT_EQ(cache().Player->getAthleticsCout(), cap);
    // Leaves the player one point short of the next level, so that whatever experience the win
    // brings raises it. If the level needs 500 and the player has 120, this gives 379, which makes
    // 499.
    command(fmt::format("exp {}",
                        *conf().Role->getExp(role().level()) - 1 - role().property(property_index::EXP)));
    command("battle win");
    tap(rung(ownRow + 1) + "/Figure");
    // Written out instead of using the shared helper, because here the level pop-up comes between
    // the result and the ladder and has to be closed first.
    runUntil([&] { return find("Text_hint"); }, "the result", 60);
    run(3);
    tapAt({20, 60});
    view(_viewname::LEVEL_UP);
    run(3);
    tap("RoleLevelUpView/Backdrop");
    runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::ATHLETICS); }, "the ladder");
    settle();
    run(2);
    EXPECT_EQ(role().property(property_index::ATHLETICS_COUT), cap) << "the new level filled them";
    EXPECT_EQ(text("AthleticsView/Text_attempts"), fmt::format("{}/{}", cap, cap));
    EXPECT_EQ(text("AthleticsView/Text_countdown"), "00:00:00");
}

TEST_F(Arena, ALevelRiseThatComesWhileTheResultShowsWaitsForItsTap) {
    loginAs("veteran");
    enter();
    command("battle win");
    tap(rung(ownRow + 1) + "/Figure");
    runUntil([&] { return find("Text_hint"); }, "the result", 60);
    // Raises the level while the result is on screen. The 2 s after it give the pop-up time to
    // appear wrongly before its absence is checked.
    command(fmt::format("level {}", role().level() + 1));
    run(2);
    EXPECT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "the result was covered before it was tapped";
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    tapAt({20, 60});
    view(_viewname::LEVEL_UP);
    run(3);
    tap("RoleLevelUpView/Backdrop");
    runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::ATHLETICS); }, "the ladder");
}

// From the loss screen the comparison opens, and from there a rival's card. Closing both must end
// on the ladder, with the rank kept and the ladder's record of attempts equal to the cache.
TEST_F(Arena, ALostChallengeComparesTheLineupsAndClosesOnTheLadder) {
    loginAs("veteran");
    enter();
    command("battle lose");
    tap(rung(ownRow + 1) + "/Figure");
    runUntil([&] { return find("Button_compare"); }, "the loss screen", 60);
    run(2);
    tap("Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    EXPECT_EQ(text("Right/Text_player"), cache().Fight->curFightName);
    tap("Right/List_cards/Button_see");
    view(_viewname::OTHER_VIEW);
    tap("FormationOtherView/Button_close");
    tap("AthleticsCompareView/Button_close");
    AthleticsView& arena = view(_viewname::ATHLETICS);
    EXPECT_EQ(ownRank(), startingRank) << "a loss keeps the rank";
    EXPECT_EQ(arena.record().aCount, cache().Player->getAthleticsCout());
}

TEST_F(Arena, TheCountdownRegainsAnAttemptAndStopsAtTheCap) {
    loginAs("veteran");
    AthleticsView& arena = enter();
    const int cap = cache().Player->getMaxAthleticsMax();
    // A copy, changed and handed to the view as if it were a server answer: one attempt below the
    // cap, with 2 s to go until the next.
    ArenaInfoReply record = arena.record();
    record.aCount = cap - 1;
    record.lastTime = 2;
    record.aTime = 60;
    arena.onRAthleticsInfo(record);
    EXPECT_EQ(text("AthleticsView/Text_countdown"), "00:00:02");
    // Runs past the 2 s, so the attempt must have been added by the countdown itself.
    run(3.5);
    EXPECT_EQ(text("AthleticsView/Text_attempts"), fmt::format("{}/{}", cap, cap));
    EXPECT_EQ(cache().Player->getAthleticsCout(), cap);
    // Further time must not start a new countdown or raise the count above the cap.
    run(2);
    EXPECT_EQ(text("AthleticsView/Text_countdown"), "00:00:00") << "at the cap the countdown shows 0";
}

TEST_F(Arena, TheTauntsStandBesideTheFacesAndOverNoneOfThem) {
    loginAs("veteran");
    enter();
    int spoken = 0;
    // Six looks, 3.1 s apart, make 18.6 s. A look may fall into a pause without a taunt, so three
    // that were seen are enough.
    for (int turn = 0; turn < 6; ++turn) {
        run(3.1);
        const Node* line = find("AthleticsView/Text_line");
        if (!line) continue;
        // Counts in the condition itself; the picture is taken at the second taunt only.
        if (++spoken == 2) look("arena-taunt");
        const Rect bubble = line->parent()->worldBounds();
        for (int row = 1; row <= AthleticsView::ladderLength; ++row) {
            const Node* figure = find(rung(row) + "/Figure/Image_figure");
            // A row without a figure node at this moment has no face that could be covered.
            if (!figure) continue;
            Rect face = figure->worldBounds();
            // Narrows the figure to its upper 40 percent, where the face is: with a height of 100,
            // the part from 60 to 100 above the figure's origin.
            face.origin.y += face.size.height * 0.6f;
            face.size.height *= 0.4f;
            EXPECT_TRUE(bubble.intersection(face).empty()) << "row " << row << " at turn " << turn;
        }
    }
    EXPECT_GE(spoken, 3);
}

TEST_F(Arena, TheTopTenAreComparedBeforeTheyCanBeFought) {
    loginAs("veteran");
    enter();
    // Brings the top of the ladder into sight, where the row of position 1 is. Tapping that rival
    // leads through a confirmation to the comparison instead of straight into a battle.
    node<ListView>("AthleticsView/Ladder").setOffset(0);
    settle();
    tap(rung(AthleticsView::ladderLength) + "/Figure");
    tap("TestTipsView/Button_sure");
    view(_viewname::ATHLETICS_COMPARE);
    look("arena-compare");
    tap("Left/List_cards/Button_see");
    view(_viewname::OTHER_VIEW);
    tap("FormationOtherView/Button_close");
    tap("AthleticsCompareView/Button_close");
    EXPECT_TRUE(isOpen(_viewname::ATHLETICS));
    EXPECT_TRUE(isOpen(_viewname::HEAD)) << "the head bar is back over the ladder";
}

TEST_F(Arena, ASweepListsFiveResultsAndSpendsFiveAttempts) {
    loginAs("veteran");
    enter();
    const int attempts = cache().Player->getAthleticsCout();
    EXPECT_NE(text(rung(ownRow - 1) + "/Button_sweep").find(std::to_string(AthleticsWipeView::seriesLength)),
              std::string::npos)
        << "the button says how many attempts one tap spends";
    tap(rung(ownRow - 1) + "/Button_sweep");
    view(_viewname::ATHLETICS_WIPE);
    // Asks for a second sweep while the first is running. It must be ignored: five results and
    // five spent attempts are expected, not ten.
    proxy().arena->startSweep(startingRank + 1);
    runUntil([&] { return results() == 5; }, "five results", 10);
    // Time for a sixth result to turn up, which the count after it would reveal.
    run(2);
    look("arena-sweep");
    EXPECT_EQ(results(), 5u);
    EXPECT_EQ(cache().Player->getAthleticsCout(), attempts - 5);
    // The state stays at arena until the results are collected, even though the last one has
    // arrived, and is cleared when the window closes.
    EXPECT_EQ(cache().Fight->fightState, fight_state::arena);
    tap("AthleticsWipeView/Button_collect");
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_WIPE));
    EXPECT_EQ(cache().Fight->fightState, fight_state::none);
}

TEST_F(Arena, ALateResultIsShownAloneAndARefusedSweepFreesTheLevelUp) {
    loginAs("veteran");
    enter();
    // Set by hand, so that the check after the refusal proves that the refusal clears it.
    cache().Fight->fightState = fight_state::arena;
    command("fail 114004 20010002");
    tap(rung(ownRow - 1) + "/Button_sweep");
    settle();
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_WIPE));
    EXPECT_EQ(cache().Fight->fightState, fight_state::none);

    // The failure applied to one request, so the same button opens the window this time.
    tap(rung(ownRow - 1) + "/Button_sweep");
    view(_viewname::ATHLETICS_WIPE);
    tap("AthleticsWipeView/Button_close");
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_WIPE))
        << "the corner's close closes it as the collect button does";
    const int attempts = cache().Player->getAthleticsCout();
    run(3);
    // A request that was already on its way when the window closed may still cost one attempt. Two
    // or more would mean that the series went on.
    EXPECT_GE(cache().Player->getAthleticsCout(), attempts - 1) << "no sweep is asked for after the close";
}

TEST_F(Arena, WithoutAttemptsATicketIsOfferedAndThenAPurchase) {
    loginAs("veteran");
    // Empties the attempts before the ladder is opened, so the ladder loads with none.
    command("property 40431 0");
    enter();
    // Removes every kind of ticket, so that the one given next is the only one and the second tap
    // finds none.
    for (const int ticket : PRO_USE_ATHELETICS) {
        if (role().count(ticket) > 0) command(fmt::format("take {}", ticket));
    }
    command("give 221011005 1");
    tap(rung(ownRow + 1) + "/Figure");
    view(_viewname::ROLE_BUY_TILI).closeSelfView();
    command("take 221011005");
    tap(rung(ownRow + 1) + "/Figure");
    view(_viewname::ATHLETICS_ALERT);
    look("arena-buy");
    const ArenaInfoReply& record = view(_viewname::ATHLETICS).record();
    // Five attempts are bought at a time. With a maximum of 50 and 45 still to buy, (50 - 45) / 5
    // + 1 makes this the second purchase, and 50 - 10 = 40 remain after it.
    const int purchase = (record.maxBuyCount - record.canBuyCount) / 5 + 1;
    EXPECT_EQ(text("AthleticsAlert/Text_ordinal"), fmt::format("{}/{}", purchase, record.maxBuyCount / 5));
    tap("AthleticsAlert/Button_buy");
    settle();
    EXPECT_EQ(cache().Player->getAthleticsCout(), 5);
    EXPECT_EQ(view(_viewname::ATHLETICS).record().canBuyCount, record.maxBuyCount - 5 * purchase);
}

TEST_F(Arena, ATicketUsedFromTheOfferShowsItsAttemptsOnTheLadder) {
    loginAs("veteran");
    command("property 40431 0");
    AthleticsView& arena = enter();
    for (const int ticket : PRO_USE_ATHELETICS) {
        if (role().count(ticket) > 0) command(fmt::format("take {}", ticket));
    }
    const int ticket = PRO_USE_ATHELETICS.front();
    command(fmt::format("give {} 1", ticket));
    tap(rung(ownRow + 1) + "/Figure");
    view(_viewname::ROLE_BUY_TILI);
    tap("BuyTiliView/Button_action");
    settle();
    // The table's value for the ticket is the number of attempts that it brings. As the count
    // began at 0, the new total is just this number.
    const int gained = conf().Item->getExp(ticket);
    ASSERT_GT(gained, 0);
    EXPECT_EQ(takeToast(), tr("PACK_USELFORAREAN", gained));
    EXPECT_EQ(cache().Player->getAthleticsCout(), gained);
    // The open ladder keeps a record of its own, and that has to follow too: with the old 0 in it,
    // the next tap would offer a ticket again.
    EXPECT_EQ(arena.record().aCount, gained);
    EXPECT_EQ(text("AthleticsView/Text_attempts"),
              fmt::format("{}/{}", gained, cache().Player->getMaxAthleticsMax()));

    command("battle lose");
    tap(rung(ownRow + 1) + "/Figure");
    EXPECT_FALSE(isOpen(_viewname::ROLE_BUY_TILI)) << "the ladder knows of the attempts and challenges";
    runUntil([&] { return find("Button_compare"); }, "the loss screen", 60);
}

// Closes the ladder twice, once as opened from the hub and once as reopened after a battle. The
// way back must not depend on how the ladder came up.
TEST_F(Arena, ItsCloseButtonLeadsBackToTheHubAlsoAfterABattle) {
    loginAs("veteran");
    enter();
    tap("AthleticsView/Button_close");
    view(_viewname::FUNBENVIEW);
    tap(fmt::format("Tile_{}", int(hub_mode::arena)));
    view(_viewname::ATHLETICS);
    command("battle lose");
    tap(rung(ownRow + 1) + "/Figure");
    leaveBattle();
    tap("AthleticsView/Button_close");
    view(_viewname::FUNBENVIEW);
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS));
}

}  // namespace
}  // namespace gb
