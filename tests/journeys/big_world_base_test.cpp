/*
 * Walks through the dialogs of the own base, another player's base, the vehicles and the march,
 * and checks each outcome both in the cache and in the text on the screen. The fixture adds a
 * search for a usable cell and an aiming helper to the shared journey; the tests log in, enter the
 * map, tap their way through and read the same cached world state that the views draw from. Time
 * is run after a tap that sends a request, because the expectations that follow read what the
 * answer has changed. Balances are noted before a purchase and compared as differences, so the
 * starting wealth of the role doesn't matter.
 */
#include "cache/big_world.h"
#include "cache/fortune.h"
#include "conf/activity/active.h"
#include "conf/big_world/big_world.h"
#include "conf/format.h"
#include "conf/head_code.h"
#include "conf/profile/honours.h"
#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/march_view.h"
#include "features/big_world/point_view.h"
#include "features/big_world/vehicle_view.h"
#include "features/big_world/world_map_view.h"
#include "features/formation/change_formation_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/big_world.h"

namespace gb {
namespace {

constexpr int fragmentsItem = 221051010;

class WorldBase : public WorldJourney {
protected:
    // Grid ids key the cached records and cells give the coordinates that the dialogs show; this
    // geometry converts between the two.
    const MapGeometry& grid() const { return conf().BigWorld->geometry(); }
    // Worked out from the cached mineGridId at each call, so it follows the base when that moves.
    // A test that needs the old cell must keep it beforehand.
    Cell home() const { return grid().cellOf(cache().BigWorld->getData()->mineGridId); }

    /// A cell in the middle of the screen, clear of the panels over the map, that passes the test.
    std::optional<Cell> cellInView(DWorldMainView& map, const std::function<bool(Cell)>& wanted) {
        // The search starts from the cell the view is centred on, so its result depends on where
        // the map stands at the time of the call.
        const Cell centre = map.centreCell();
        // Ring 0 is the centre alone and ring 4 a square of 9 by 9 cells. Each ring walks its
        // whole square, so inner cells are tested again, but they have already been refused; a hit
        // therefore lies on the rim of its ring, and nearer rings win.
        for (int ring = 0; ring <= 4; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const Cell cell{centre.x + dx, centre.y + dy};
                    const Vec2 at = map.screenPointOf(cell);
                    // The order matters: wanted is called last, with a cell that is on the screen
                    // and on the map, so a test may use the coordinates to look into the tables.
                    if (at.x > 140 && at.x < 500 && at.y > 300 && at.y < 640 && grid().inMap(cell) &&
                        wanted(cell))
                        return cell;
                }
            }
        }
        // Nothing within four cells passed. The caller has to check the result before it
        // dereferences it.
        return std::nullopt;
    }

    // Brings a cell to the centre of the view by typing its coordinates, so that it can be tapped
    // even if it was off the screen. For {34, 40} the keys are clear, 3, 4, close for x, then
    // clear, 4, 0, close for y, then go.
    void aimAt(Cell cell) {
        for (const auto& [field, value] : {std::pair{"Button_x", cell.x}, {"Button_y", cell.y}}) {
            tap(fmt::format("DWorldMainView/{}", field));
            tap("DWorldMainView/Keypad/Button_clear");
            for (const char digit : std::to_string(value)) {
                // A value of 0 presses no digit, since the cleared field stands at 0 already. In
                // 40 the zero is typed, because the test looks at the whole value and not just at
                // the digit.
                if (digit != '0' || value != 0) tap(fmt::format("DWorldMainView/Keypad/Button_{}", digit));
            }
            tap("DWorldMainView/Keypad/Button_close");
        }
        tap("DWorldMainView/Button_go");
        // The map needs time to get there; screen points taken before that would belong to the old
        // view.
        run(1);
    }
};

