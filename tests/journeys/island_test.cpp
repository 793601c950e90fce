/*
 * Plays the island map: its own and other players' islands, the guardian fights, raids, revenge,
 * the guide and the badge. The map has modes, set by the IslandsAsk value its data comes with, and
 * these decide which buttons show and what a tap on an island does. Requests go out by taps or
 * straight through the proxy, their replies fill the Dig cache, and the tests wait on that cache
 * or on the map's mode. Battles leave the main scene and build the map anew, so a reference to it
 * must not be carried across one.
 */
#include "devserver/island.h"
#include "cache/dig.h"
#include "cache/fight.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/activity/active.h"
#include "conf/format.h"
#include "devserver/social.h"
#include "features/arena/athletics_compare_view.h"
#include "features/battle/fight_win_view.h"
#include "features/city/fuben_view.h"
#include "features/city/open_func_view.h"
#include "features/island/dig_challenge_view.h"
#include "features/island/dig_friend.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_proxy.h"
#include "features/island/dig_search_view.h"
#include "features/island/dig_set_view.h"
#include "features/mail/mail_view.h"
#include "features/player/level_up_view.h"
#include "features/shop/shop_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class IslandMap : public Journey {
protected:
    DigMainFrame& enter() {
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::islands)));
        return view(_viewname::DIG_MIAN);
    }

    /// The level-up notice, then the features that the level opens.
    void levelUpTo(int level) {
        command(fmt::format("level {}", level));
        view(_viewname::LEVEL_UP);
        run(2);
        tap("RoleLevelUpView/Backdrop");
        view(_viewname::OPEN_FUNC);
    }

    // The path of an island's node; the callers add the child they want, such as
    // "/Info/Text_guard".
    std::string slot(int daoId) { return fmt::format("DigMainFrame/Island_{}", daoId); }

    /// The map as it is now: a battle builds the city anew.
    static const DigMainFrame* map() { return mgr().ViewMgr->get(_viewname::DIG_MIAN); }
    // The map does not exist during a battle, so the pointer is tested first. Being static without
    // arguments, this and onOwnMap can be handed to runUntil as they are.
    static bool robbing() { return map() && map()->isRobMode(); }
    // showsOwn alone is not enough, as the mode may still be that of a raid.
    static bool onOwnMap() { return map() && map()->showsOwn() && !map()->isRobMode(); }

    bool inScene(std::string_view name) { return stage().scene()->name() == name; }

    /// Leaves the result screen of a battle begun on the islands.
    void leaveBattle() {
        // A battle may take long, hence the limit of 60 instead of the default one.
        runUntil([&] { return find("Text_hint"); }, "the result", 60);
        run(3);
        // A bare point of the screen: the result closes on a tap anywhere there, with no button to
        // name.
        tapAt({20, 60});
        // The scene and the map are both awaited, because the main scene can be up before the
        // islands have been opened in it again.
        runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::DIG_MIAN); }, "the islands");
        settle();
    }

    /// Sends the first card out on island 1 with a crystal that needs no stock.
    void sendCardOut() {
        const ItemsBySlot& cards = cache().Pack->getTypePackInfo(pack_type::SPRITE);
        // A failed assertion leaves this helper but not the test, which goes on with no card sent
        // out.
        ASSERT_FALSE(cards.empty());
        // Goes past the dispatch screen. The card is named by its index in the pack, not by its
        // kind, since a player may own several alike.
        proxy().Dig->sendChallenge({.daoId = 1, .mId = 221015050, .cardIndex = cards.begin()->second->index});
        settle();
    }

    /// A sideways swipe across the island page's card area.
    void swipe(float distance) {
        // Starts in the middle of the panel, so the distance has room on either side. A positive
        // one moves right and leads to the island before, a negative one to the island after.
        const Vec2 middle = node("DigOneFrame/Panel_2").worldBounds().center();
        drag(middle, middle + Vec2{distance, 0});
    }
};

