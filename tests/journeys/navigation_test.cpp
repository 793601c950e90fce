/*
 * Drives the client through the jumps that take a player from one screen to another and checks
 * where each of them ends. A test logs in, starts a jump by tapping a control or by calling
 * G_GoToView and its relatives, then asks the view manager and the node tree what stands open.
 * tableJumps gathers the jump records of the configuration tables for two of the tests: one checks
 * that their names resolve to views, the other carries the jumps out. Cases that run in a loop
 * share one login, so a round that has moved away closes what it opened or returns to the main
 * screen before the next one starts.
 */
#include "features/navigation/navigation.h"

#include <functional>
#include <map>

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/welfare.h"
#include "conf/guide/guide.h"
#include "conf/item.h"
#include "conf/role.h"
#include "conf/task/strategy.h"
#include "conf/task/task.h"
#include "engine/audio/audio.h"
#include "features/adventure/adventure_view.h"
#include "features/bag/pro_message_view.h"
#include "features/campaign/copy_view.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "features/city/fuben_view.h"
#include "features/city/main_view.h"
#include "features/common/item_cell.h"
#include "features/common/tips.h"
#include "features/compose/compose_view.h"
#include "features/draw/lucky_view.h"
#include "features/equipment/equipment_message_view.h"
#include "features/formation/formation_view.h"
#include "features/guild/guild_view.h"
#include "features/player/buy_tili_view.h"
#include "features/rune/rune_msg_view.h"
#include "features/shop/shop_buy_view.h"
#include "features/shop/shop_view.h"
#include "features/task/task_view.h"
#include "features/tower/climb_tower_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace _viewname;

class Navigation : public Journey {
protected:
    // Reads the page from the highlight of its tab: page 2 is on show when ShopView/Tab_2 is
    // highlighted. The shop has to be open, hence the call for its view before the tab is looked
    // up.
    bool isOnShopPage(int page) {
        view(SHOP);
        return node<Button>(fmt::format("ShopView/Tab_{}", page)).highlighted();
    }

    // Takes the first row of the kind in the order of the table. It returns 0 when no row matches,
    // so a caller has to ask for a kind that the table holds.
    static int firstItemOf(int kind) {
        for (const ItemRow& row : conf().Item->getall()) {
            if (row.type == kind) return row.id;
        }
        return 0;
    }
};

// Goes from the task list to each task's screen by the button in the task's own row.
TEST_F(Navigation, EachTasksButtonEndsOnItsScreen) {
    loginAs("veteran");
    // Each entry holds the text that identifies the row, the screen expected and a control to find
    // there. Two tasks end on PROMOTE_LV, and only the control, Button_upgrade or Button_evolve,
    // tells the one page from the other.
    const std::tuple<const char*, AnyViewName, const char*> tasks[] = {
        {"普通战役", COPY, "CopyView"},
        {"升级1次", PROMOTE_LV, "SpirteLvUpView/Button_upgrade"},
        {"进化1次", PROMOTE_LV, "SpirteLvUpView/Button_evolve"},
        {"强化1次", EQUIPMENT_MESSAGE, "EquipmentMessageView/Button_strengthen"},
        {"屠魔", ADVENTUREVIEW, "AdventureView"},
        {"无尽深渊", CLIMB_TOWER, "ClimbTowerView"},
        {"抽奖", LUCKYDRAW, "LuckyView"},
    };
    for (const auto& [task, screen, control] : tasks) {
        SCOPED_TRACE(task);
        tap("MainView/Button_task");
        tapInRow("TaskView/List", task, "Button_go");
        run(1);
        look(fmt::format("jump-{}", task));
        // Both parts are needed: the screen could be open on the wrong page, where the control is
        // not found.
        EXPECT_TRUE(isOpen(screen) && find(control));
        EXPECT_FALSE(isOpen(TASK));
        // The next round begins with a tap on the main screen's task button, so the screen reached
        // is closed and the main screen brought back first.
        mgr().ViewMgr->closeView(screen.path);
        G_mainView();
    }
}

