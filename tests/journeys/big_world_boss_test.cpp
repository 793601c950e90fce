/*
 * Follows field bosses from the list to the map, through the march and the wound to the ranks, and
 * a logged fight through its replay. The tests move the server's clock by a command to let a march
 * land, then wait for the dialog's poll or send a request to see what came of it. The cache holds
 * the latest boss reply and the log's page, and the views are drawn from these, so a test can also
 * put an altered reply into the cache and have the dialog redrawn.
 */
#include "cache/big_world.h"
#include "conf/activity/active.h"
#include "conf/big_world/big_world.h"
#include "engine/ui/scroll_view.h"
#include "features/battle/fight_win_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/boss_views.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/march_view.h"
#include "features/big_world/notice_view.h"
#include "features/big_world/world_map_view.h"
#include "features/common/guize_view.h"
#include "support/big_world.h"

namespace gb {
namespace {

class WorldBoss : public WorldJourney {
protected:
    /// Sends the own team to the boss nearest to the base and lets it arrive.
    WorldBossEntry fightNearestBoss() {
        const MapGeometry& grid = conf().BigWorld->geometry();
        const Cell home = grid.cellOf(cache().BigWorld->getData()->mineGridId);
        std::optional<WorldBossEntry> nearest;
        // A single pass keeps the nearest so far. The test for an empty nearest comes first, so
        // its coordinates are not read before there are any.
        for (const WorldBossEntry& boss : cache().BigWorld->getBossList()) {
            if (!nearest ||
                grid.distance(home, {boss.x, boss.y}) < grid.distance(home, {nearest->x, nearest->y}))
                nearest = boss;
        }
        EXPECT_TRUE(nearest);
        proxy().BigWorld->send_128004(
            {.gridX = nearest->x, .gridY = nearest->y, .opType = marchOut, .eventId = newMarchId});
        settle();
        // A copy, so its figures stay the same whatever the cache holds after later replies.
        const WorldMarch march = cache().BigWorld->getData()->mineEvents.at(0);
        // The travel time is cut to whole seconds and ten are added, so the clock surely passes
        // the landing: 83.6 seconds give +93.
        command(
            fmt::format("clock +{}", int(MapGeometry::travelSeconds(march.sumDistance, march.speed)) + 10));
        return *nearest;
    }
};

TEST_F(WorldBoss, TheListLeadsToABossWhoseHealthFallsAfterAMarchAndWhoseRanksNameThePlayer) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const MapGeometry& grid = conf().BigWorld->geometry();
    const Cell home = grid.cellOf(cache().BigWorld->getData()->mineGridId);
    std::optional<WorldBossEntry> nearest;
    for (const WorldBossEntry& boss : cache().BigWorld->getBossList()) {
        if (!nearest || grid.distance(home, {boss.x, boss.y}) < grid.distance(home, {nearest->x, nearest->y}))
            nearest = boss;
    }
    ASSERT_TRUE(nearest);

    tap("DWorldMainView/Button_boss");
    view(_viewname::DWORLD_BOSS_TASK);
    look("big-world-boss-list");
    // The row is found by the coordinates written in it, such as (120,45), which tell apart bosses
    // that share a name.
    tapInRow("DWorldBossTasks/List", fmt::format("({},{})", nearest->x, nearest->y), "Button_view");
    run(1);
    EXPECT_FALSE(isOpen(_viewname::DWORLD_BOSS_TASK));
    const Cell cell{nearest->x, nearest->y};
    EXPECT_EQ(map.centreCell(), cell);
    // It stands on its cell with every treasure that it carries heaped about it.
    const Node* drawn = map.itemAt(cell);
    ASSERT_TRUE(drawn);
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(bossId(nearest->bossModel, nearest->resLev));
    ASSERT_TRUE(row);
    // With 3 icons in the row, Image_treasure_3 must be there and Image_treasure_4 must not, which
    // fixes the number drawn without counting nodes.
    EXPECT_TRUE(drawn->find(fmt::format("Image_treasure_{}", row->icon.size())));
    EXPECT_FALSE(drawn->find(fmt::format("Image_treasure_{}", row->icon.size() + 1)));
    look("big-world-boss-on-map");

    tapAt(map.screenPointOf(cell));
    view(_viewname::DWORLD_BOSS);
    EXPECT_EQ(text("DWorldBossView/Bar_hp/Text_hp"), "100.0%");
    look("big-world-boss");

