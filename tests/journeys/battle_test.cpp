/*
 * Drives whole battles through the running client against a development server, from the reply
 * that carries a fight record to the result screen and back to the main scene. A shared fixture
 * gets a record played in one of three ways: pushed by the server unasked, requested as an arena
 * challenge, or restarted in the scene already on show. The tests then wait in game time for the
 * scene and for a result view, and compare hit points, anger, texts and cached state with what the
 * record implies. A replay needs a battle scene to exist, so tests that replay push one battle
 * first.
 */
#include "devserver/battle/battle.h"
#include "cache/copy.h"
#include "cache/player.h"
#include "conf/battle/skill.h"
#include "conf/card.h"
#include "conf/item.h"
#include "devserver/arena.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "features/battle/battle_gateway.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_over_view.h"
#include "features/battle/fight_scene.h"
#include "features/battle/fight_view.h"
#include "features/battle/fight_win_view.h"
#include "features/battle/plate.h"
#include "features/common/item_cell.h"
#include "features/guild/guild_proxy.h"
#include "features/login/create_pet_view.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "frame/loading.h"
#include "net/net_mgr.h"
#include "support/battles.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace hurt_code;

constexpr int firstStage = 200101;
constexpr int fireBeast = 631500304;
constexpr int whale = 631500104;
constexpr int potion = 221011001;
// A limit for a wait, not a duration: runUntil gives up after this long, so a battle that hangs
// fails its test.
constexpr double longestBattle = 400;

enum Skill { claw = 403161, volley = 403162, flurry = 403966, mend = 403365 };
// Only stun has a written value and the others count up from it, so poison is 501003 and cleanse
// 501008. Inserting or reordering a name shifts the id of each one after it.
enum Buff { stun = 501001, fortify, poison, burn, inspire, daunt, mending, cleanse };

// The fixture for battles. Its waits end as soon as their condition holds, so a test can use one
// helper for fights of very different length.
class Battle : public Journey {
protected:
    // The pointer is dereferenced unchecked, so call this only once the battle scene has been
    // created, which awaitBattle ensures.
    FightScene& scene() { return *mgr().SceneMgr->getAs(_scenename::FIGHT); }
    bool inScene(std::string_view name) { return stage().scene()->name() == name; }
    // Either view counts, because which one opens depends on the mode as well as on the outcome: a
    // video that ends in defeat still opens the win view.
    bool hasResult() { return isOpen(_viewname::FIGHT_WIN) || isOpen(_viewname::FIGHT_OVER); }

    /// Lets the server send a battle unasked, and waits for its scene.
    template <class ModeReply>
    void play(const ModeReply& reply) {
        // A template, because each mode has its own reply type while the waiting is the same for
        // all.
        edit([&](dev::Role& role) { role.push(reply); });
        awaitBattle();
    }
    void awaitBattle() {
        // The scene's name alone is not enough: a finished battle stays in the same scene under
        // its result view, and the wait would end on that old fight.
        runUntil([&] { return inScene(_scenename::FIGHT) && !hasResult(); }, "the battle");
    }
    void awaitResult() {
        runUntil([&] { return hasResult(); }, "the result", longestBattle);
        settle();
    }
    /// Restarts the scene that is shown, without a preload.
    void replay(const FightReport& report) {
        // The report has to be stored before fight() is called, since the call takes no argument
        // and plays what the cache holds.
        cache().Fight->setData(
            WorldVideoReply{.fightReport = report, .atkRoleName = "云间旅人", .defRoleName = "星野"});
        scene().fight();
    }
    void tapOutside() { tapAt({20, 60}); }
    void leaveResult() {
        // Finding the hint comes first, because a tap made before the result has finished its
        // entrance leaves the view open.
        node("Text_hint");
        tapOutside();
        runUntil([&] { return inScene(_scenename::MAIN); }, "the main scene");
        settle();
    }
    int hpAt(int slot) {
        const Player* unit = mgr().Fight->getPlayer(slot);
        // A unit that has died and a slot that was never filled both read as 0, so tests can check
        // a death without asking whether the unit object still exists.
        return unit ? unit->hp() : 0;
    }
    void openFirstChapter() {
        tap("MainTopLayerView/Tab_3");
        run(1);
        tap("CopyView/Chapter_1");
    }
    /// A rival at rank 3, or at 4 once an earlier win has put the player at 3.
    void challengeArena(int start = -2) {
        const int rank = dev::arenaRank(role()) == 3 ? 4 : 3;
        // The request goes straight to the proxy and not through the arena screen, so the rival's
        // name, power and rank are put into the cache by hand.
        cache().Fight->curFightName = "云间旅人";
        cache().Fight->curFightPower = 128000;
        cache().Fight->curFightRank = rank;
        // The record must be forced before the request leaves, as the server's answer to that
        // request carries it. A positive start makes a win, a negative one a loss, so the default
        // of -2 loses.
        edit([&](dev::Role& role) { dev::forceRecord(role, duel(start)); });
        proxy().battle->onSFight(ArenaFightRequest{{.low = uint32_t(rank)}});
        awaitBattle();
    }
};

