/*
 * Plays the camp battle through the client's own screens: entry, joining, member lists, duels,
 * feed and records. Most tests log in as "veteran", join, and steer what happens next with command
 * or by pushing messages through edit, then check both the nodes on screen and the data in
 * cache().Camp. Order matters throughout: a battle outcome is set before the tap that starts the
 * search, and toasts are taken as they come so that a later check reads its own. Time passes only
 * where a test runs or waits for it, so limits and counts are in seconds of play. The last test
 * needs no screens, checking the text helpers directly.
 */
#include "cache/camp.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/camp/camp_compare_view.h"
#include "features/camp/camp_main.h"
#include "features/camp/camp_view.h"
#include "features/player/level_up_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class Camp : public Journey {
protected:
    // The tile is named after the integer value of its hub mode, so renumbering that enum changes
    // the name tapped here.
    void enter() {
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::campBattle)));
    }

    /// What a change of level or VIP pops up.
    void dismissPopUps() {
        // The first settle lets the pop-ups arrive, since closing them earlier would leave them to
        // open over the next tap. The second lets the closing finish.
        settle();
        mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
        mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
        settle();
    }

    // Each view call waits on the screen that the next tap needs: entry, then confirmation, then
    // main. The login must come first, and any command that changes the entry must come before
    // this.
    CampMain& joinAndEnter() {
        enter();
        view(_viewname::CAMP_FIRSTR);
        tap("CampView/Button_join");
        view(_viewname::CAMP_SECOND);
        tap("CampTips/Button_sure");
        return view(_viewname::CAMP_MIAN);
    }
};

TEST_F(Camp, AWaitingBattleCountsDownAndRefusesToJoin) {
    loginAs("veteran");
    command("camp wait");
    enter();
    view(_viewname::CAMP_FIRSTR);
    // Matching up to the tens of seconds accepts 00:09:50 to 00:09:59, so the time spent getting
    // here does not matter.
    EXPECT_TRUE(text("CampView/Text_time").starts_with("00:09:5")) << text("CampView/Text_time");
    look("camp-entry");
    tap("CampView/Button_join");
    EXPECT_EQ(takeToast(), tr("DEC_ERR_34"));
    EXPECT_FALSE(isOpen(_viewname::CAMP_SECOND));
}

TEST_F(Camp, JoiningLeadsToTheMainScreenWhereThreeInspiresCanBeBought) {
    loginAs("veteran");
    joinAndEnter();
    look("camp-main");
    const Rect crawl = node("CampMain/Panel_crawl").worldBounds();
    const auto& none = node<Label>("CampMain/Panel_crawl/Text_none");
    EXPECT_TRUE(none.shown());
    // With no records yet, their absence is told at the feed's top left, in nine tenths of its width.
    const Rect told = none.worldBounds();
    EXPECT_NEAR(told.left(), crawl.left(), 1);
    // Y grows upwards in these rectangles, so top() is the larger edge. The same holds in the
    // label's own space, where the top of its text lies near its full height.
    EXPECT_NEAR(told.top(), crawl.top(), 1);
    EXPECT_NEAR(told.size.width, 0.9f * crawl.size.width, 1);
    const Rect inked = none.textBox();
    EXPECT_NEAR(inked.left(), 0, 1) << "its words start at its left";
    EXPECT_NEAR(inked.top(), none.size().height, 4) << "and at its top";
    EXPECT_FALSE(isOpen(_viewname::CAMP_FIRSTR));
    for (int inspire = 1; inspire <= 3; ++inspire) {
        tap("CampMain/Button_guwu");
        EXPECT_EQ(cache().Camp->getData()->selfUserInfo.inspireCount, inspire);
        // Takes away the toast of this purchase, or the check after the loop could read it instead
        // of the refusal of the fourth.
        takeToast();
    }
    tap("CampMain/Button_guwu");
    EXPECT_EQ(takeToast(), tr("DEC_ERR_62"));
}

TEST_F(Camp, TheMemberListsPageInBothCamps) {
    loginAs("veteran");
    joinAndEnter();
    tap("CampMain/Button_members");
    view(_viewname::CAMP_COMPARE);
    look("camp-members");
    // Counted before any scrolling, so that growth can only come from further pages.
    const size_t first = cache().Camp->getInfoData()->jusList.size();
    for (const char* list : {"CampCompareView/List_1", "CampCompareView/List_2"}) {
        for (int scroll = 0; scroll < 4; ++scroll) {
            // The end is looked up afresh on each pass, because a page that has arrived moves it
            // further down.
            node<ScrollView>(list).setOffset(node<ScrollView>(list).maxOffset());
            settle();
        }
    }
    EXPECT_GT(cache().Camp->getInfoData()->jusList.size(), first);
    EXPECT_GE(cache().Camp->getInfoData()->eviList.size(), 25u);
}