TEST_F(IslandMap, TheOwnMapOpensIslandOneAndOffersTheNextToUnlock) {
    loginAs("veteran");
    DigMainFrame& map = enter();
    look("island-map");
    EXPECT_TRUE(map.showsOwn());
    EXPECT_FALSE(map.isRobMode());
    EXPECT_EQ(text("DigMainFrame/Text_owner"), tr("DIG_DEC8", cache().Player->getName()));
    EXPECT_TRUE(find(slot(1) + "/Image_island"));
    EXPECT_TRUE(find(slot(2) + "/Image_island")) << "the next island shows in colour";
    // The veteran owns island 1, which makes island 2 the next to unlock. From 3 on the islands
    // are locked and answer a tap with a toast instead of a page.
    for (int locked = 3; locked <= islandCount; ++locked) {
        EXPECT_TRUE(find(slot(locked) + "/Image_lock")) << locked;
        tap(slot(locked));
        EXPECT_EQ(takeToast(), tr("DIG_DEC1")) << locked;
    }
    // These three belong to other players' maps and must stay away from the own one.
    EXPECT_FALSE(find("DigMainFrame/Button_next"));
    EXPECT_FALSE(find("DigMainFrame/Button_search"));
    EXPECT_FALSE(find("DigMainFrame/Button_return"));

    tap(slot(2));
    view(_viewname::DIG_INNER_MAIN);
    view(_viewname::DIG_CHALLENGE);
    look("island-guardian");
    EXPECT_EQ(cache().Dig->getCurDaoId(), 2);
    // A fixed figure, so a change to the guardian in the configuration has to be followed here.
    EXPECT_EQ(text("DigChallengeView/Text_power"), tr("DIG_DEC7", 58400));
    EXPECT_TRUE(find("DigChallengeView/Reward_2"));
    EXPECT_FALSE(find("DigChallengeView/Reward_3")) << "island 2's guardian gives two";
    EXPECT_FALSE(find("DigOneFrame/Image_right")) << "no island lies beyond the next";
    EXPECT_TRUE(find("DigOneFrame/Image_left"));

    // Too short a swipe does nothing; a long one to the right pages back to island 1.
    swipe(30);
    EXPECT_EQ(view(_viewname::DIG_INNER_MAIN).daoId(), 2);
    swipe(-200);
    EXPECT_EQ(view(_viewname::DIG_INNER_MAIN).daoId(), 2) << "nothing beyond the next island";
    swipe(200);
    // Turning the page takes a while, so the island is awaited. For the refused swipes above the
    // unchanged number is checked directly.
    runUntil([&] { return view(_viewname::DIG_INNER_MAIN).daoId() == 1; }, "island 1");
    // Island 1 is already open and has no guardian left to fight.
    EXPECT_FALSE(isOpen(_viewname::DIG_CHALLENGE));
    EXPECT_FALSE(find("DigOneFrame/Image_left"));
    tap("DigOneFrame/Panel_3/Button_10");
    EXPECT_FALSE(isOpen(_viewname::DIG_INNER_MAIN));

    tap("DigMainFrame/Button_close");
    view(_viewname::FUNBENVIEW);
    EXPECT_FALSE(isOpen(_viewname::DIG_MIAN));
}

TEST_F(IslandMap, TheSearchRefusesAnEmptyNameAndOneWithASpace) {
    loginAs("veteran");
    DigMainFrame& map = enter();
    // The own data under a raid's mode: the map shows the raid's buttons without a target being
    // fetched from the server.
    map.setData(cache().Dig->getMainData(), IslandsAsk::randomTarget);
    EXPECT_TRUE(find("DigMainFrame/Button_search"));
    EXPECT_FALSE(find("DigMainFrame/Button_rob"));
    tap("DigMainFrame/Button_search");
    view(_viewname::DIG_SEARCH);
    look("island-search");
    tap("Dig_SearchView/Button_search");
    EXPECT_EQ(takeToast(), tr("LOGIN_DEC_05"));
    type("Dig_SearchView/Image_19", "小 茉莉");
    tap("Dig_SearchView/Button_search");
    EXPECT_EQ(takeToast(), tr("LOGIN_ACCCOUNT_EXIT_NO"));
    EXPECT_TRUE(isOpen(_viewname::DIG_SEARCH));
    // Sixteen characters go in and fifteen stay: the box cuts the text at its limit instead of
    // refusing it.
    type("Dig_SearchView/Image_19", std::string(16, 'a'));
    EXPECT_EQ(node<EditBox>("Dig_SearchView/Image_19").text(), std::string(15, 'a'));
}