// Taps through the scripted fight until the scene is left. Skip, speed and counter must be absent,
// and no result view may open on the way.
TEST_F(Battle, TheScriptedFirstBattleEndsAtTheStarters) {
    loginAs("rookie");
    G_EnterNewerFight();
    awaitBattle();
    EXPECT_FALSE(find("FightView/Button_1") || find("FightView/Button_5") || find("FightView/Counter"));
    std::map<int, int> lastSeen;
    for (int step = 0; inScene(_scenename::FIGHT); ++step) {
        // Bounds the loop, so a script that stops reacting to taps fails here and does not spin
        // forever.
        ASSERT_LT(step, 400);
        ASSERT_FALSE(hasResult() || find("GuideView/Button_2"));
        // Sampled before the tap, because that tap may leave the scene and take the units with it.
        // After the loop the map holds the last state seen: own slots above 0, the other side at
        // 0.
        for (const int slot : {11, 13, 15, 16, 21, 22, 23, 25}) lastSeen[slot] = hpAt(slot);
        if (step % 4 == 0) look(fmt::format("first-battle-{:03}", step));
        tapAt(screenSize().center());
    }
    for (const auto& [slot, hp] : lastSeen) EXPECT_EQ(hp > 0, battle_slot::isOwn(slot)) << "slot " << slot;
    view(_viewname::CREATE_ROLE_PET);
    EXPECT_FALSE(globals().fight_guide);
    EXPECT_EQ(scheduler().timeScale(), 1);
}

// Raises the level while a campaign fight is marked as running. The level-up view has to stay shut
// until the result is closed, and only then lead on to the chapter.
TEST_F(Battle, ACampaignWinShowsItsRewardsAndThenTheHeldLevelUp) {
    loginAs("rookie");
    // This state is what holds the level-up back, so it must be set before the level command.
    cache().Fight->fightState = fight_state::campaign;
    command("level 3");
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    // Five equal rewards are sent, while the result is expected to show 4 cells.
    const std::vector<RewardInfo> items(5, {.mId = potion, .amount = 2});
    play(StageFightReply{
        .fightReport = duel(3), .sId = firstStage, .moneyJb = 480, .moneyZs = 20, .exp = 12, .items = items});
    run(1);
    look("battle-banner");
    awaitResult();
    tapOutside();
    ASSERT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "taps wait for the stars";

    node("Text_hint");
    look("battle-won");
    EXPECT_EQ(text("Row_gold"), "480");
    EXPECT_EQ(node("Items").children().size(), 4);
    EXPECT_TRUE(node<Sprite>("Caption").shows("font.FIGHT_DEC.4"));
    tapOutside();
    view(_viewname::LEVEL_UP).onCloseSelfView();
    node("ChapterView");
    EXPECT_EQ(cache().Fight->fightLevelUp, 0);
}

TEST_F(Battle, AStageThatWasRefusedCanBeTappedAgainAndPlaysToItsRewards) {
    loginAs("rookie");
    command("stage 200102");
    quit();
    loginAs("rookie");
    openFirstChapter();
    // The second pass also proves the first: its tap only reaches the server if the earlier
    // refusal dropped the overlay and reset the fight state.
    for (const int code : {status::notEnoughGold, status::bagFull}) {
        command(fmt::format("fail 102001 {}", code));
        tap("Stage_1/Button_stage");
        EXPECT_FALSE(isOpen(_viewname::LOADING_VIEW));
        EXPECT_EQ(cache().Fight->fightState, fight_state::none);
    }
    EXPECT_TRUE(shows(tr("NO_ENOUGH_PACK")));
    // The full bag was the last refusal, so its dialog still lies over the chapter and has to go
    // before the stage can be tapped again.
    tap("TestTipsView/Button_cancel");

    // Read before the fight, so the row can be compared with what the server really paid. A
    // balance going from 1000 to 1480 must show as 480.
    const int gold = role().balance(dev::Currency::gold);
    command("battle win");
    tap("Stage_1/Button_stage");
    EXPECT_TRUE(cache().Fight->getData<StageFightReply>() && isOpen(_viewname::LOADING_VIEW))
        << "the overlay outlasts the reply";
    awaitBattle();
    EXPECT_EQ(text("FightView/AtlasLabel_1"), "1");
    awaitResult();
    EXPECT_EQ(text("FightWinView/Row_gold"), std::to_string(role().balance(dev::Currency::gold) - gold));
    node("Text_hint");
    tapOutside();
    // Whether the reward is enough for a new level depends on the role, so the view is closed only
    // if it came up.
    if (isOpen(_viewname::LEVEL_UP)) view(_viewname::LEVEL_UP).onCloseSelfView();
    node("ChapterView");
}