TEST_F(Navigation, AJumpChoosesItsPageAndStopsAtALockOrAStrangeKey) {
    loginAs("新人");
    // The steps carry other keys, but the unknown view decides: the jump ends in exactly one
    // logged error.
    G_GoToView({"NO_SUCH_VIEW", 1, {{"PETDETAIL", 0}, {"PROMOTE_LV", 2}}});
    EXPECT_EQ(logs.takeErrors().size(), 1u);
    // A strange step leaves the player where he is too, rather than opening the way to it.
    G_GoToView({"FUNBENVIEW", 0, {{"NO_SUCH_STEP", hub_mode::dailyDungeons}}});
    settle();
    EXPECT_EQ(logs.takeErrors().size(), 1u);
    EXPECT_TRUE(isOpen(MAIN));
    EXPECT_FALSE(isOpen(FUNBENVIEW));
    // The new account has not reached level 12, so the jump ends in the toast that names that
    // level and the main screen stays.
    G_GoToView({"ADVENTUREVIEW"});
    settle();
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", 12));
    EXPECT_TRUE(isOpen(MAIN));

    G_GoToView({"SHOP", 2});
    EXPECT_TRUE(isOnShopPage(2));
    // The shop is already open when this jump comes, so it has to reach the recharge page from
    // within the shop, not just from the main screen.
    G_GoReCharge();
    EXPECT_TRUE(isOnShopPage(ShopView::rechargePage));
    tap("MainTopLayerView/Tab_1");
    EXPECT_TRUE(isOpen(MAIN));
}

/// The jump records of the tables, each with the table and the row that hold it.
std::vector<std::pair<JumpRecord, std::string>> tableJumps() {
    std::vector<std::pair<JumpRecord, std::string>> jumps;
    // Drops a row whose optional jump is empty, so the loops below can hand over the field as it
    // stands. The text in `where` ends up in the failure messages and, by its first word, also
    // picks out the role tables later.
    const auto add = [&](const std::optional<JumpRecord>& jump, std::string where) {
        if (jump) jumps.emplace_back(*jump, std::move(where));
    };
    for (const ItemRow& row : conf().Item->getall()) {
        add(row.viewid, fmt::format("item {}", row.id));
        // A material's sources are stages of the campaign, which no jump record leads to.
        if (row.type == pack_type::MATERIAL) continue;
        for (const ConfValue& source : row.formView) {
            // A source is a list read from 1: the view's key, then the page, and in the last place
            // the steps. The values {KEY, 2, {{STEP, 1}}} give the view KEY, page 2 and one step
            // STEP with 1.
            JumpRecord jump{.view = source.at(1).text()};
            // A second value that is not a number leaves the page at the record's default.
            if (source.at(2).isNumber()) jump.page = source.at(2).whole();
            // The steps are taken from the last place, found by the size and not by a fixed index.
            for (const ConfValue& step : source.at(source.size()).list())
                jump.steps.push_back({step.at(1).text(), step.at(2).whole()});
            add(jump, fmt::format("item {}'s source", row.id));
        }
    }
    for (const StrategyConf::Page page : {StrategyConf::Page::subTopics, StrategyConf::Page::sources})
        for (const StrategyRow& row : conf().strategy->rows(page))
            add(row.viewid, fmt::format("topic {}", row.id));
    for (const DailyTaskRow& row : conf().task->getAllTasks())
        add(row.viewid, fmt::format("task {}", row.id));
    for (const NewbieTaskRow& row : conf().StartServer->getConfTask())
        add(row.url, fmt::format("first days' task {}", row.id));
    // The role tables give a name and a page but no steps, so the record is built here from those
    // two.
    for (const FeatureRow* row : conf().Role->getOpenList())
        add(JumpRecord{row->name, row->page}, fmt::format("role feature {}", row->id));
    for (const FeatureRow& row : conf().Role->getSources())
        add(JumpRecord{row.name, row.page}, fmt::format("role source {}", row.id));
    return jumps;
}

// Checks names only and opens no screen, so a wrong key in a table is reported with its row.
TEST_F(Navigation, EveryScreenThatATableOrAFolderBelowItNamesIsAView) {
    loginAs("新人");
    const ViewMgr& views = *mgr().ViewMgr;
    // Screen::count ends the enumeration and is no screen itself, so the loop stops before it.
    for (int screen = 0; screen < int(Screen::count); ++screen) {
        const AnyViewName& name = nameOf(Screen(screen));
        EXPECT_TRUE(views.knows(name.path)) << name.key;
        // Goes from key back to path. If two screens with different paths shared a key, at least
        // one of them would fail here.
        EXPECT_EQ(views.pathOf(name.key), name.path);
    }

    // Pairs each key with the place it came from. Keys of steps count as well as keys of views,
    // and the sources of materials are added separately because tableJumps passes over them.
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& [jump, where] : tableJumps()) {
        keys.emplace_back(jump.view, where);
        for (const JumpStep& step : jump.steps) keys.emplace_back(step.key, where);
    }
    // A material's sources are stages, which name the chapter's screen.
    for (const ItemRow& row : conf().Item->getall())
        if (row.type == pack_type::MATERIAL)
            for (const ConfValue& source : row.formView)
                keys.emplace_back(source.at(1).text(), fmt::format("item {}'s source", row.id));
    // Without enough keys the loop below would pass while checking next to nothing, so the test
    // stops here if the tables came back almost empty.
    ASSERT_GT(keys.size(), 100u);
    for (const auto& [key, where] : keys) {
        if (views.pathOf(key).empty()) ADD_FAILURE() << key << " in " << where << " names no view";
        // What the lookup logged is taken and dropped, since the failure above already names the
        // key and its row.
        logs.takeErrors();
    }
    // These rows name a view by its path and not by its key, so they are checked with knows
    // instead of pathOf.
    for (const OpenFuncRow& row : conf().guide->getOpenFunc())
        if (!views.knows(row.win_name))
            ADD_FAILURE() << row.win_name << " unlocked by " << row.id << " is no view";
}