TEST_F(Camp, ADuelOpensItsResultAndTheReplayReturnsToTheMainScreen) {
    loginAs("veteran");
    joinAndEnter();
    command("battle win");
    tap("CampMain/Button_fight");
    // A toast also ends this wait, and asking for it consumes it. If the result is already open,
    // the toast is not touched.
    runUntil([&] { return isOpen(_viewname::CAMP_OVER) || !takeToast().empty(); }, "the duel", 5);
    if (!isOpen(_viewname::CAMP_OVER)) {
        run(5);
        runUntil([&] { return isOpen(_viewname::CAMP_OVER); }, "the next duel", 30);
    }
    look("camp-over");
    tap("CampOverView/Button_replay");
    runUntil([&] { return find("Text_hint"); }, "the result", 60);
    run(3);
    tapAt({20, 60});
    view(_viewname::CAMP_MIAN);
    settle();
    EXPECT_TRUE(cache().Camp->getData());
}

TEST_F(Camp, AWonDuelSeeksOnWhileTheScreenIsOpenAndLeavingItEndsTheSearch) {
    constexpr int badge = 221051003;
    loginAs("veteran");
    joinAndEnter();
    command("battle win");
    tap("CampMain/Button_fight");
    runUntil([&] { return isOpen(_viewname::CAMP_OVER); }, "a won duel", 40);
    // Read once the first win is on screen. A higher count then proves another duel was paid,
    // though the fight button was tapped only once.
    const int paid = role().count(badge);
    runUntil([&] { return role().count(badge) > paid; }, "the next duel of the same search", 15);
    settle();
    mgr().ViewMgr->closeView(_viewname::CAMP_OVER);
    tap("CampMain/Button_close");
    settle();
    const int left = role().count(badge);
    // Twice the 15 seconds allowed above for the next duel, so a search still alive would have
    // shown itself in the badge count.
    run(30);
    EXPECT_EQ(role().count(badge), left) << "the server went on matching a player who had left";
    EXPECT_EQ(takeToast(), "");
}

TEST_F(Camp, TheDuelsBurstGoesOffInTheMiddleOfTheResultUnderAllThatItSays) {
    loginAs("veteran");
    joinAndEnter();
    const int own = cache().Camp->getSelfcamp();
    const CampFighter self{
        .camp = own, .roleName = cache().Player->getName(), .curConWinCount = 3, .hpRate = 60};
    // Camps are 1 and 2, so 3 - own is the other one: 1 gives 2, and 2 gives 1.
    const CampFighter rival{.camp = 3 - own, .roleName = "幽影11号", .curConWinCount = 2};
    edit([&](dev::Role& role) {
        // The fighter of camp 1 is listed first and isWin follows the player's camp. Own camp 1
        // sends 1 with self first; own camp 2 sends 0 with the rival first.
        role.push(CampDuelPush{.isWin = own == 1 ? 1 : 0,
                               .vsUserInfo = own == 1 ? std::vector{self, rival} : std::vector{rival, self}});
    });
    runUntil([&] { return isOpen(_viewname::CAMP_OVER); }, "the result");
    Node& burst = node("CampOverView/Effect");
    runUntil([&] { return !burst.children().empty(); }, "the burst", 1);
    look("camp-over-burst");
    const Node& played = *burst.children().front();
    EXPECT_NEAR(played.worldBounds().center().x, screenSize().width / 2, 1);
    EXPECT_NEAR(played.worldBounds().center().y, node("CampOverView/Image_result").worldBounds().center().y,
                1)
        << "level with the result";
    // The title is a picture of its words.
    EXPECT_TRUE(paintedOver(node("CampOverView/Image_result"), played))
        << "the title is covered by the burst";
    // A std::function, because the walk calls itself. A hidden node ends its whole branch, while
    // an empty label is merely not checked and its children still are.
    const std::function<void(const Node&)> expectUnder = [&](const Node& shown) {
        if (!shown.visible()) return;
        if (const auto* text = dynamic_cast<const Label*>(&shown); text && !text->text().empty()) {
            EXPECT_TRUE(paintedOver(*text, played)) << text->text() << " is covered by the burst";
        }
        for (const Node* child : shown.children()) expectUnder(*child);
    };
    expectUnder(node("CampOverView/Result"));
    // The burst drops its child when it ends, so played must not be used from here on.
    run(1);
    EXPECT_TRUE(burst.children().empty()) << "the burst has played";
}