TEST_F(Battle, ADefeatWaitsForItsCaptionAndOffersTheLineup) {
    loginAs("veteran");
    play(StageFightReply{.fightReport = duel(-3), .sId = firstStage, .moneyJb = 50, .exp = 2});
    // Waits without the settling that awaitResult adds, so that the next tap falls before the
    // caption is complete and must be ignored.
    runUntil([&] { return hasResult(); }, "the result");
    tapOutside();
    ASSERT_TRUE(isOpen(_viewname::FIGHT_OVER));
    node("Text_hint");
    look("battle-lost");
    EXPECT_TRUE(node<Sprite>("Caption").shows("font.FIGHT_DEC.2"));
    tap("Shortcut_2");
    node("FormationView");

    play(StageFightReply{.fightReport = duel(0), .sId = firstStage});
    awaitResult();
    tap("Shortcut_1");
    runUntil([&] { return mgr().ViewMgr->get(mgr().ViewMgr->pathOf("LUCKYDRAW")); }, "the draw");
}

// Packs direct hits, buffs, buff hurts, a revive and heals into one record and checks the plates
// that are left at the end.
TEST_F(Battle, EveryCodeOfARecordReachesThePlates) {
    loginAs("veteran");
    // In an army row the third number is the full hit points, the fourth the current ones with 0
    // meaning full, and the fifth the anger. Slot 22 starts at 800 of 1000, and the critical 500
    // leaves it 300; the restraint of 40 beside it is not taken off as well.
    FightReport report{
        .targetArmy = {{21, whale, 1000, 0, 1}, {22, whale, 1000, 800, 0}, {23, whale, 1000, 0, 3}},
        .selfArmy = {{11, fireBeast, 1000, 0, 3}, {15, whale, 1000, 400, 4}},
        .start = 1};
    // Slot 15 falls to the blocked 5000, is revived at 600, then gains 30 from mending and 100
    // from the critical heal, which makes 730. In buff hurts the last two digits of a key can name
    // a slot: 623 with -2 takes slot 23 from 3 anger to 1. The heal of 999 fills slot 11 back to
    // its 1000.
    report.bouts = {
        {.atk = 11,
         .bout = 1,
         .skillId = volley,
         .buffs = {{inspire, 0}},
         .buffHurt = {{515, 50}, {623, -2}, {711, 101}, {811, 120}},
         .targets = {{21, {{damage, 300}, {shown, 250}, {anger, -2}}, {{poison, 0}}},
                     {22, {{critical, 500}, {restraint, 40}}, {{stun, 0}}},
                     {23, {{dodge, 0}}}}},
        {.atk = 21,
         .bout = 1,
         .skillId = flurry,
         .buffHurt = {{poison, 70}},
         .targets = {{11, {{402, 10}, {403, 10}, {404, 10}, {405, 10}}, {{burn, 0}, {daunt, 0}}},
                     {15, {{blocked, 5000}, {revive, 600}}}}},
        {.atk = 22, .bout = 2, .skillId = claw},
        {.atk = 15,
         .bout = 2,
         .skillId = mend,
         .buffs = {{clearBuffsKey + 11, cleanse}, {mending, 30}},
         .targets = {{11, {{heal, 999}}}, {15, {{criticalHeal, 100}}}}},
        {.atk = 21, .bout = 3, .skillId = claw, .buffHurt = {{poison, 9999}}},
    };
    play(WorldVideoReply{.fightReport = report, .atkRoleName = "云间旅人", .defRoleName = "星野"});
    for (int shot = 0; shot < 8; ++shot) {
        run(0.45);
        look(fmt::format("battle-showcase-{}", shot));
    }
    awaitResult();
    run(1);

    // The poison hurt of 9999 kills slot 21 at its own bout 3, and its plate goes with it.
    EXPECT_EQ(scene().plateAt(21), nullptr);
    for (const auto& [slot, hp, anger] :
         {std::array{11, 1000, 5}, {15, 730, 0}, {22, 300, 0}, {23, 1000, 1}}) {
        SCOPED_TRACE(slot);
        // Full hit points are 1000 for each of these units, so dividing by 10 gives the
        // percentage: 730 is 73.
        EXPECT_NEAR(scene().plateAt(slot)->bloodPercent(), hp / 10.0, 0.01);
        EXPECT_EQ(scene().plateAt(slot)->anger(), anger);
        EXPECT_TRUE(mgr().Fight->getPlayer(slot)->getTopLayer().children().empty())
            << "a buff outlasts its time";
    }
    // The log speaks of a stall when a bout is moved on although its effect never finished.
    // Without this check a broken effect would go unnoticed, since the battle still reaches its
    // result.
    EXPECT_FALSE(logs.logged("stalled"));
}