// Carries out one jump for each view that the tables name, then holds every record against the
// result.
TEST_F(Navigation, TheTablesJumpsEachReachTheirScreen) {
    loginAs("veteran");
    // The role tables name the tower and the daily dungeons, which stand inside the dungeon hub, by their
    // own keys; a jump to either opens nothing, and the tables that lead there name the hub with a step.
    const auto opensNothing = [](const std::string& view, const std::string& where) {
        // The prefix covers both "role feature" and "role source". The same keys from another
        // table are not excused and still have to reach their screen.
        return where.starts_with("role ") &&
               (view == _viewname::CLIMB_TOWER.key || view == nameOf(Screen::dailyDungeon).key);
    };
    // Remembers the result by view key. A view is visited once, with the page of the first record
    // that names it, and later records reuse the answer.
    std::map<std::string, bool> reaches;
    for (const auto& [jump, where] : tableJumps()) {
        if (!reaches.contains(jump.view)) {
            const std::string_view path = mgr().ViewMgr->pathOf(jump.view);
            // The steps are left out on purpose of this check: it asks whether the view itself
            // opens.
            G_GoToView({jump.view, jump.page});
            settle();
            // A jump to the guild may end on the list of guilds instead, and that counts as having
            // arrived.
            const bool guild = jump.view == _viewname::GUILD_VIEW.key && isOpen(nameOf(Screen::guildList));
            // An unknown key has an empty path, which is tested first so that the manager is not
            // asked for a view without a name.
            reaches[jump.view] = guild || (!path.empty() && mgr().ViewMgr->get(path));
            logs.takeErrors();
            // Closes whatever the jump may have opened, the guild list included, so that a screen
            // left over cannot make a later jump look successful.
            if (!path.empty()) mgr().ViewMgr->closeView(path);
            mgr().ViewMgr->closeView(nameOf(Screen::guildList));
            G_mainView();
            settle();
        }
        // The exception is checked too: if such a jump begins to open its screen, the test fails
        // and the excuse above has to go.
        if (opensNothing(jump.view, where))
            EXPECT_FALSE(reaches[jump.view]) << where << ": " << jump.view << " opens its screen now";
        else if (!reaches[jump.view])
            ADD_FAILURE() << where << ": the jump to " << jump.view << " reaches no screen";
    }
}

// Returns to a remembered screen twice, first while it is locked and then after the lock is
// lifted.
TEST_F(Navigation, AWayBackToATabThatRefusesStopsThere) {
    loginAs("veteran");
    const Owner listener;
    std::vector<std::string> heard;
    audio().started.connect(&listener, [&](const std::string& path) { heard.push_back(path); });
    // The list of locks is keyed by the view's path, so the key TASK is resolved first.
    const std::string path(mgr().ViewMgr->pathOf("TASK"));
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        // The lock is written straight into the client's cache. Level 99 is the number that the
        // toast has to repeat; the second round erases this same entry.
        if (locked) cache().Player->unOpenList[path] = {.level = 99, .win_name = path};
        if (!locked) cache().Player->unOpenList.erase(path);
        // The return point is saved anew in each round, so the second way back does not depend on
        // what the refused one left behind.
        cache().Player->saveMaterialJumpData({ReturnPoint::Screen::taskview, TaskView::shopTab});
        heard.clear();
        G_BackToMaterial();
        settle();
        EXPECT_EQ(takeToast(), locked ? tr("SYS_OPNE_LV", 99) : "");
        EXPECT_EQ(isOpen(TASK), !locked);
        // The screen's own sound tells whether it began to open: none may start when the way is
        // refused, and exactly one when it opens, so a screen opened twice would fail.
        EXPECT_EQ(std::ranges::count_if(
                      heard, [](const std::string& sound) { return sound.find("view_renwu") != sound.npos; }),
                  locked ? 0 : 1);
        run(2);
    }
}