TEST_F(IslandMap, EmptyListsSpentRobsAndAnUnknownNameEachHaveTheirTip) {
    loginAs("veteran");
    enter();
    tap("DigMainFrame/Button_friend");
    EXPECT_EQ(takeToast(), tr("DIG_DEC10")) << "no friends yet";
    // Asked through the proxy, as the revenge list is opened from the map by a player who has been
    // robbed.
    proxy().Dig->sendEnemy();
    settle();
    EXPECT_EQ(takeToast(), tr("DIG_DEC70")) << "nobody has robbed the player";
    EXPECT_FALSE(isOpen(_viewname::DIG_FRIEND));

    tap("DigMainFrame/Button_rob");
    runUntil(robbing, "a target");
    tap("DigMainFrame/Button_search");
    type("Dig_SearchView/Image_19", "无此人");
    tap("Dig_SearchView/Button_search");
    settle();
    EXPECT_EQ(takeToast(), tr("DIG_DEC67"));
    EXPECT_TRUE(proxy().Dig->isSelf()) << "a refused search leaves the own islands";

    // Ten is the day's allowance of raids, from which the raid test below also counts those left.
    // All of them are now used.
    edit([](dev::Role& role) { role.today<dev::IslandDay>().robs = 10; });
    // In a raid this button does not open the friends but leads back to the own islands.
    tap("DigMainFrame/Button_friend");
    runUntil(onOwnMap, "the own map");
    tap("DigMainFrame/Button_rob");
    runUntil(robbing, "a target");
    // Finding a target is still allowed with no raids left; the refusal comes when an island is
    // chosen.
    tap(slot(1));
    EXPECT_EQ(takeToast(), tr("DIG_DEC64"));
}

TEST_F(IslandMap, RobsAndGuardsBeyondTheDaysMostLeaveNoneAndTheRobBadgeDark) {
    loginAs("veteran");
    edit([](dev::Role& role) {
        // 99 used of 10 would leave -89 by plain subtraction. The text and the badge have to stop
        // at 0, which is why a minus sign is looked for below.
        role.today<dev::IslandDay>().robs = 99;
        role.today<dev::IslandDay>().guards = 99;
    });
    enter();
    ASSERT_TRUE(find("DigMainFrame/Button_rob"));
    look("islands-robs-spent");
    EXPECT_FALSE(find("DigMainFrame/Button_rob/Badge")) << "no count below 1, and no dot either";
    const std::string counts = text("DigMainFrame/Text_counts");
    EXPECT_EQ(counts.find('-'), std::string::npos) << counts;
    EXPECT_NE(counts.find("掠夺 0"), std::string::npos) << counts;
    EXPECT_NE(counts.find("守护 0"), std::string::npos) << counts;
}

TEST_F(IslandMap, TheIslandBadgeFollowsTheRepliesThatChangeIt) {
    loginAs("veteran");
    enter();
    // Sets a known number, pushes one reply as the server would, and returns the number it leaves.
    // The cases thus do not build on each other.
    const auto after = [&](auto reply, int before) {
        cache().Player->_setDigNumber(before);
        edit([&](dev::Role& role) { role.push(reply); });
        settle();
        return cache().Player->getDigNumber();
    };
    ExpeditionCollectReply running, freed;
    ExpeditionStartReply busy;
    busy.status = island_status::islandBusy;
    // The two collect replies differ in their state alone: running is still out, while freed keeps
    // the default state.
    running.daoId = freed.daoId = 1;
    running.state = island_state::running;
    EXPECT_EQ(after(ExpeditionStartReply{}, 2), 1) << "an island sent out";
    // 0 less 1 is held at 0.
    EXPECT_EQ(after(ExpeditionStartReply{}, 0), 0) << "never below 0";
    EXPECT_EQ(after(IslandRescueReply{.state = 1}, 3), 2) << "a rescue";
    // The pushed rescue reply opens the symbol game, which would otherwise lie over the map for
    // the remaining cases.
    mgr().ViewMgr->closeView(_viewname::DIG_HELPVIEW);
    EXPECT_EQ(after(ExpeditionSpeedUpReply{}, 1), 2) << "a step brought forward waits to be collected";
    EXPECT_EQ(after(running, 2), 1) << "a step collected";
    // Collecting takes one off and the island now waiting for a card adds one, so 2 stays 2. With
    // the island still running, as in the line before, 2 becomes 1.
    EXPECT_EQ(after(freed, 2), 2) << "the last step frees the island, which waits for a card";
    // A reply with a refusing status changes nothing, though the same reply type lowers the number
    // on success.
    EXPECT_EQ(after(busy, 2), 2) << "a refusal";
}