// Runs each configured skill from slot 15 against two targets and from slot 21 against one, so
// both directions of the strike are covered.
TEST_F(Battle, EverySkillStrikesEachTargetOnceFromEitherSide) {
    loginAs("veteran");
    play(WorldVideoReply{.fightReport = duel(1)});
    for (const SkillRow& skill : conf().Skill->skills()) {
        SCOPED_TRACE(skill.id);
        FightReport report{.targetArmy = {{21, whale, 100}, {24, whale, 100}},
                           .selfArmy = {{12, fireBeast, 100}, {15, fireBeast, 100}}};
        // The three damages differ, so a wrong total points at its cause. From 100 the slots must
        // end at 99, 98 and 97; a second strike on slot 21 would leave 98.
        report.bouts = {
            {.atk = 15, .skillId = skill.id, .targets = {{21, {{damage, 1}}}, {24, {{damage, 2}}}}},
            {.atk = 21, .skillId = skill.id, .targets = {{12, {{damage, 3}}}}}};
        replay(report);
        runUntil([&] { return hasResult(); }, "the result", 9);
        EXPECT_EQ((std::array{hpAt(21), hpAt(24), hpAt(12)}), (std::array{99, 98, 97}));
        // The attacker may move during its skill, but has to stand on its own place again
        // afterwards.
        EXPECT_EQ(mgr().Fight->getPlayer(15)->position(), conf().Skill->getPlayerPos(15));
    }
}

TEST_F(Battle, SeededRecordsEndOnTheirOwnHitPointsAtEverySpeedAndAfterASkip) {
    loginAs("veteran");
    play(WorldVideoReply{.fightReport = duel(1)});
    // GLYPHBEAST_SOAK=200 is the long run.
    const char* soak = std::getenv("GLYPHBEAST_SOAK");
    for (int seed = 1; seed <= (soak ? std::atoi(soak) : 6); ++seed) {
        SCOPED_TRACE(seed);
        // The second argument runs through 2, 3, 4, 5, 6 and 1 for seeds 1 to 6, so the default
        // run covers each of its values once.
        const FightReport report = seededBattle(seed, seed % 6 + 1);
        std::map<int, int> expected = dev::finalHitPoints(report);
        // The expectation is captured by reference on purpose: slots erased from it further down
        // are no longer checked when this runs after the skip.
        const auto expectEnding = [&] {
            runUntil([&] { return hasResult(); }, "the result", longestBattle);
            for (const auto& [slot, hp] : expected) EXPECT_EQ(hpAt(slot), hp) << "slot " << slot;
            EXPECT_EQ(scheduler().timeScale(), 1);
        };
        for (const float speed : {0.9f, 1.2f, 1.55f}) {
            replay(report);
            // Set after the restart, because a speed chosen once the fight has begun is the one
            // that stays in force.
            globals().fight_speed = speed;
            expectEnding();
        }

        // A skip leaves out revives and healing buffs.
        for (const FightBout& bout : report.bouts) {
            if (bout.buffs.contains(mending)) expected.erase(bout.atk);
            for (const FightTarget& target : bout.targets) {
                if (target.hurts.contains(revive)) expected.erase(target.tar);
            }
        }
        replay(report);
        // Skips at a moment that is random yet the same for a given seed. With 10 bouts it lies
        // between 0 and 7 seconds in.
        run(Random(seed).real(0, 0.7 * double(report.bouts.size())));
        mgr().Fight->jumpFight();
        expectEnding();
    }
    EXPECT_FALSE(logs.logged("stalled"));
}

