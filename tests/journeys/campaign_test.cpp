/*
 * Plays the campaign through its screens: taps on named nodes, commands that prepare the account,
 * and checks on shown text, toasts and the cache. A test logs in, opens the map or a chapter, and
 * then fights, sweeps or claims there. A fight runs in a fixed order: tap a stage, hear out its
 * plot if it has one, wait for the battle scene, jump the replay, and tap the result away until
 * the chapter is back. Much of the checking concerns what may come between those steps, above all
 * a level-up that has to wait for the result or the sweep list to close.
 */
#include <set>

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/campaign/copy.h"
#include "conf/item.h"
#include "devserver/battle/battle.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/pack_view.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_win_view.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_proxy.h"
#include "features/campaign/copy_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "features/shop/vip_view.h"
#include "frame/scene_mgr.h"
#include "support/battles.h"
#include "support/journey.h"

namespace gb {
namespace {

// The helpers stack: openChapter goes through openMap, and finishBattle is skipToResult followed
// by leaveResult. Tests that look at the result itself call the two halves apart.
class Campaign : public Journey {
protected:
    /// A new player who has won every stage before that one with three stars.
    void loginAt(int stageId, int level = 1) {
        // The commands run in a first session and the second login starts from their outcome.
        // Given in the session under test, a raised level would put the level-up pop-up over the
        // screens. A stage id is its chapter times 100 plus its position: 200204 is the fourth
        // stage of chapter 2002.
        loginAs("novice");
        command(fmt::format("stage {}", stageId));
        command(fmt::format("level {}", level));
        quit();
        loginAs("novice");
    }

    void openMap() {
        tap("MainTopLayerView/Tab_3");
        view(_viewname::COPY);
        run(1);
    }

    void openChapter(int number) {
        openMap();
        tap(fmt::format("CopyView/Chapter_{}", number));
        view(_viewname::COPY_CHAPTER);
    }

    /// Skips the replay that is about to start, up to its result.
    void skipToResult() {
        // The replay can be jumped only once its scene is the current one, so the scene is waited
        // for first. Finding Text_hint then tells that the result is up.
        runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
        run(3);
        mgr().Fight->jumpFight();
        node("Text_hint");
    }

    /// Taps on from the result until the chapter is back.
    void leaveResult() {
        tapAt({20, 60});
        // A level-up held back by the battle opens as the result closes and would cover the
        // chapter. Tests that examine that pop-up tap the result away themselves.
        if (isOpen(_viewname::LEVEL_UP)) view(_viewname::LEVEL_UP).onCloseSelfView();
        node("ChapterView");
    }

    /// Skips the replay that is about to start, and taps on until the chapter is back.
    void finishBattle() {
        skipToResult();
        leaveResult();
    }

    void listenToPlot() {
        node("GuideView");
        // The comma runs a tap at each poll before the check, so the number of lines in the plot
        // need not be known.
        runUntil([&] { return tapAt({320, 480}), !find("GuideView"); }, "the end of the plot");
    }