TEST_F(IslandMap, TheGuardListTakesTheFirstGuardOntoTheIsland) {
    loginAs("veteran");
    sendCardOut();
    enter();
    // The pushed reply carries friends but no island number, so the island it concerns is set
    // beforehand.
    cache().Dig->keepCurDaoId(1);
    const auto answer = [&](std::vector<IslandFriend> friends) {
        command("stall 120005");
        proxy().Dig->sendfriend({.flag = IslandFriendsAsk::guardCandidates, .daoId = 1});
        // The friends come from this reply, made up by the test, and not from the role, which has
        // none.
        edit([&](dev::Role& role) { role.push(IslandFriendsReply{.wkFriendList = friends}); });
        settle();
        mgr().ViewMgr->closeView(_viewname::DIG_FRIEND);
        return cache().Dig->getOneMsg(1)->cheerName;
    };
    EXPECT_EQ(answer({{.roleName = "阿澈", .hasInvite = 1}, {.roleName = "小满", .hasInvite = 0}}), "")
        << "invited is not guarding";
    // An hasInvite of 2 means guarding, 1 merely invited. 阿澈 is passed over although first, and of
    // the two guards 小满 wins by standing before 北辰.
    EXPECT_EQ(answer({{.roleName = "阿澈", .hasInvite = 1},
                      {.roleName = "小满", .hasInvite = 2, .score = 900},
                      {.roleName = "北辰", .hasInvite = 2}}),
              "小满");
    EXPECT_EQ(text(slot(1) + "/Info/Text_guard"), tr("DIG_DEC60", "小满"));
}

TEST_F(IslandMap, AnotherPlayersMapCountsItsTimersDownAndOpensOnlyIslandsUnderAttack) {
    loginAs("veteran");
    edit([](dev::Role& role) { dev::befriend(role, *dev::findPlayerByName("苏小满")); });
    DigMainFrame& map = enter();
    // The player is looked up by name, so the role id is left open with anyRole.
    proxy().Dig->sendDigMainMsg({.roleId = anyRole, .roleName = "苏小满", .type = IslandsAsk::chosenTarget});
    runUntil([&] { return cache().Dig->getOtherMsg().roleName == "苏小满"; }, "苏小满's islands");
    IslandsRecord& other = cache().Dig->getOtherMsg();
    // The same islands under the plain viewing mode: this is a visit, not a raid, and it brings
    // the return button.
    map.setData(other, IslandsAsk::view);
    EXPECT_TRUE(find("DigMainFrame/Button_return"));
    // A copied number, because other refers to the cache and the countdown runs on that very
    // record. Starting from 100, two seconds would leave 98 in the record and on the map alike.
    const int before = other.wkList[0].lastTime;
    run(2);
    EXPECT_EQ(other.wkList[0].lastTime, before - 2);
    EXPECT_EQ(text(slot(1) + "/Info/Text_time"), formatNumberToTimeString(before - 2));

    ASSERT_TRUE(island_state::isAttacked(other.wkList[0].state));
    // Island 2 is not under attack and stays shut, while island 1 opens: a visitor has something
    // to do where help is needed.
    tap(slot(2));
    EXPECT_EQ(takeToast(), tr("DIG_DEC2"));
    tap(slot(1));
    EXPECT_EQ(view(_viewname::DIG_INNER_MAIN).daoId(), 1);
    tap("DigOneFrame/Panel_3/Button_10");
    tap("DigMainFrame/Button_return");
    runUntil(onOwnMap, "the own map");
}