// Names a card, skill, buffs and hurt codes that do not exist, along with a unit in slot 99, a
// target in the empty slot 26 and an attacker in the empty slot 14. None of them may stop the
// battle.
TEST_F(Battle, ARecordFullOfUnknownThingsStillEnds) {
    loginAs("veteran");
    FightReport report{.targetArmy = {{21, 5, 100}, {99, whale, 0}}, .selfArmy = {{11, fireBeast, 100}}};
    report.bouts = {
        {.atk = 11,
         .skillId = 7,
         .buffs = {{8, 1}, {clearBuffsKey + 11, fortify}},
         .buffHurt = {{4000, 1}, {inspire, 1}, {721, 9}},
         .guide = {3},
         .targets = {{21, {{damage, 10}, {999, 1}}, {{6, 0}}}, {26, {{damage, 1}}}}},
        {.atk = 14, .skillId = claw, .targets = {{21, {{damage, 10}}}}},
        {.atk = 11, .skillId = claw, .buffHurt = {{511, 500}}, .targets = {{21, {{damage, 10}}}}},
    };
    play(StageFightReply{.fightReport = report, .sId = 1});
    awaitResult();
    // Three bouts take 10 each from 100. The one by the absent attacker in slot 14 counts too,
    // while the unknown code 999 takes nothing.
    EXPECT_EQ(hpAt(21), 70);
    EXPECT_FALSE(logs.logged("stalled"));
    // An empty report, with no armies and no bouts, must reach a result as well.
    replay({});
    awaitResult();
}

TEST_F(Battle, ABoutWhoseEffectIsLostGoesOnAfterTenSeconds) {
    loginAs("veteran");
    FightReport report = duel(1);
    report.bouts.front().skillId = volley;
    play(WorldVideoReply{.fightReport = report});
    // The condition does work of its own: on each poll it strips the top layer, so the effect the
    // bout waits for never completes. Once the stall is logged it stops, and the remaining bouts
    // play normally.
    const auto loseEffects = [&] {
        if (!logs.logged("stalled")) scene().getTopLayer().removeAllChildren();
        return hasResult();
    };
    runUntil(loseEffects, "the result");
    EXPECT_TRUE(logs.logged("stalled"));
    EXPECT_EQ(hpAt(22), 0);
}

TEST_F(Battle, SpeedAndSkipFollowLevelAndStars) {
    loginAs("rookie");
    FightReport report = duel(1);
    // Two hundred dodged strikes keep the battle going long enough for the taps below without
    // changing any hit points.
    report.bouts.insert(report.bouts.begin(), 200,
                        {.atk = 12, .skillId = claw, .targets = {{22, {{dodge, 0}}}}});
    play(StageFightReply{.fightReport = report, .sId = firstStage});
    tap("FightView/Button_5");
    EXPECT_EQ(takeToast(), tr("FIGHT_TIPS2", 5, 2, 2));
    tap("FightView/Button_1");
    EXPECT_EQ(takeToast(), tr("FIGHT_TIPS1"));

    // Keeps the level-up view from opening over the buttons when the level is raised.
    cache().Fight->fightState = fight_state::campaign;
    command("level 12");
    scene().fight();
    tap("FightView/Button_5");
    EXPECT_EQ(takeToast(), tr("FIGHT_TIPS2", 30, 3, 3));
    tap("FightView/Button_5");
    run(2);
    EXPECT_EQ(scheduler().timeScale(), 0.9f) << "a speed chosen during the intro stays";
    tap("FightView/Button_5");
    EXPECT_EQ(scheduler().timeScale(), 1.2f);

    cache().Fight->canJump = true;
    // Skips at once, early on and well into the bouts. The dodges never hurt slot 22, so its 0
    // shows that the skip also applied the deciding bouts at the very end.
    for (const double wait : {0.0, 0.8, 3.0}) {
        scene().fight();
        run(wait);
        tap("FightView/Button_1");
        runUntil([&] { return hasResult(); }, "the result", 3);
        run(2);
        EXPECT_EQ(hpAt(22), 0);
        EXPECT_EQ(scheduler().timeScale(), 1);
    }
}