TEST_F(WorldBase, TheBaseMovesToGrassAfterTwoQuestionsAndShowsTheChosenPortrait) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const Cell from = home();
    const WorldState& world = *cache().BigWorld->getData();
    // Two sources must agree: the table tells what the ground is, and world.maps what stands on it
    // now. Grass with a record on it is occupied.
    const std::optional<Cell> grass = cellInView(map, [&](Cell cell) {
        return conf().BigWorld->getValue(cell.x, cell.y) == tile::grass &&
               !world.maps.contains(int(grid().gridIdOf(cell)));
    });
    ASSERT_TRUE(grass);
    // Both balances are read before the move, because the number of stones decides which of them
    // pays.
    const int64_t stones = cache().Fortune->getFs(), diamonds = cache().Fortune->getZs();

    tapAt(map.screenPointOf(*grass));
    view(_viewname::TIPS);
    look("big-world-move-base");
    tap("TestTipsView/Button_sure");
    run(0.5);
    view(_viewname::TIPS);
    tap("TestTipsView/Button_sure");
    run(1);
    EXPECT_EQ(home(), *grass);
    EXPECT_EQ(text("DWorldMainView/Text_own_x"), fmt::format("X:{}", grass->x));
    EXPECT_NE(map.itemAt(*grass), nullptr);
    // The old cell must be given up too, or the base would be drawn twice.
    EXPECT_EQ(map.itemAt(from), nullptr);
    // A flying stone when there is one, else the diamonds.
    if (stones > 0) {
        // With 3 stones, 2 must be left; with none, 5000 diamonds must fall to 4000.
        EXPECT_EQ(cache().Fortune->getFs(), stones - 1);
    } else {
        EXPECT_EQ(cache().Fortune->getZs(), diamonds - 1000);
    }

    tapAt(map.screenPointOf(*grass));
    view(_viewname::DWORLD_SELF);
    EXPECT_EQ(text("DWorldPosView/Text_pos"), fmt::format("{},{}", grass->x, grass->y));
    EXPECT_EQ(text("DWorldPosView/Text_tasks"), "0/4");
    look("big-world-own-base");

    tap("DWorldPosView/Button_change");
    view(_viewname::DWORLD_ROLE_MSG);
    look("big-world-base-image");
    // imgId is not itself a portrait's id. G_Split_Back takes it apart, and its icon part is the
    // one that matches the id of a head row.
    const int before = G_Split_Back(cache().BigWorld->getSelfGrild().imgId).icon;
    // Choosing the portrait in use asks nothing.
    tap(fmt::format("DWorldRoleView/Head_{}", before));
    tap("DWorldRoleView/Button_change");
    run(1);
    EXPECT_FALSE(isOpen(_viewname::DWORLD_ROLE_MSG));
    EXPECT_EQ(G_Split_Back(cache().BigWorld->getSelfGrild().imgId).icon, before);

    tap("DWorldPosView/Button_change");
    view(_viewname::DWORLD_ROLE_MSG);
    std::optional<int> chosen;
    // Goes by the state text that the dialog shows, so the test needs no list of the portraits
    // open to this role. The loop runs to its end, and the last match is taken.
    for (const HonourRow* row : conf().head->getData()) {
        if (row->id != before &&
            text(fmt::format("DWorldRoleView/Head_{}/Text_state", row->id)) == tr("RES_BIG_48"))
            chosen = row->id;
    }
    ASSERT_TRUE(chosen);
    tap(fmt::format("DWorldRoleView/Head_{}", *chosen));
    tap("DWorldRoleView/Button_change");
    run(1);
    EXPECT_EQ(G_Split_Back(cache().BigWorld->getSelfGrild().imgId).icon, *chosen);
    // The window came again: the base stands on its new cell alone, in its new portrait.
    const WorldGrid& shown = cache().BigWorld->getData()->maps.at(int(grid().gridIdOf(*grass)));
    EXPECT_EQ(G_Split_Back(shown.imgId).icon, *chosen);
    EXPECT_FALSE(cache().BigWorld->getData()->maps.contains(int(grid().gridIdOf(from))));
    EXPECT_NE(map.itemAt(*grass), nullptr);
    EXPECT_EQ(map.itemAt(from), nullptr);
}