    // Missing until the stage is won; its text then counts the tries left.
    std::string sweepButton(int position) { return fmt::format("Stage_{}/Button_sweep", position); }
};

TEST_F(Campaign, TheMapOpensAtTheFurthestChapterAndKeepsOnlyThePiecesInSight) {
    loginAt(201101, 39);
    openMap();
    look("campaign-map");
    // Stage 201101 is the first of chapter 2011, so chapter 11 is the furthest one open, and
    // chapter 12 must not answer.
    EXPECT_TRUE(node("Chapter_11").touchable());
    EXPECT_FALSE(node("Chapter_12").touchable());
    EXPECT_FALSE(node("Chapter_11/Marker").children().empty());

    // Level 39 is one short of what the second tab asks for: the toast names 40, and the first tab
    // stays highlighted.
    tap("CopyView/Tab_2");
    EXPECT_EQ(takeToast(), tr("COPY_DESC14", 40));
    EXPECT_TRUE(node<Button>("CopyView/Tab_1").highlighted());

    ListView& list = node<ListView>("CopyView/List");
    for (int percent = 0; percent <= 100; percent += 10) {
        list.scrollToPercent(float(percent));
        // The frame lets the map follow the scroll before its pieces are counted. A list less than
        // 988 high may hold two of them at a time, a taller one three.
        frame();
        EXPECT_LE(node("CopyView/Map").children().size(), list.size().height < 988 ? 2u : 3u);
    }
    EXPECT_TRUE(find("Chapter_60"));

    command("level 40");
    // Reaching level 40 in the running session opens the pop-up, which has to go before the jump
    // to the second page.
    view(_viewname::LEVEL_UP).closeSelfView();
    G_GoToView({.view = "COPY", .page = 2});
    EXPECT_EQ(cache().Copy->curHardLevel, campaign::elite.id);
    tap("Chapter_1");
    EXPECT_EQ(text("ChapterView/Text_stars"), "0/15");
}

TEST_F(Campaign, ABubbleGivesEachLineItsWholeWidth) {
    // The bubbles of both sides: the tail points right from the left column, and left from the right one.
    for (const int stageId : {200203, 200204}) {
        loginAt(stageId);
        std::set<std::string> lines;
        // Chapters are walked until the first id without a row, while a missing position is merely
        // passed over, since a chapter may have fewer than ten stages. The set keeps a repeated
        // line once.
        for (int chapter = 2001; conf().Copy->getChapterInfo(chapter); ++chapter) {
            for (int position = 1; position <= 10; ++position) {
                const StageRow* stage = conf().Copy->getFbInfo(chapter * 100 + position);
                if (stage) lines.insert(stage->speak.begin(), stage->speak.end());
            }
        }
        // Without this, an empty set of lines would let the loop below pass with nothing checked.
        ASSERT_GT(lines.size(), 10u);
        openChapter(2);
        run(0.5);
        const int position = stageId % 100;
        auto& speech = node<Label>(fmt::format("Stage_{}/Text_speech", position));
        const Rect bubble = node(fmt::format("Stage_{}/Bubble", position)).worldBounds();
        const float lineHeight = speech.style().size * speech.style().lineHeight;
        for (const std::string& line : lines) {
            speech.setText(line);
            speech.settle();
            // The same text is measured with wrapping and shrinking off, which gives the width it
            // would take on one line, whatever the bubble's label made of it.
            TextStyle oneLine = speech.style();
            oneLine.wraps = oneLine.shrinks = false;
            const float width = Label(line, oneLine).textBox().size.width;
            const Rect box = speech.toWorldTransform().bounds(speech.textBox());
            EXPECT_TRUE(box.left() > bubble.left() && box.right() < bubble.right() &&
                        box.bottom() > bubble.bottom() && box.top() < bubble.top())
                << line;
            // A line that would leave a sixth of the bubble free stands on one line of its own.
            if (width <= bubble.size.width * 5 / 6) {
                // One line is about 1.0 line heights tall and two are about 2.0, so 1.5 tells them
                // apart without depending on exact metrics.
                EXPECT_LT(speech.textBox().size.height, 1.5f * lineHeight) << stageId << " " << line;
            }
        }
        // Longest by bytes, as std::string::size counts them, not by characters.
        speech.setText(*std::ranges::max_element(lines, {}, &std::string::size));
        look(fmt::format("campaign-bubble-{}", position));
        quit();
    }
}

TEST_F(Campaign, AChapterShowsItsStagesAndPaysItsChestOnce) {
    loginAt(200204);
    openChapter(2);
    run(0.5);
    look("campaign-chapter");
    EXPECT_EQ(text("Stage_4/Text_speech"), conf().Copy->getFbInfo(200204)->speak[0]);
    // The bubble moves on to the stage's second line within these three seconds, after the first
    // was checked above.
    run(3);
    EXPECT_EQ(text("Stage_4/Text_speech"), conf().Copy->getFbInfo(200204)->speak[1]);
    EXPECT_FALSE(find(sweepButton(4)));
    EXPECT_FALSE(node("ChapterView/Button_claim").touchable());
    tap("Stage_4/Button_chest");
    EXPECT_EQ(text("CopyAwardView/Text_tries"), "10/10");
    tap("CopyAwardView/Button_close");

    tap("ChapterView/Button_close");
    tap("Chapter_1");
    look("campaign-chapter-won");
    const int diamonds = role().balance(dev::Currency::diamonds);
    // The first claim is made to fail: the award must stay unclaimed in the cache, and after the
    // pop-up is cancelled the same button must still work.
    command("fail 107002 21030001");
    tap("ChapterView/Button_claim");
    EXPECT_FALSE(cache().Copy->get30Award());
    tap("TestTipsView/Button_cancel");
    tap("ChapterView/Button_claim");
    EXPECT_EQ(text("ChapterView/Button_claim"), tr("COPY_DESC5"));
    // Asks for the chest again past the button, which already shows it as claimed. The balance may
    // rise by 100 in all, not 200.
    proxy().copy->reqStarChest(2001);
    settle();
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + 100);
}

TEST_F(Campaign, AWinShowsItsStarsAndFliesTheNextStageIn) {
    loginAs("novice");
    openChapter(1);
    // Kept only to compare addresses after the battle: the chapter must come back as the same view
    // object, not as a new one.
    const ChapterView* chapter = mgr().ViewMgr->get(_viewname::COPY_CHAPTER);
    const int stamina = cache().Player->getTili();
    // A lost battle must leave the stage as it was, with no second stage and no stamina spent. The
    // plot plays again on the next try because the stage is still unwon.
    command("battle lose");
    tap("Stage_1/Button_stage");
    listenToPlot();
    finishBattle();
    EXPECT_FALSE(find("Stage_2"));
    EXPECT_EQ(cache().Player->getTili(), stamina);

    tap("Stage_1/Button_stage");
    listenToPlot();
    skipToResult();
    const std::string stones = conf().Item->getName(221061001);
    const std::string won = text("FightWinView/Items");
    // The first and the last occurrence of the name coincide only if it is listed once.
    EXPECT_NE(won.find(stones), std::string::npos);
    EXPECT_EQ(won.find(stones), won.rfind(stones))
        << "the first win's stones and those dropped make one line";
    look("campaign-first-win-result");
    leaveResult();
    EXPECT_EQ(mgr().ViewMgr->get(_viewname::COPY_CHAPTER), chapter);
    // Checked straight after the result closes, while the stage is still moving; the 1.5 seconds
    // that follow let it land before the picture.
    EXPECT_TRUE(node("Stage_2").hasActions());
    run(1.5);
    look("campaign-first-win");
    EXPECT_EQ(text("ChapterView/Text_stars"), "3/30");
    EXPECT_EQ(text(sweepButton(1)), tr("COPY_DESC2", 9));
}

TEST_F(Campaign, TheStarterAloneWinsTheFirstChapterItsChestAndTheNextChapter) {
    loginAs("novice");
    openChapter(1);
    // Stops at nine because the tenth stage ends differently, with a plot after the battle and
    // then the chest and pass views. The star count must grow by three each time, to 27/30 after
    // the ninth, and the assertion stops at the first stage that falls short.
    for (int position = 1; position < 10; ++position) {
        tap(fmt::format("Stage_{}/Button_stage", position));
        if (position == 1) listenToPlot();
        finishBattle();
        run(1);
        ASSERT_EQ(text("ChapterView/Text_stars"), fmt::format("{}/30", 3 * position));
    }
    look("campaign-boss");
    tap("Stage_10/Button_stage");
    finishBattle();
    listenToPlot();
    view(_viewname::COPY_PERFECT_VIEW);
    tap("CopyPerfectView/Button_claim");
    view(_viewname::COPY_PASS_VIEW);
    EXPECT_TRUE(cache().Copy->get30Award());
    EXPECT_TRUE(shows("第1章：启程草原"));
    tap("CopyPassView/Button_next");
    EXPECT_EQ(text("ChapterView/Text_number"), "第2章");
    EXPECT_EQ(text("ChapterView/Text_stars"), "0/30");
    EXPECT_FALSE(find("Stage_2"));
}

TEST_F(Campaign, ASkippedThreeStarStageStillEndsOnItsRewards) {
    loginAt(200110, 12);
    openChapter(1);
    tap("Stage_9/Button_stage");
    runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
    run(1.5);
    // Uses the player's own skip button instead of jumpFight. It works here since loginAt has
    // given stages 1 to 9 three stars.
    tap("FightView/Button_1");
    node("Text_hint");
    const auto* stage = cache().Fight->getData<StageFightReply>();
    ASSERT_TRUE(stage);
    EXPECT_EQ(text("FightWinView/Row_gold/Text_value"), std::to_string(stage->moneyJb));
    EXPECT_TRUE(node("FightWinView/Items").visible());
    look("campaign-skipped");
    run(5);
    EXPECT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "the result stays until it is tapped";
    tapAt({20, 60});
    view(_viewname::LEVEL_UP);
    run(2);
    tap("RoleLevelUpView/Backdrop");
    node("ChapterView");
}

TEST_F(Campaign, ALevelRiseThatComesWhileTheResultShowsWaitsWithTheOneTheBattleHeld) {
    loginAt(200110, 12);
    openChapter(1);
    tap("Stage_9/Button_stage");
    skipToResult();
    ASSERT_GT(cache().Fight->fightLevelUp, 0) << "the battle raises the level";
    // Noted before the second rise, because the single pop-up must span both: from the stamina
    // before the battle's rise to the stamina of now.
    const int tili = cache().Fight->fightLevelParams.value().tili_befor;
    // Whatever raises it again before the result is left: the result stays, and one pop-up follows it.
    command("level 15");
    run(2);
    EXPECT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "the result was covered before it was tapped";
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    look("campaign-result-before-level-up");
    tapAt({20, 60});
    view(_viewname::LEVEL_UP);
    run(1);
    look("campaign-level-up-after-result");
    EXPECT_EQ(text("RoleLevelUpView/Row_stamina/Text_before"), std::to_string(tili));
    EXPECT_EQ(text("RoleLevelUpView/Row_stamina/Text_after"), std::to_string(cache().Player->getTili()));
    run(2);
    tap("RoleLevelUpView/Backdrop");
    node("ChapterView");
}

TEST_F(Campaign, ALevelRiseThatComesWhileTheResultShowsWaitsForItsTap) {
    loginAt(200110, 40);
    openChapter(1);
    tap("Stage_9/Button_stage");
    skipToResult();
    // Makes sure that the rise under test comes from the command alone; at level 12 the same
    // battle would bring one of its own.
    ASSERT_EQ(cache().Fight->fightLevelUp, 0) << "the battle itself raises no level";
    command("level 41");
    run(2);
    EXPECT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "the result was covered before it was tapped";
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    tapAt({20, 60});
    view(_viewname::LEVEL_UP);
    run(2);
    tap("RoleLevelUpView/Backdrop");
    node("ChapterView");
    EXPECT_EQ(cache().Fight->fightLevelUp, 0);
}

TEST_F(Campaign, APlayerRefusedTheSkipWhoKeepsTappingItSeesTheResultBeforeTheLevelUp) {
    loginAt(200110, 12);
    openChapter(1);
    command("battle win");
    tap("Stage_10/Button_stage");
    runUntil([this] { return find("FightView/Button_1"); }, "the battle");
    // The point is kept because the button goes away with the battle, while the taps carry on at
    // the same place over the result.
    const Vec2 skip = node("FightView/Button_1").worldBounds().center();
    // Three taps a second through the battle, and on well past the time the result takes to answer a tap.
    const auto tapSkip = [&] {
        stage().press(skip);
        stage().release(skip);
        run(1.0 / 3);
    };
    // The limit of 200 taps, some 67 seconds, ends the loop even if no result appears. Stage 10
    // has not been won, so the skip is refused with a toast.
    for (int taps = 0; taps < 200 && !isOpen(_viewname::FIGHT_WIN); ++taps) tapSkip();
    EXPECT_EQ(takeToast(), tr("FIGHT_TIPS1"));
    for (int taps = 0; taps < 8; ++taps) tapSkip();
    EXPECT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "the result closed under taps meant for the skip button";
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    // The pause is longer than the third of a second between the earlier taps. After it, one tap
    // at the very same point must close the result.
    run(0.6);
    tapAt(skip);
    view(_viewname::LEVEL_UP);
}

TEST_F(Campaign, AStageWithoutTriesAsksNothingAndASecondTapIsIgnored) {
    loginAt(200102, 60);
    openChapter(1);
    // Changes the cached count only, so the open chapter is handed its data again to show it.
    cache().Copy->setTries(200101, 0);
    view(_viewname::COPY_CHAPTER).setData();
    for (const std::string& control : {sweepButton(1), std::string("Stage_1/Button_stage")}) {
        tap(control);
        EXPECT_EQ(takeToast(), tr("COPY_TIPS1"));
    }

    const int stamina = cache().Player->getTili();
    const Vec2 keeper = node("Stage_2/Button_stage").worldBounds().center();
    // Two taps with no wait between them must start a single battle: one try gone, 9 left, and one
    // stamina spent.
    tapAt(keeper);
    tapAt(keeper);
    finishBattle();
    EXPECT_EQ(text(sweepButton(2)), tr("COPY_DESC2", 9));
    EXPECT_EQ(cache().Player->getTili(), stamina - 1);
}

TEST_F(Campaign, ARecordLongerThanItsRoundsAllowIsRefusedAndTheStageCanBeFoughtAgain) {
    loginAt(200102, 60);
    openChapter(1);
    const int stamina = cache().Player->getTili();
    FightReport endless = seededBattle(1, 6);
    // A copy of the original bouts is the source for the padding. Taking the current size modulo
    // their number continues the cycle: with n bouts, the first one appended is bouts[0], then
    // bouts[1].
    const auto bouts = endless.bouts;
    while (endless.bouts.size() < 32767) endless.bouts.push_back(bouts[endless.bouts.size() % bouts.size()]);
    endless.start = -1;
    edit([&](dev::Role& role) { dev::forceRecord(role, endless); });

    tap("Stage_1/Button_stage");
    EXPECT_EQ(takeToast(), tr("SYS_DEC9"));
    run(1);
    EXPECT_NE(mgr().SceneMgr->checkCurScene(), _scenename::FIGHT);
    // The refusal must also end the wait for a reply and give up no stamina, so that the next tap
    // can start a normal battle for the usual one point.
    EXPECT_FALSE(mgr().NetMgr->isWaiting());
    EXPECT_EQ(cache().Player->getTili(), stamina);
    tap("Stage_1/Button_stage");
    finishBattle();
    EXPECT_EQ(cache().Player->getTili(), stamina - 1);
}

TEST_F(Campaign, ALateChapterReplyIsStoredUnderItsOwnChapter) {
    loginAt(200204);
    openChapter(2);
    proxy().copy->reqChapter(2001);
    settle();
    // Chapter 2002 is open with its 4 stages when the reply for 2001 arrives with 10. Stored under
    // the open chapter, it would turn the first count into 10.
    EXPECT_EQ(cache().Copy->getData()->fbInfo.size(), 4u);
    EXPECT_EQ(cache().Copy->getData(2001)->fbInfo.size(), 10u);
}

TEST_F(Campaign, SweepsRunTenTimesAndHoldTheLevelUpUntilTheListCloses) {
    loginAt(200102, 10);
    openChapter(1);
    tap(sweepButton(1));
    EXPECT_TRUE(shows(tr("ADVENTURE_WIPE")));
    tap("TestTipsView/Button_cancel");

    command("vip 3");
    mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
    tap(sweepButton(1));
    runUntil([&] { return shows(tr("COPY_SWEEP_NUMBER", 10)); }, "the tenth sweep");
    run(2);
    look("campaign-sweeps");
    EXPECT_EQ(node<ListView>("CopyWipeView/List").content().children().size(), 10u);
    // The sweeps have raised the level, yet the pop-up must hold back until the list is closed.
    // All ten tries are used, so the button shows another text than its count.
    EXPECT_GT(cache().Player->getLevel(), 10);
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    EXPECT_EQ(text(sweepButton(1)), tr("COPY_DESC3"));
    tap("CopyWipeView/Button_done");
    view(_viewname::LEVEL_UP).closeSelfView();
    EXPECT_EQ(cache().Fight->fightState, fight_state::none);
}

TEST_F(Campaign, ASeriesEndsWithTheStamina) {
    loginAt(200102, 60);
    // Leaves enough for two sweeps: the list ends at two rows and the tries go from 10 to 8.
    command("property 40411 2");
    openChapter(1);
    tap(sweepButton(1));
    run(5);
    EXPECT_EQ(node<ListView>("CopyWipeView/List").content().children().size(), 2u);
    tap("CopyWipeView/Button_close");
    EXPECT_EQ(text(sweepButton(1)), tr("COPY_DESC2", 8));
    tap("Stage_2/Button_stage");
    // A tap that could start no battle must not leave this flag set.
    EXPECT_FALSE(cache().Fight->isClickFight);
}

TEST_F(Campaign, AMaterialLeadsToItsStageAndBack) {
    loginAs("veteran");
    tap("MainView/Button_bag");
    tap("PackView/Tab_5");
    tapInRow("PackView/ListView", "青涩灵叶", "Cell");
    tapText("第2章 第3关");
    view(_viewname::COPY_CHAPTER);
    look("campaign-jump");
    EXPECT_EQ(cache().Copy->getId(), 2002);
    // The jump has to scroll the list as well: a point inside the stage, not just its node, must
    // lie within the visible part.
    EXPECT_TRUE(node("ChapterView/List").covers(node("Stage_3").toWorld({120, 120})));
    EXPECT_TRUE(find("FingerLayer"));

    // The open screen takes on another difficulty.
    G_GotoChapter({.chapter = 5, .level = 3, .index = 2});
    settle();
    // At this difficulty the chapter has five stages of three stars, hence 15 and no Stage_6.
    EXPECT_EQ(text("ChapterView/Text_stars"), "15/15");
    EXPECT_FALSE(find("Stage_6"));
    tapAt({320, 400});
    EXPECT_FALSE(find("FingerLayer"));

    tap("ChapterView/Button_close");
    // Closing the chapter leads back to the bag the jump started from, not to the map.
    view(_viewname::PACK);
    EXPECT_FALSE(isOpen(_viewname::COPY_CHAPTER));
}

}  // namespace
}  // namespace gb