TEST_F(Battle, AnArenaRetryRestartsInPlaceAndEndsInTheCardPick) {
    loginAs("veteran");
    challengeArena();
    run(1.8);
    look("battle-versus");
    // Kept to compare the scene itself, since a newly built battle scene would carry the same
    // name.
    const Weak<Node> firstScene = stage().scene();
    awaitResult();
    node("Text_hint");
    look("battle-arena-lost");

    // The retry asks the server again, so the winning record has to be in place before the button
    // is tapped.
    edit([](dev::Role& role) { dev::forceRecord(role, duel(2)); });
    tap("Button_again");
    view(_viewname::FIGHT_WIN);
    EXPECT_EQ(stage().scene(), firstScene.get());
    run(2);
    look("battle-card-pick");
    tap("Card_3/Back");
    node("Text_hint");
    run(0.5);
    look("battle-cards-turned");
    const auto& cards = cache().Fight->getData<ArenaFightReply>()->items;
    // The prize with index 1 is the one that was won, and it appears under whichever card is
    // tapped, here the third.
    EXPECT_EQ(node<ItemCell>("Card_3/Item").itemId(), std::ranges::find(cards, 1, &ArenaCard::index)->mId);
    // Each face names its prize with the amount, as every reward does.
    for (const std::string_view card : {"Card_1", "Card_2", "Card_3"}) {
        const ItemCell& face = node<ItemCell>(fmt::format("{}/Item", card));
        // Looked up from the item on the face, so nothing is assumed about which of the remaining
        // prizes lies under which card.
        const auto prize = std::ranges::find(cards, face.itemId(), &ArenaCard::mId);
        ASSERT_NE(prize, cards.end()) << card;
        EXPECT_EQ(text(fmt::format("{}/Item/Text_caption", card)),
                  fmt::format("{}x{}", conf().Item->getName(prize->mId), prize->amount));
        EXPECT_EQ(text(fmt::format("{}/Item/Text_corner", card)), "");
    }
    leaveResult();
}

TEST_F(Battle, AnArenaWinShowsTheClimbAndPicksTheMiddleCardForWhoWaits) {
    loginAs("veteran");
    // Puts the player at rank 8, which the result must show as the old rank beside the new one, 3.
    cache().Copy->setJJCData({{cache().Player->getRoleId(), 8}});
    cache().Fight->curFightIndex = 3;
    challengeArena(3);
    awaitResult();
    EXPECT_EQ(text("Text_oldRank"), "8");
    EXPECT_EQ(text("Text_newRank"), "3");
    EXPECT_EQ(cache().Copy->getJJCFlag(), 2);
    run(3);
    tapOutside();
    ASSERT_TRUE(isOpen(_viewname::FIGHT_WIN)) << "taps wait for the pick";
    // No card was tapped, so the win mark on the middle one comes from the automatic pick.
    node("Card_2/Text_won");
}

// With a count of 0 the button only answers with a toast. The result stays open and can still be
// left in the usual way.
TEST_F(Battle, ARetryNeedsATryLeft) {
    loginAs("veteran");
    play(ArenaFightReply{.fightReport = duel(0), .jjcCount = 0});
    awaitResult();
    tap("Button_again");
    EXPECT_EQ(takeToast(), tr("COPY_TIPS2"));
    leaveResult();
}

TEST_F(Battle, ARetryThatComesToNothingLeavesTheBattle) {
    loginAs("veteran");
    for (const std::string_view fault :
         {"fail 102002 21301001", "fail 102002 21030001", "stall 102002", "drop 102002"}) {
        SCOPED_TRACE(fault);
        challengeArena();
        awaitResult();
        node("Text_hint");
        // Armed only now, because the first challenge travels under the same message number and
        // would have been hit by the fault itself.
        command(fault);
        tap("Button_again");
        runUntil([&] { return inScene(_scenename::MAIN); }, "the main scene", 11);
        // This refusal also brings up a dialog, which would otherwise lie over the main scene in
        // the next round.
        if (fault.ends_with("21030001")) tap("TestTipsView/Button_cancel");
        command("resume");
    }
}

TEST_F(Battle, ALineLostInBattleIsToldInTheCityAndReconnectsThere) {
    loginAs("veteran");
    play(StageFightReply{.fightReport = duel(3), .sId = firstStage, .moneyJb = 50, .exp = 2});
    // The reply already holds the complete record, so the fight can play to its end without a
    // connection.
    command("drop");
    run(1);
    ASSERT_FALSE(mgr().NetMgr->isConnect());
    EXPECT_FALSE(shows(tr("NET_MGR_DESC1"))) << "the battle plays on untold";
    // The quit question, over the battle and then over its result, closes again without a word of the line.
    back();
    tap("TestTipsView/Button_cancel");
    awaitResult();
    back();
    tap("TestTipsView/Button_cancel");
    EXPECT_FALSE(shows(tr("NET_MGR_DESC1")));
    leaveResult();
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    tapText(tr("NET_MGR_DESC2"));
    runUntil([&] { return mgr().NetMgr->isConnect() && !shows(tr("NET_MGR_DESC1")); }, "the line");
    settle();
    EXPECT_TRUE(inScene(_scenename::MAIN));
}