TEST_F(Camp, ASearchCutOffByALostConnectionEndsInTheServersRecordOnceItIsBack) {
    loginAs("veteran");
    joinAndEnter();
    // Set before the tap, so that the search is counted on screen without having reached the
    // server.
    command("stall");
    tap("CampMain/Button_fight");
    run(2);
    EXPECT_TRUE(node("CampMain/Counter").visible());
    EXPECT_EQ(text("CampMain/Counter/Text_counter"), "2") << "the search counts its seconds";
    command("drop");
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    tapText(tr("NET_MGR_DESC2"));
    settle();
    EXPECT_FALSE(find("CampMain/Counter")) << "the server never heard of the search";
    EXPECT_TRUE(node<Button>("CampMain/Button_fight").bright());
    EXPECT_TRUE(node<Button>("CampMain/Button_fight").touchable());
}

TEST_F(Camp, TheEndOfTheBattleStopsTheFightOnce) {
    loginAs("veteran");
    CampMain& main = joinAndEnter();
    // Shortens the battle in the cache, so that the three seconds run next carry the clock past
    // zero.
    cache().Camp->getData()->leftTime = 2;
    run(3);
    EXPECT_EQ(takeToast(), tr("DEC_ERR_73"));
    EXPECT_EQ(text("CampMain/Text_time"), tr("DEC_ERR_48"));
    run(2);
    EXPECT_EQ(takeToast(), "");
    EXPECT_EQ(cache().Player->getCamp(), 0);
    // Setting the screen up again after the end must not light the fight button.
    main.setData();
    EXPECT_FALSE(node<Button>("CampMain/Button_fight").bright());
}

TEST_F(Camp, AutoMatchWantsVipThreeOrLevelSixtyAndStopsWhenCleared) {
    loginAs("veteran");
    joinAndEnter();
    // Both values sit one below their limits, so neither condition helps. Later only the level
    // rises to 60, with VIP still at 2, which shows that one of them is enough.
    command("vip 2");
    command("level 59");
    dismissPopUps();
    tap("CampMain/CheckBox_auto");
    view(_viewname::TIPS);
    EXPECT_FALSE(node<CheckBox>("CampMain/CheckBox_auto").selected());
    tap("TestTipsView/Button_cancel");

    command("level 60");
    dismissPopUps();
    // Comes before the tick, since ticking the box starts the search by itself.
    command("battle lose");
    tap("CampMain/CheckBox_auto");
    EXPECT_EQ(cache().Camp->getData()->selfUserInfo.autoMatchStatu, 1);
    runUntil([&] { return isOpen(_viewname::CAMP_OVER) || find("CampMain/Counter/Text_counter"); }, "a duel",
             30);
    mgr().ViewMgr->closeView(_viewname::CAMP_OVER);
    // A lost duel waits out the revive, and then the search starts again by itself.
    EXPECT_TRUE(node<Sprite>("CampMain/Counter/Image_counter").shows("image.CAMP13"));
    EXPECT_FALSE(node<Button>("CampMain/Button_fight").bright());
    look("camp-revive");
    // The revive picture must still be there after 18 seconds and give way to the search within 3
    // more, which brackets the wait from both sides.
    run(18);
    EXPECT_TRUE(node<Sprite>("CampMain/Counter/Image_counter").shows("image.CAMP13"));
    runUntil([&] { return node<Sprite>("CampMain/Counter/Image_counter").shows("image.CAMP5"); },
             "the search again", 3);
    mgr().ViewMgr->closeView(_viewname::CAMP_OVER);
    tap("CampMain/CheckBox_auto");
    settle();
    EXPECT_EQ(cache().Camp->getData()->selfUserInfo.autoMatchStatu, 0);
}

TEST_F(Camp, TheOwnRecordsAreAskedForAtEachVisitAndAByeIsTold) {
    loginAs("veteran");
    joinAndEnter();
    tap("CampMain/Button_self");
    EXPECT_EQ(text("CampMain/Text_feed_title"), tr("DEC_ERR_71"));
    EXPECT_EQ(cache().Camp->getPage(), 2);
    // The fields are split by '#': template number, title, name, camp, gold and badges. The title
    // and name need no lookup, so the line can be found by its text.
    CampByePush bye{.events = "50105#轮空#我#1#5000#100"};
    bye.status = camp_status::bye;
    edit([&](dev::Role& role) { role.push(bye); });
    EXPECT_EQ(takeToast(), tr("DEC_ERR_61"));
    EXPECT_TRUE(shows("本轮轮空"));
    EXPECT_FALSE(shows(tr("DEC_ERR_70"))) << "the first record replaces the line that said there was none";
    look("camp-records");
    tap("CampMain/Button_self");
    EXPECT_EQ(cache().Camp->getPage(), 1);
    tap("CampMain/Button_close");
    EXPECT_FALSE(isOpen(_viewname::CAMP_MIAN));
    EXPECT_EQ(cache().Camp->getPage(), 1);
}