TEST_F(IslandMap, TheFirstVisitLeadsToIslandOneOnce) {
    loginAs("guide");
    levelUpTo(31);
    // Level 31 also announces features; the notice is closed so that the one tapped below belongs
    // to level 32, whose button leads to the islands.
    mgr().ViewMgr->closeView(_viewname::OPEN_FUNC);
    levelUpTo(32);
    tap("OpenFuncView/Panel_1/Button_1");
    view(_viewname::DIG_MIAN);
    run(0.5);
    look("island-guide");
    tap("IslandGuide/Guide_target");
    view(_viewname::DIG_INNER_MAIN);
    EXPECT_EQ(cache().Dig->getCurDaoId(), 1);
    EXPECT_TRUE(view(_viewname::DIG_SET).guiding()) << "the dispatch screen takes the guide on";
    // The same five steps as in the guided expedition, reached here from the map's own finger on
    // island 1.
    for (const char* step : {"card slot", "use", "diamonds", "slot 5", "start"}) {
        runUntil([&] { return find("IslandGuide/Guide_target") != nullptr; }, step);
        tap("IslandGuide/Guide_target");
    }
    view(_viewname::DIG_PROGRESS);
    look("island-guide-done");
    tap("DigOneFrame/Panel_3/Button_10");
    tap(slot(1));
    view(_viewname::DIG_PROGRESS);
    // Gives a guide as much time to appear as the first visit had, without which its absence would
    // prove little.
    run(0.5);
    EXPECT_FALSE(find("IslandGuide")) << "the next visit shows no finger";
}

TEST_F(IslandMap, ALostGuardianFightComesBackToItAndAWonOneOpensTheIsland) {
    loginAs("veteran");
    enter();
    tap(slot(2));
    view(_viewname::DIG_CHALLENGE);
    // Fixes the outcome before the fight is started.
    command("battle lose");
    tap("DigChallengeView/Button_challenge");
    leaveBattle();
    // A lost fight returns to the guardian's page, not merely to the map, so the player can try
    // again at once.
    view(_viewname::DIG_CHALLENGE);
    EXPECT_EQ(view(_viewname::DIG_INNER_MAIN).daoId(), 2);
    EXPECT_EQ(cache().Dig->getMainData().wkList.size(), 1u);

    command("battle win");
    tap("DigChallengeView/Button_challenge");
    // The steps of leaveBattle written out, with a look at the result between them.
    runUntil([&] { return find("Text_hint"); }, "the result", 60);
    look("island-guardian-won");
    run(3);
    tapAt({20, 60});
    // Fetched after the battle, as the page from before it was torn down with the scene.
    DigOneFrame& page = view(_viewname::DIG_INNER_MAIN);
    // The new island arrives with a reply, which may come later than the page.
    runUntil([&] { return cache().Dig->getMainData().wkList.size() == 2; }, "island 2");
    EXPECT_EQ(page.daoId(), 2);
    EXPECT_FALSE(isOpen(_viewname::DIG_CHALLENGE)) << "island 2 waits for a card";
    // Checked on the server's side too, so the opening is more than a change in the client's
    // cache.
    EXPECT_EQ(role().state<dev::IslandsState>().islands.size(), 2u);
}