TEST_F(Battle, AVideoNamesBothSidesAndEndsOnTheVictoryScreenEvenWhenLost) {
    loginAs("veteran");
    proxy().battle->onSFight(WorldVideoRequest{{.low = 1}});
    settle();
    EXPECT_EQ(takeToast(), tr("DEC_ERR_60"));

    edit([](dev::Role& role) {
        // The forced record is used up by the fight on the next line, which files it under the id
        // that is then requested.
        dev::forceRecord(role, duel(-1));
        dev::fight(role, {});
    });
    proxy().battle->onSFight(CrossFinalVideoRequest{dev::lastRecordId(role())});
    awaitBattle();
    EXPECT_TRUE(shows(" VS "));
    view(_viewname::FIGHT_WIN);
    EXPECT_TRUE(node<Sprite>("Caption").shows("font.FIGHR_OVER"));
    leaveResult();
}

TEST_F(Battle, EveryOtherModeShowsItsResultAndLeadsBack) {
    loginAs("veteran");
    const std::vector<RewardInfo> items{{.mId = potion, .amount = 3}};
    // Takes the reply by value, as each pass writes its own report into it: one victory and one
    // defeat for each mode.
    const auto playBoth = [&](auto reply, std::string_view onVictory) {
        SCOPED_TRACE(reply.msgId);
        for (const int start : {1, -1}) {
            reply.fightReport = duel(start);
            // The boss's and the ladder's replies count only while their screens are open.
            const bool ownScreen =
                reply.msgId == BossFightReply::msgId || reply.msgId == CrossFightReply::msgId;
            ownScreen ? playBattle(reply, {}) : play(reply);
            awaitBattle();
            mgr().Fight->jumpFight();
            awaitResult();
            node("Text_hint");
            look(fmt::format("battle-{}-{}", reply.msgId, start > 0 ? "won" : "lost"));
            EXPECT_TRUE(start < 0 || shows(onVictory));
            leaveResult();
        }
    };
    playBoth(TowerFightReply{.guts = 35, .thisStart = 3, .items = items}, "35");
    playBoth(GuildFightReply{.hitStr = "12.8万", .guildPoint = 40}, "12.8万");
    playBoth(ContestVideoReply{}, "");
    // The dig count is followed through two modes: from 0 the guard's pair of fights leaves 1, and
    // the raid's pair brings it back to 0.
    cache().Player->_setDigNumber(0);
    playBoth(IslandGuardFightReply{}, "");
    EXPECT_EQ(cache().Player->getDigNumber(), 1);
    playBoth(IslandRaidReply{.gotCount = 777}, "777");
    EXPECT_EQ(cache().Player->getDigNumber(), 0);
    playBoth(CampVideoReply{}, "");
    playBoth(DungeonFightReply{.moneyZs = 66, .items = items}, "66");
    playBoth(CrossFightReply{.shVal = 15, .dshu = 25}, "25");
    playBoth(BossFightReply{.hurt = 98765, .gold = 3000, .itemList = items}, "98765");
}

// Press and release are sent apart, because the skip can put the result view under the finger
// before the tap is over. The release must not close that view.
TEST_F(Battle, OneTapOnSkipEndsOnTheResultOfEveryKindUntilTheNextTap) {
    loginAs("veteran");
    cache().Fight->canJump = true;
    const auto skipOnce = [&](auto reply) {
        for (const double into : {0.0, 2.5}) {
            SCOPED_TRACE(fmt::format("{}, skipped {} s in", reply.msgId, into));
            reply.fightReport = seededBattle(5, 6);
            reply.fightReport.start = 3;
            const bool ownScreen =
                reply.msgId == BossFightReply::msgId || reply.msgId == CrossFightReply::msgId;
            ownScreen ? playBattle(reply, {}) : play(reply);
            awaitBattle();
            run(into);
            // The press and the release of one tap, a few frames apart.
            const Vec2 skip = node("FightView/Button_1").worldBounds().center();
            stage().press(skip);
            run(0.1);
            stage().release(skip);
            runUntil([&] { return hasResult(); }, "the result", 30);
            // Long enough to catch a result that would close by itself a little later.
            run(6);
            EXPECT_TRUE(hasResult()) << "the tap that skipped also closed the result";
            leaveResult();
        }
    };
    skipOnce(StageFightReply{.sId = firstStage});
    skipOnce(ArenaFightReply{});
    skipOnce(TowerFightReply{});
    skipOnce(GuildFightReply{});
    skipOnce(ContestVideoReply{});
    skipOnce(IslandRaidReply{});
    skipOnce(CampVideoReply{});
    skipOnce(DungeonFightReply{});
    skipOnce(CrossFightReply{});
    skipOnce(CrossVideoReply{});
    skipOnce(BossFightReply{});
    skipOnce(CrossFinalVideoReply{});
    skipOnce(WorldVideoReply{});
}