TEST_F(WorldBase, AnotherPlayersBaseShowsItsOwnerWithoutTheOwnControls) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const WorldState& world = *cache().BigWorld->getData();
    std::optional<WorldGrid> other;
    // The records also hold points and the own base, which the model id and isSelf keep out. Among
    // the rest the nearest wins, and other is a copy, so it outlives any change of the records
    // when the view moves.
    for (const auto& [id, record] : world.maps) {
        if (record.gridModelId == baseModel && !cache().BigWorld->isSelf(record.crossRoleId) &&
            (!other || grid().distance(home(), grid().cellOf(id)) <
                           grid().distance(home(), grid().cellOf(other->gridId))))
            other = record;
    }
    ASSERT_TRUE(other);
    const Cell cell = grid().cellOf(other->gridId);
    // The base may lie beyond the screen, where a tap at its point would miss it.
    aimAt(cell);
    tapAt(map.screenPointOf(cell));
    DWorldPosView& base = view(_viewname::DWORLD_SELF);
    EXPECT_EQ(text("DWorldPosView/Text_owner"), other->showName);
    EXPECT_EQ(text("DWorldPosView/Text_pos"), fmt::format("{},{}", cell.x, cell.y));
    // The controls remain children of the dialog and are hidden, so visible() is asked of each.
    // The name is streamed because the four share one expectation.
    for (const char* control : {"Button_change", "Button_team", "Button_air", "Sled/Button_activate"})
        EXPECT_FALSE(base.child(control).visible()) << control;
    // Its sled is not active: the offer shows, without the button.
    EXPECT_TRUE(node("DWorldPosView/Sled/Offer").visible());
    look("big-world-other-base");
}

TEST_F(WorldBase, TheSledIsActivatedWithFragmentsAndBothVehiclesAreUpgraded) {
    loginAs("veteran");
    // Activation takes 200 and the upgrade 20, so 300 are enough whatever the role holds already.
    command(fmt::format("give {} 300", fragmentsItem));
    DWorldMainView& map = enter();
    aimAt(home());
    tapAt(map.screenPointOf(home()));
    DWorldPosView& base = view(_viewname::DWORLD_SELF);
    EXPECT_FALSE(base.child("Sled/Chosen").visible());

    const int64_t fragments = cache().Fortune->getSksp();
    tap("DWorldPosView/Sled/Button_activate");
    view(_viewname::TIPS);
    tap("TestTipsView/Button_sure");
    run(1);
    // Held by reference, so the vehicle ids read through it below are the current ones after each
    // change.
    BigWorldcache& world = *cache().BigWorld;
    // Activation gives the sled's first level, 201000. A level up raises the id by one, here to
    // 201001 and for the plane from 101000 to 101001.
    EXPECT_EQ(world.getSledId(), 201000);
    EXPECT_EQ(cache().Fortune->getSksp(), fragments - 200);
    EXPECT_TRUE(node("DWorldPosView/Sled/Chosen").visible());
    EXPECT_FALSE(base.child("Sled/Button_activate").visible());
    EXPECT_EQ(text("DWorldPosView/Speed/Text_speed"), "200%");

    tap("DWorldPosView/Sled/Check");
    // The two boxes work as a pair: ticking one clears the other.
    EXPECT_TRUE(node<CheckBox>("DWorldPosView/Sled/Check").selected());
    EXPECT_FALSE(node<CheckBox>("DWorldPosView/Plane/Check").selected());
    // Clearing the ticked box ticks it again.
    tap("DWorldPosView/Sled/Check");
    EXPECT_TRUE(node<CheckBox>("DWorldPosView/Sled/Check").selected());
    look("big-world-base-sled");

    tap("DWorldPosView/Button_air");
    view(_viewname::DWORLD_AIR_MSG);
    EXPECT_EQ(text("DWorldAirView/Left/Text_name"), "雪橇LV1");
    EXPECT_EQ(text("DWorldAirView/Right/Text_name"), "雪橇LV2");
    look("big-world-vehicle");
    const int64_t badges = cache().Fortune->getHz();
    tap("DWorldAirView/Button_upgrade");
    run(1);
    EXPECT_EQ(takeToast(), tr("RES_BIG_17"));
    EXPECT_EQ(world.getSledId(), 201001);
    // Counted from the balance before the activation: 300 at first leaves 300 - 200 - 20 = 80.
    EXPECT_EQ(cache().Fortune->getSksp(), fragments - 200 - 20);
    EXPECT_EQ(cache().Fortune->getHz(), badges - 500);
    EXPECT_EQ(text("DWorldAirView/Left/Text_name"), "雪橇LV2");
    // Read from the base dialog, which is still open beneath the vehicle dialog and has to follow
    // the upgrade from 200% to 210%.
    EXPECT_EQ(text("DWorldPosView/Speed/Text_speed"), "210%");
    tap("DWorldAirView/Button_close");

    // The ticked line decides which vehicle the dialog opens on, so the same buttons now upgrade
    // the plane and the price is in gold.
    tap("DWorldPosView/Plane/Check");
    tap("DWorldPosView/Button_air");
    view(_viewname::DWORLD_AIR_MSG);
    const int64_t gold = cache().Fortune->getJb();
    tap("DWorldAirView/Button_upgrade");
    run(1);
    EXPECT_EQ(world.getPland(), 101001);
    EXPECT_EQ(cache().Fortune->getJb(), gold - 300000);

    // Short of gold, nothing is asked.
    command("money 1 0");
    tap("DWorldAirView/Button_upgrade");
    run(1);
    EXPECT_EQ(world.getPland(), 101001);
    tap("DWorldAirView/Button_close");

    tap("DWorldPosView/Button_team");
    view(_viewname::CHANGE_FORMATION);
    // The formation dialog takes the place of the base dialog and does not open on top of it.
    EXPECT_FALSE(isOpen(_viewname::DWORLD_SELF));
}