// Empties the purse and the stamina, then tries to buy. The purchase has to end in the shop with
// its dialog closed and the stamina still at 0, so nothing was credited.
TEST_F(Navigation, StaminaThatCannotBePaidLeadsToTheRechargePage) {
    loginAs("新人");
    command("money 2 0");
    command(fmt::format("property {} 0", int{property_index::TILI}));
    tap("HeadView/Button_stamina");
    tap("BuyTiliView/Button_action");
    tap("TestTipsView/Button_sure");
    EXPECT_TRUE(isOnShopPage(ShopView::rechargePage));
    EXPECT_FALSE(isOpen(ROLE_BUY_TILI));
    EXPECT_EQ(cache().Player->getTili(), 0);
}

TEST_F(Navigation, EveryShortfallOfDiamondsOrVipLeadsToTheRechargePage) {
    // Each entry holds a name for the trace, the call that raises the message and the button that
    // confirms it. The last one uses another dialog, so the button differs.
    const struct {
        const char* name;
        std::function<void()> ask;
        const char* sure;
    } shortfalls[] = {
        {"a refused VIP level", [] { G_TipsError(21420003); }, "TestTipsView/Button_sure"},
        {"a reply short of diamonds", [] { G_TipsOfstr(tr("NO_ENOUGH_ZS")); }, "TestTipsView/Button_sure"},
        {"a price short of diamonds", [] { G_TipsForNoEnough(money_type::diamonds); },
         "TestTipsView/Button_sure"},
        {"purchases used up", [] { recommendVip(tr("TIPS_BUYOVER")); }, "Noenoughtview/Button_sure"},
    };
    loginAs("veteran");
    for (const auto& [name, ask, sure] : shortfalls) {
        SCOPED_TRACE(name);
        // Starts each round from the bag. Were the shop still open from the round before, the
        // check below could pass without any jump, so the assertion stops the test there.
        tap("MainView/Button_bag");
        ASSERT_FALSE(isOpen(SHOP));
        ask();
        tap(sure);
        EXPECT_TRUE(isOnShopPage(ShopView::rechargePage));
        EXPECT_FALSE(isOpen(TIPS) || isOpen(NOENOUGHTVIEW));
        G_mainView();
        settle();
    }
}

TEST_F(Navigation, AFullBagLeadsToTheWorkshopAndAFullRuneBagToTheRunes) {
    loginAs("veteran");
    tap("MainView/Panel_shangdian");
    tap("ShopView/Tab_2");
    tapInRow("ShopView/List", "微光经验石", "Button_buy");
    // The buying dialog has to be open when the error arrives, because the jump to the workshop
    // must also close it.
    view(SHOP_BUY);
    G_TipsError(21030001);
    tap("TestTipsView/Button_sure");
    view(COMPOSE);
    EXPECT_FALSE(isOpen(SHOP_BUY));

    G_TipsError(21400001);
    tap("TestTipsView/Button_sure");
    view(FORMATION);
    look("jump-runes");
    EXPECT_TRUE(find("FormationView/Image_10"));
}

TEST_F(Navigation, RewardsOfEveryKindOpenForLookingOnly) {
    loginAs("新人");
    // The third value is a button for changing the thing, which must be missing when it is only
    // looked at. Materials have none to look for, hence the null.
    const std::tuple<int, AnyViewName, const char*> kinds[] = {
        {pack_type::SPRITE, PETDETAIL, "PetDetailView/Button_level"},
        {pack_type::EQUIPMENT, EQUIPMENT_MESSAGE, "EquipmentMessageView/Button_strengthen"},
        {pack_type::RUNE, RUNE_MSG, "RuneMsgView/Button_level"},
        {pack_type::MATERIAL, PRO_TIPS, nullptr},
    };
    tap("MainView/Button_signin");
    // The reference is used in every round, so the sign-in screen has to stay open throughout; the
    // last check of each round confirms that it does.
    RewardRow& prizes = node<RewardRow>("SignInView/Today/Prizes");

    for (const auto& [kind, screen, action] : kinds) {
        SCOPED_TRACE(screen.path);
        // Empties the row so that the cell added next is its only reward.
        prizes.removeAllChildren();
        ItemCell& cell = prizes.addReward(firstItemOf(kind), 1);
        frame();
        tap(cell);
        run(1);
        look(fmt::format("reward-{}", kind));
        BaseView* details = mgr().ViewMgr->get(screen.path);
        // Asserts rather than expects, because the pointer is used below to find the close button.
        ASSERT_TRUE(details);
        // With a null action the left side is already false, so find is not called.
        EXPECT_FALSE(action && find(action));
        tap(details->child("Button_close"));
        EXPECT_FALSE(isOpen(screen));
        EXPECT_TRUE(find("SignInView") && find("HeadView") && find("MainTopLayerView"));
    }
}

}  // namespace
}  // namespace gb