TEST_F(Battle, ARefusalDropsTheOverlayAndFreesTheNextTap) {
    loginAs("veteran");
    for (const int code : {status::notEnoughGold, status::bagFull}) {
        command(fmt::format("fail 102002 {}", code));
        // Both values are set first, so that finding them cleared afterwards proves the refusal
        // reset them.
        cache().Fight->isClickFight = true;
        cache().Fight->fightState = fight_state::arena;
        proxy().battle->onSFight(ArenaFightRequest{{.low = 1}});
        settle();
        EXPECT_FALSE(isOpen(_viewname::LOADING_VIEW));
        EXPECT_FALSE(cache().Fight->isClickFight);
        EXPECT_EQ(cache().Fight->fightState, 0);
    }
    EXPECT_TRUE(shows("背包"));
}

TEST_F(Battle, EachModeExplainsItsOwnRefusals) {
    using namespace battle_status;
    loginAs("veteran");
    // Pushes a reply that has a status but no fight, and expects the toast for that mode.
    const auto expectTip = [&](auto reply, int code, std::string_view key) {
        reply.status = code;
        edit([&](dev::Role& role) { role.push(reply); });
        EXPECT_EQ(takeToast(), tr(key)) << reply.msgId << " with " << code;
    };
    // The guild's refusals ask for its dungeon again, which a member gets without a word.
    // A veteran without a guild founds one.
    if (!cache().Player->getGuildId()) proxy().guild->sendCreate({.icon = 1, .guildName = "试炼之门"});
    settle();
    expectTip(GuildFightReply{}, guildStageOver, "GUILD_DEC59");
    expectTip(GuildFightReply{}, status::illegal, "SYS_DEC9");
    expectTip(ContestVideoReply{}, noSuchRecord, "CONTEST_DEC15");
    expectTip(IslandRaidReply{}, islandPlundered, "DEC_ERR_22");
    expectTip(CampVideoReply{}, campRecordGone, "DEC_ERR_60");
    expectTip(DungeonFightReply{}, noDungeonTries, "DEC_NEW_33");
    // Leaves time for a battle that a refused reply might wrongly have started.
    run(2);
    EXPECT_TRUE(inScene(_scenename::MAIN));
}

/// With GLYPHBEAST_SHOTS, a strip of frames of each move.
TEST_F(Battle, AFullFieldStandsInspectionInMidStrike) {
    loginAs("veteran");
    FightReport report = seededBattle(3, 6);
    play(StageFightReply{.fightReport = report, .sId = firstStage});
    // The name of the first own unit shows only while the finger is down on it, so press and
    // release are checked separately.
    stage().press({320, 480});
    run(0.6);
    EXPECT_TRUE(shows(conf().Card->getName(report.selfArmy.front().mid)));
    stage().release({320, 480});
    EXPECT_FALSE(shows(conf().Card->getName(report.selfArmy.front().mid)));

    for (const int skill : {403161, 403262, 403463, 403664, 403565, 403567, 403468, 403169, 403670, 403971}) {
        // Only the bouts are replaced; both armies stay, so each move is seen on the same full
        // field.
        report.bouts = {{.atk = 15,
                         .bout = 2,
                         .skillId = skill,
                         .targets = {{21, {{damage, 1250}, {restraint, 250}}},
                                     {22, {{critical, 1826}}},
                                     {23, {{blocked, 640}}}}}};
        replay(report);
        globals().fight_speed = 1;
        const bool isAnger = conf().Skill->getInfoById(skill)->anger < 0;
        // Skills that spend anger run longer, so their strip starts later and is spaced wider: six
        // shots from 1.7 to 3.05 seconds, against 0.75 to 1.4 for the others.
        run(isAnger ? 1.7 : 0.75);
        for (int shot = 0; shot < 6; ++shot) {
            look(fmt::format("move-{}-{}", skill, shot));
            run(isAnger ? 0.27 : 0.13);
        }
    }

    report.bouts = {{.atk = 15, .bout = 2, .skillId = claw, .targets = {{22, {{damage, 99999}}}}}};
    replay(report);
    // The unit leaves the manager as soon as it dies, so the shots that follow catch what is still
    // drawn of its death.
    runUntil([&] { return !mgr().Fight->getPlayer(22); }, "the death");
    for (int shot = 0; shot < 6; ++shot) {
        run(0.07);
        look(fmt::format("death-{}", shot));
    }
}

}  // namespace
}  // namespace gb