TEST_F(WorldBase, TheLastVehicleStandsAloneAndAMarchStopsAnUpgrade) {
    loginAs("veteran");
    enter();
    const bigworldmapConf& tables = *conf().BigWorld;
    // Relies on plane ids following one another without a gap. If 101002 has a row and 101003 has
    // none, last ends at 101002.
    int last = 101000;
    while (tables.getPlan(last + 1)) ++last;
    DWorldAirView& vehicle = mgr().ViewMgr->showView(_viewname::DWORLD_AIR_MSG);
    // The level is handed to the view directly, so the role's own plane stays as it was.
    vehicle.setData({.planId = last});
    view(_viewname::DWORLD_AIR_MSG);
    EXPECT_EQ(text("DWorldAirView/Left/Text_heading"), tr("RES_BIG_108"));
    EXPECT_FALSE(vehicle.child("Right").visible());
    EXPECT_FALSE(node<Button>("DWorldAirView/Button_upgrade").bright());
    look("big-world-vehicle-top");

    // The open dialog is turned back to the first plane, so that the upgrade tried below has a
    // next level and can be refused for the march alone.
    vehicle.setData({.planId = 101000});
    const WorldState& world = *cache().BigWorld->getData();
    // Wanted is a resource point with something left and no owner. Which one it is doesn't matter,
    // so the last match stays.
    std::optional<int> target;
    for (const auto& [id, record] : world.maps) {
        if (record.gridModelId >= tile::firstResource && record.gridModelId <= tile::lastResource &&
            record.leftNum > 0 && !record.crossRoleId)
            target = id;
    }
    ASSERT_TRUE(target);
    const Cell cell = grid().cellOf(*target);
    // Sent through the proxy and not by taps on the map, so the vehicle dialog stays open while
    // the march sets out.
    proxy().BigWorld->send_128004(
        {.gridX = cell.x, .gridY = cell.y, .opType = marchOut, .eventId = newMarchId});
    settle();
    // Without a march in flight the refusal below would prove nothing.
    ASSERT_NE(view(_viewname::DWORLD_MAIN).getFly(), nullptr);
    const int64_t gold = cache().Fortune->getJb();
    tap("DWorldAirView/Button_upgrade");
    run(1);
    EXPECT_EQ(takeToast(), tr("RES_BIG_109"));
    EXPECT_EQ(cache().BigWorld->getPland(), 101000);
    EXPECT_EQ(cache().Fortune->getJb(), gold);
}