TEST_F(Camp, FeedLinesOfTwoRowsKeepClearOfEachOther) {
    loginAs("veteran");
    joinAndEnter();
    // Long names make the filled line wider than the feed, which forces the second row this test
    // is about.
    const std::string duel = "50101#连杀#星野凌霄的远房表亲#1#幽影阵营十六号#2#1#5000#100";
    edit([&](dev::Role& role) { role.push(CampBroadcast{.spcInfo = {duel, duel, duel}}); });
    Node* layer = nullptr;
    runUntil(
        [&] {
            const auto& laid = node("CampMain/Panel_crawl").children();
            // The panel also holds the label for an empty feed, so the first child with another
            // name is taken as the crawl. Until there is one, layer stays null and the wait goes
            // on.
            const auto crawl =
                std::ranges::find_if(laid, [](Node* child) { return child->name() != "Text_none"; });
            layer = crawl == laid.end() ? nullptr : *crawl;
            return layer != nullptr;
        },
        "the crawl", 8);
    // Expects the lines from top to bottom. With y growing upwards, the upper line's bottom must
    // not be below the lower one's top. A wrong count leaves only this lambda, and the test
    // carries on.
    const auto expectApart = [](const std::vector<Node*>& lines) {
        ASSERT_EQ(lines.size(), 3u);
        for (size_t below = 1; below < lines.size(); ++below) {
            const Rect upper = lines[below - 1]->child("Text_line").worldBounds();
            const Rect lower = lines[below]->child("Text_line").worldBounds();
            EXPECT_GT(upper.size.height, 40) << "the line wraps onto a second row";
            EXPECT_GE(upper.bottom(), lower.top()) << "line " << below << " runs into the next";
        }
    };
    expectApart(layer->children());

    tap("CampMain/Button_self");
    edit([&](dev::Role& role) { role.push(CampRecordsReply{.events = {duel, duel, duel}}); });
    settle();
    std::vector<Node*> rows;
    // Rows lie at no fixed depth in the list, so a node counts as one when it has a Text_line
    // child. A row is not searched further; other nodes are.
    const std::function<void(Node&)> gather = [&](Node& under) {
        for (Node* child : under.children()) {
            const auto& inside = child->children();
            const bool isRow = std::ranges::any_of(inside, [](Node* n) { return n->name() == "Text_line"; });
            isRow ? rows.push_back(child) : gather(*child);
        }
    };
    gather(node("CampMain/List_records"));
    expectApart(rows);
}

TEST_F(Camp, TheEntryAndTheMainScreenOpenTogetherCountTheClockOnce) {
    loginAs("veteran");
    enter();
    view(_viewname::CAMP_FIRSTR);
    // Opened without closing the entry, so both screens are up over the same leftTime. If each
    // counted it down, four seconds would take about 8, well outside the tolerance of 1.
    mgr().ViewMgr->showView(_viewname::CAMP_MIAN).setData();
    const int before = cache().Camp->getData()->leftTime;
    run(4);
    EXPECT_NEAR(before - cache().Camp->getData()->leftTime, 4, 1);
}

TEST_F(Camp, FeedLinesFillTheirTemplates) {
    loginAs("veteran");
    const auto joined = [](const std::vector<TextRun>& runs) {
        std::string text;
        for (const TextRun& run : runs) text += run.text;
        return text;
    };
    // The numbers after the names do not appear in the text: 甲#1 and 乙#2 give only the names, then
    // 3 is the streak, 4000 the gold and 100 the badges.
    EXPECT_EQ(joined(feedLine("50101#连杀#甲#1#乙#2#3#4000#100")),
              "连杀  [甲]击败了[乙],完成了3连杀,获得4000金币,100徽章");
    EXPECT_EQ(joined(feedLine("50105#轮空#甲#2#5000#100")), "轮空  [甲]本轮轮空,获得[5000]金币,[100]徽章");
    // An unknown template number yields just the title and its two spaces, not an error.
    EXPECT_EQ(joined(feedLine("99999#只有这一段")), "只有这一段  ");
    EXPECT_EQ(feedLine("50101#连杀#甲#1#乙#2#3#4000#100")[1].color, (Color{255, 95, 5}));
    // 123456 / 10000 is 12.3456, shown with one decimal and the unit. Exactly 10000 stays a plain
    // number, so shortening starts above it.
    EXPECT_EQ(campPower(123456), "12.3" + tr("SYS_DEC7"));
    EXPECT_EQ(campPower(10000), "10000");
}

}  // namespace
}  // namespace gb
