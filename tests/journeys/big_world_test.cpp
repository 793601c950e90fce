#include "cache/big_world.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/big_world/big_world.h"
#include "features/bag/get_item_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/quota_view.h"
#include "features/big_world/world_map_view.h"
#include "features/chat/chatting_view.h"
#include "features/common/athletics_alert.h"
#include "support/big_world.h"

namespace gb {
namespace {

class BigWorld : public WorldJourney {};

TEST_F(BigWorld, TheMapOpensOnTheOwnBaseAndIsDraggedAndAimedAt) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const WorldState& world = *cache().BigWorld->getData();
    const Cell home = conf().BigWorld->geometry().cellOf(world.mineGridId);
    EXPECT_EQ(text("DWorldMainView/Text_own_x"), fmt::format("X:{}", home.x));
    EXPECT_EQ(map.centreCell(), home);
    EXPECT_GT(map.windowSize(), 250u);
    look("big-world-map");

    // Dragging up and to the left moves the view down and to the right on the panel.
    const Cell before = map.centreCell();
    drag({500, 500}, {140, 200}, 0.5);
    run(1);
    EXPECT_NE(map.centreCell(), before);
    EXPECT_LT(map.windowSize(), 600u);

    typeInto("Button_x", "1005");
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:1005");
    typeInto("Button_y", "12");
    tap("DWorldMainView/Button_go");
    run(1);
    EXPECT_EQ(map.centreCell().x, conf().BigWorld->geometry().width() - 1);

    tap("DWorldMainView/Button_home");
    run(1);
    EXPECT_EQ(map.centreCell(), home);

    tap("DWorldMainView/Button_chat");
    view(_viewname::CHATTING).onCloseSelfView();
    node("DWorldMainView/Button_back");
    tap("DWorldMainView/Button_back");
    node("MainView");
}

TEST_F(BigWorld, TheKeptFieldsComeBackAndAnEmptyOneRefusesToGo) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::bigWorld)));
    view(_viewname::DWORLD_DEC);
    look("big-world-rules");
    tap("DWorldGameDec/Button_close");
    // They open by themselves on the first visit only, and their button goes after five readings.
    for (int reading = 2; reading <= 5; ++reading) {
        tap("DWorldMainView/Button_rules");
        tap("DWorldGameDec/Button_close");
    }
    EXPECT_FALSE(view(_viewname::DWORLD_MAIN).child("Button_rules").visible());
    typeInto("Button_y", "15");
    tap("DWorldMainView/Button_back");
    enter();
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:");
    EXPECT_EQ(text("DWorldMainView/Button_y/Text_field"), "Y:15");
    tap("DWorldMainView/Button_go");
    EXPECT_EQ(takeToast(), tr("RES_BIG_103"));
}

TEST_F(BigWorld, AFlyChargeIsBoughtAndAMarchCollectsItsPointOnce) {
    loginAs("veteran");
    enter();
    BigWorldcache& world = *cache().BigWorld;
    const int charges = world.getFlyCount();
    const int64_t diamonds = cache().Fortune->getZs();
    mgr().ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT).setDsjData({6, 0, 50});
    tap("Button_buy");
    run(1);
    EXPECT_EQ(world.getFlyCount(), charges + 1);
    EXPECT_EQ(world.getBuyCount(), 1);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 50);

    // The nearest point with something left.
    const MapGeometry& grid = conf().BigWorld->geometry();
    const Cell home = grid.cellOf(world.getData()->mineGridId);
    std::optional<WorldGrid> point;
    for (const auto& [id, record] : world.getData()->maps) {
        if (record.gridModelId < tile::firstResource || record.gridModelId > tile::lastResource ||
            record.leftNum == 0 || record.crossRoleId)
            continue;
        if (!point || grid.distance(home, grid.cellOf(id)) < grid.distance(home, grid.cellOf(point->gridId)))
            point = record;
    }
    ASSERT_TRUE(point);
    const Cell target = grid.cellOf(point->gridId);
    proxy().BigWorld->send_128004({.gridX = target.x, .gridY = target.y});
    run(1);
    EXPECT_EQ(world.getFlyCount(), charges);
    ASSERT_EQ(world.getData()->mineEvents.size(), 1u);
    // A second march is refused while the first flies.
    proxy().BigWorld->send_128004({.gridX = target.x, .gridY = target.y});
    run(1);
    EXPECT_EQ(takeToast(), tr("RES_BIG_92"));

    command("clock +600");
    proxy().BigWorld->send_128011({});
    run(1);
    ASSERT_EQ(world.getMineTasks()->size(), 1u);
    EXPECT_EQ(world.getMineTasks()->front().gridId, point->gridId);

    // The data source is credited at once, and the resource goes by mail.
    const int64_t dataSource = cache().Fortune->getSjy();
    command("clock +30000");
    proxy().BigWorld->send_128011({});
    run(1);
    EXPECT_TRUE(world.getMineTasks()->empty());
    EXPECT_GT(cache().Fortune->getSjy(), dataSource);
}

TEST_F(BigWorld, AReachedQuotaIsClaimedOnceAndItsBadgeFalls) {
    loginAs("veteran");
    enter();
    command("world-sjy 4500");
    tap("DWorldMainView/Button_sksp");
    view(_viewname::DWORLD_SKSP);
    EXPECT_TRUE(node("DWorldMainView/Button_sksp/RedDot").visible());
    look("big-world-quotas");
    const int64_t fragments = cache().Fortune->getSksp();
    tapInRow("DWorldSksp/List", "累计获得1000数据源", "Button_claim");
    view(_viewname::PACKGETITEM).closeSelfView();
    run(1);
    EXPECT_EQ(cache().Fortune->getSksp(), fragments + 4);
    EXPECT_EQ(cache().Player->getSkspRead(), 2);
}

}  // namespace
}  // namespace gb