TEST_F(IslandMap, ARaidFindsTargetsAtRandomAndByNameAndComesBackToTheSameTarget) {
    loginAs("veteran");
    enter();
    tap("DigMainFrame/Button_rob");
    runUntil(robbing, "a target");
    look("island-rob");
    EXPECT_FALSE(map()->showsOwn());
    EXPECT_TRUE(find("DigMainFrame/Button_next"));
    // The way out of a raid is Button_friend, as used at the end of this test.
    EXPECT_FALSE(find("DigMainFrame/Button_return"));
    tap("DigMainFrame/Button_next");
    EXPECT_TRUE(robbing());

    // A bot's record names it "sex#name": the map shows the name, and the battle takes the sex.
    tap("DigMainFrame/Button_search");
    type("Dig_SearchView/Image_19", "凌霄");
    tap("Dig_SearchView/Button_search");
    runUntil([&] { return cache().Dig->getOtherMsg().roleName == "凌霄"; }, "凌霄's islands");
    EXPECT_EQ(text("DigMainFrame/Text_owner"), tr("DIG_DEC8", "凌霄"));
    EXPECT_EQ(cache().Fight->curFightSex, 1);
    EXPECT_EQ(text(slot(2) + "/Info/Text_guard"), tr("DIG_DEC60", "北辰"));

    tap("DigMainFrame/Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    tap("AthleticsCompareView/Button_close");

    // Taken before the raid, since a raid uses one up. With none used yet this is 10, and the
    // counts below must show 9.
    const int robsLeft = 10 - cache().Dig->getQdCount();
    command("battle win");
    tap(slot(1));
    // The name is set by the tap itself, so it can be read before the battle is over.
    EXPECT_EQ(cache().Fight->curFightName, "凌霄");
    leaveBattle();
    // leaveBattle is satisfied with any island map. This wait makes sure it is the raid's, and
    // that the target is the same one and not a new random player.
    runUntil([&] { return robbing() && cache().Dig->getOtherMsg().roleName == "凌霄"; }, "凌霄 again");
    EXPECT_EQ(cache().Dig->getOtherMsg().wkList[0].bqdCount, 1);
    EXPECT_EQ(text("DigMainFrame/Text_counts"), tr("DIG_DEC11", 5, robsLeft - 1, 3));

    // The guarded island's battle is against the guard.
    command("battle lose");
    tap(slot(2));
    EXPECT_EQ(cache().Fight->curFightName, "北辰");
    leaveBattle();

    tap("DigMainFrame/Button_search");
    type("Dig_SearchView/Image_19", "苏小满");
    tap("Dig_SearchView/Button_search");
    runUntil([&] { return cache().Dig->getOtherMsg().roleName == "苏小满"; }, "苏小满's islands");
    EXPECT_EQ(text(slot(2) + "/Info/Text_time"), tr("DEC_ERR_03"));
    // Island 2 cannot be raided, and its timer already says so in place of a time. An island the
    // player does not have gets the same toast further down, while a locked one has its own.
    tap(slot(2));
    EXPECT_EQ(takeToast(), tr("DIG_DEC65"));
    tap(slot(4));
    EXPECT_EQ(takeToast(), tr("DIG_DEC69")) << "a locked island yields nothing";
    tap(slot(5));
    EXPECT_EQ(takeToast(), tr("DIG_DEC65")) << "no island there";

    tap("DigMainFrame/Button_friend");
    runUntil(onOwnMap, "the own map");
}

TEST_F(IslandMap, ASkippedRaidStillEndsOnItsLootAndWaitsForATap) {
    loginAs("veteran");
    enter();
    tap("DigMainFrame/Button_rob");
    runUntil(robbing, "a target");
    command("battle win");
    tap(slot(1));
    // The skip button exists in the battle scene alone, so the scene is awaited first.
    runUntil([&] { return inScene(_scenename::FIGHT); }, "the battle");
    run(1);
    tap("FightView/Button_1");
    // No waiting here, unlike in leaveBattle: after a skip the result has to be there at once.
    node("Text_hint");
    // The raid's reply is kept with the fight, and the loot on the screen must agree with it. The
    // pointer is null if the fight holds no such reply.
    const auto* raid = cache().Fight->getData<IslandRaidReply>();
    ASSERT_TRUE(raid);
    EXPECT_EQ(text("FightWinView/Row_loot/Text_value"), std::to_string(raid->gotCount));
    look("island-raid-skipped");
    // Longer than the three seconds that leaveBattle grants, so a result that closes by itself
    // would show up.
    run(5);
    EXPECT_TRUE(inScene(_scenename::FIGHT)) << "the result stays until it is tapped";
    tapAt({20, 60});
    runUntil([&] { return inScene(_scenename::MAIN) && robbing(); }, "the target's islands");
}

TEST_F(IslandMap, WithoutSpeedUpsLeftTheTopVipIsToldSoAndOthersAreOfferedTheRechargePage) {
    loginAs("veteran");
    enter();
    // An idle island has nothing to speed up, which the stand-in answers as no speed-ups left.
    proxy().Dig->sendJiasuMsg(1);
    view(_viewname::NOENOUGHTVIEW);
    EXPECT_TRUE(shows(tr("DIG_DEC30")));
    tap("Noenoughtview/Button_sure");
    view(_viewname::SHOP);
    // The shop has taken the player away from the islands, so the map is opened once more.
    enter();

    globals().g_ios_state = 0;
    proxy().Dig->sendJiasuMsg(1);
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW)) << "review mode offers no recharge";
    // A global that would outlast this step. The check before it does not end the test on failure,
    // so this line is reached either way.
    globals().g_ios_state = 1;

    command("vip 17");
    // The command brings up a notice of the new VIP level, which is put away before the tip is
    // awaited.
    mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
    proxy().Dig->sendJiasuMsg(1);
    view(_viewname::TIPS);
    EXPECT_TRUE(shows(tr("DIG_DEC28")));
    // One button is left: at the top level there is nothing to buy, so nothing to decline.
    EXPECT_FALSE(find("TestTipsView/Button_cancel"));
    tap("TestTipsView/Button_sure");
    EXPECT_FALSE(isOpen(_viewname::TIPS));
}