TEST_F(WorldBase, TheSledShortensTheMarchAndAReorderedSquadMarchesInItsNewOrder) {
    loginAs("veteran");
    command(fmt::format("give {} 300", fragmentsItem));
    enter();
    const Cell point = freePointNear();
    const double distance = grid().distance(home(), point);
    // Gives the expected text for a speed, cut to whole seconds: 90.9 seconds are shown as 90.
    const auto travel = [&](int speed) {
        return G_getTimeStr(int64_t(MapGeometry::travelSeconds(distance, speed)));
    };
    // Goes from the map through the point's dialog to the march dialog. It is used twice, because
    // opening the vehicle dialog closes the march dialog.
    const auto openMarch = [&] {
        tapCell(point);
        view(_viewname::DWORLD_MB_SOURE);
        tap("DWorldMBView/Button_go");
        return &view(_viewname::DWORLD_SELF_TOWAR);
    };
    openMarch();
    EXPECT_EQ(text("DWorldToWarView/Text_time"), travel(7777));

    // The sled adds its speed to the plane's, and the line that marches is chosen here.
    tap("DWorldToWarView/Sled/Button_activate");
    view(_viewname::TIPS);
    tap("TestTipsView/Button_sure");
    run(1);
    // 7777 and 2000 make 9777, and the shorter time must show in the dialog that is already open.
    EXPECT_EQ(text("DWorldToWarView/Text_time"), travel(7777 + 2000));
    tap("DWorldToWarView/Sled/Check");
    run(1);
    EXPECT_EQ(cache().BigWorld->getUseID(), sledLine);

    tap("DWorldToWarView/Button_air");
    view(_viewname::DWORLD_AIR_MSG);
    EXPECT_FALSE(isOpen(_viewname::DWORLD_SELF_TOWAR));
    tap("DWorldAirView/Button_upgrade");
    run(1);
    tap("DWorldAirView/Button_close");
    openMarch();
    // The upgrade went to the sled, which was the ticked line: its share rises from 2000 to 2200,
    // and the total from 9777 to 9977.
    EXPECT_EQ(text("DWorldToWarView/Text_time"), travel(7777 + 2200));
    // The choice outlasts the dialog, which has been closed and opened again since the tick.
    EXPECT_TRUE(node<CheckBox>("DWorldToWarView/Sled/Check").selected());

    const std::string first = text("DWorldToWarView/Slot_1/Text_name");
    const std::string fifth = text("DWorldToWarView/Slot_5/Text_name");
    // With equal names the check of the exchange would pass even if nothing had moved.
    ASSERT_NE(first, fifth);
    tap("DWorldToWarView/Button_team");
    view(_viewname::CHANGE_FORMATION);
    look("big-world-march-lineup");
    // Dropping one place on another exchanges the two, which is why both slots are compared below.
    drag(node("Place_1").worldBounds().center(), node("Place_5").worldBounds().center());
    run(1);
    tap("ChangeFormationView/Button_close");
    run(1);
    EXPECT_EQ(text("DWorldToWarView/Slot_1/Text_name"), fifth);
    EXPECT_EQ(text("DWorldToWarView/Slot_5/Text_name"), first);
    look("big-world-march-sled");

    // The plane draws the march now, and the active sled still speeds it as the dialog said.
    tap("DWorldToWarView/Plane/Check");
    run(1);
    EXPECT_EQ(cache().BigWorld->getUseID(), planeLine);
    tap("DWorldToWarView/Button_go");
    // The question depends on the point that was found, so it is answered just when it comes.
    if (isOpen(_viewname::TIPS)) tap("TestTipsView/Button_sure");
    run(1);
    const WorldMarch* march = view(_viewname::DWORLD_MAIN).getFly();
    ASSERT_TRUE(march);
    EXPECT_EQ(march->usePlanId, planeLine);
    // The march carries 9977, the sum of both vehicles, although its usePlanId names the plane.
    EXPECT_EQ(march->speed, 7777 + 2200);
}

}  // namespace
}  // namespace gb