    tap("DWorldBossView/Button_attack");
    view(_viewname::DWORLD_SELF_TOWAR);
    EXPECT_EQ(text("DWorldToWarView/Text_target"),
              fmt::format("{}({},{})", text("DWorldBossView/Text_name"), cell.x, cell.y));
    tap("DWorldToWarView/Button_go");
    EXPECT_FALSE(isOpen(_viewname::DWORLD_SELF_TOWAR));
    // While the own march flies, the boss only tells that it is bound there.
    tap("DWorldBossView/Button_attack");
    EXPECT_EQ(takeToast(), tr("RES_BIG_75"));
    // The reference is last read while the command's text is built, before the clock moves and new
    // replies come.
    const WorldMarch& march = cache().BigWorld->getData()->mineEvents.at(0);
    command(fmt::format("clock +{}", int(MapGeometry::travelSeconds(march.sumDistance, march.speed)) + 10));
    // The next poll comes within five seconds and brings the wound.
    run(5.5);
    const FieldBossReply& boss = cache().BigWorld->getBossValue();
    EXPECT_LT(boss.curHp, boss.maxHp);
    EXPECT_NE(text("DWorldBossView/Bar_hp/Text_hp"), "100.0%");

    tap("DWorldBossView/Button_reward");
    view(_viewname::DWORLDREWARD);
    run(1);
    // The text is the label with the rank put after it; this role alone has hit the boss, so it
    // stands first.
    EXPECT_EQ(text("DWorldReward/Text_my_rank"), tr("RES_BIG_112") + "1");
    EXPECT_NE(text("DWorldReward/Rank_1/Text_who"), tr("RES_BIG_117"));
    // RES_BIG_117 fills a rank that nobody holds, so it must be absent from the first and present
    // in the second.
    EXPECT_EQ(text("DWorldReward/Rank_2/Text_who"), tr("RES_BIG_117"));
    look("big-world-boss-ranks");
    tap("DWorldReward/Button_close");

    tap("DWorldBossView/Button_rules");
    view(_viewname::GUIZE);
}

TEST_F(WorldBoss, AKilledBossIsGreyAtNothingAndTheDialogAsksEveryFiveSeconds) {
    loginAs("veteran");
    enter();
    const WorldBossEntry boss = cache().BigWorld->getBossList().front();
    // The dialog opens on the answer to this request, so the boss needn't be brought into view and
    // tapped.
    proxy().BigWorld->send_128017({.gridId = boss.gridId});
    DWorldBossView& dialog = view(_viewname::DWORLD_BOSS);
    // The cached reply is copied, changed in two fields and put back, so the rest of it stays as
    // it was received.
    FieldBossReply dead = cache().BigWorld->getBossValue();
    dead.curHp = 0;
    dead.die = 0;
    cache().BigWorld->setBossValue(dead);
    // Redraws from the cache at once; the altered reply lasts until the next poll overwrites it.
    dialog.setData();
    EXPECT_TRUE(dialog.child("Image_killed").visible());
    EXPECT_TRUE(dialog.child("Image_boss").grey());
    // The bar changes with the health: at nothing Bar_low carries the text, at full health Bar_hp
    // does.
    EXPECT_TRUE(dialog.child("Bar_low").visible());
    EXPECT_EQ(text("DWorldBossView/Bar_low/Text_hp"), "0.0%");

    // The poll's reply shows the living boss again.
    run(5.5);
    EXPECT_FALSE(dialog.child("Image_killed").visible());
    EXPECT_EQ(text("DWorldBossView/Bar_hp/Text_hp"), "100.0%");
}

TEST_F(WorldBoss, ALoggedFightIsReplayedAndTheLogComesBackOnItsTab) {
    loginAs("veteran");
    enter();
    fightNearestBoss();
    // Sent after the clock has passed the landing, so that the answer can take in the fight.
    proxy().BigWorld->send_128011({});
    settle();

    tap("DWorldMainView/Button_notice");
    DWorldNotice& log = view(_viewname::DWORLD_NOTICE_MSG);
    EXPECT_TRUE(node<Button>("DWorldNotice/Tab_2").highlighted());
    look("big-world-log");
    // Nobody to pay back yet.
    tap("DWorldNotice/Tab_1");
    EXPECT_TRUE(log.child<ListView>("List").content().children().empty());
    tap("DWorldNotice/Tab_2");
    Node* fought = nullptr;
    // Rows without a fight hide their replay button. If no row shows one, fought stays null and
    // the assertion stops the test.
    for (Node* row : log.child<ListView>("List").content().children()) {
        if (row->child("Button_replay").visible()) fought = row;
    }
    ASSERT_NE(fought, nullptr);
    // A boss can be fought again but not avenged, so this row offers the replay alone.
    EXPECT_FALSE(fought->child("Button_revenge").visible());
    tap(fought->child("Button_replay"));
    runUntil([&] { return isOpen(_viewname::FIGHT_WIN); }, "the result", 120);
    settle();
    node("Text_hint");
    // A tap near the corner leaves the result, and both the map and the log above it must be back.
    tapAt({20, 60});
    view(_viewname::DWORLD_MAIN);
    view(_viewname::DWORLD_NOTICE_MSG);
    EXPECT_TRUE(node<Button>("DWorldNotice/Tab_2").highlighted());
    // The page number kept in the cache is what brings the log back to its tab.
    EXPECT_EQ(cache().BigWorld->getPage(), 2);
}

}  // namespace
}  // namespace gb