TEST_F(IslandMap, ARobbedPlayerFollowsTheReportMailToTheRaidersIslands) {
    loginAs("veteran");
    // The attack command needs an expedition on island 1, which is why the card goes out first.
    sendCardOut();
    command("island-attack 1 12");
    enter();
    look("island-attacked");
    // The time itself depends on how long the steps took, so its length is compared: eight
    // characters, as in hours, minutes and seconds.
    EXPECT_EQ(text(slot(1) + "/Info/Text_time").size(), std::string("02:59:59").size()) << "a running timer";
    // The clock moves an hour on before the robbery, so that the attack has been running for a
    // while.
    command("clock +3600");
    command("island-rob");
    EXPECT_GT(cache().Player->getDigFuchou(), 0);
    tap("DigMainFrame/Button_close");
    tap("MainTopLayerView/Tab_1");
    tap("MainView/Panel_youxiang");
    view(_viewname::MAILVIEW);
    tap("MailView/Tab_2");
    // The report is picked by its title, as its place among the mails is not fixed.
    tapInRow("MailView/List", "海岛战报", "Button_right");
    view(_viewname::DIG_MIAN);
    runUntil(robbing, "the raider's islands");
    EXPECT_EQ(cache().Dig->getOtherMsg().roleName, "凌霄");

    // Back on the own map the robbed island offers revenge, with the robs left on its badge.
    tap("DigMainFrame/Button_friend");
    runUntil(onOwnMap, "the own map");
    // The client has to know of the robbery, for it turns the compare button of a raid into the
    // one for revenge on the own map.
    EXPECT_TRUE(cache().Dig->isBqd());
    EXPECT_TRUE(find("DigMainFrame/Button_compare"));
    EXPECT_EQ(text("DigMainFrame/Button_compare/Text_caption"), tr("DIG_BTN_FUCHOU"));
    look("island-revenge");

    // The revenge list names the raider, whose islands open in the rob mode.
    tap("DigMainFrame/Button_compare");
    view(_viewname::DIG_FRIEND);
    EXPECT_EQ(text("DigFriend/Row_1/Image_7/Text_2"), "凌霄");
    // The button that invites a guard or visits a friend in other modes of this list starts a raid
    // on the raider here.
    tap("DigFriend/Row_1/Button_2_1");
    runUntil([&] { return robbing() && cache().Dig->getOtherMsg().roleName == "凌霄"; },
             "the raider's islands");
    EXPECT_FALSE(isOpen(_viewname::DIG_FRIEND));
}

}  // namespace
}  // namespace gb
