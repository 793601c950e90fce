/*
 * Plays through the world map itself: moving and aiming the view, the keypad, the drawing of
 * marches, and the collecting, robbing and claiming that marches lead to. A march is sent through
 * the dialogs, by a fixture helper or straight through the proxy; it spends a charge, flies as a
 * node on the map, and after landing becomes a task in the cache, which the task list counts down.
 * Commands change the role or the clock on the server's side, and the tests then run time or send
 * a request before they read the cache again. References into a view end with that view, so a test
 * that leaves the map or plays a replay fetches the map view anew.
 */
#include "cache/big_world.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/big_world/big_world.h"
#include "conf/colors.h"
#include "conf/format.h"
#include "conf/shop/recharge.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/battle/fight_win_view.h"
#include "features/big_world/base_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/march_view.h"
#include "features/big_world/notice_view.h"
#include "features/big_world/point_view.h"
#include "features/big_world/quota_view.h"
#include "features/big_world/task_view.h"
#include "features/big_world/world_map_view.h"
#include "features/chat/chatting_view.h"
#include "features/common/athletics_alert.h"
#include "features/shop/vip_view.h"
#include "support/big_world.h"
#include "support/panel_holes.h"

namespace gb {
namespace {

// Adds nothing to the shared journey; it gives these tests a suite name of their own.
class BigWorld : public WorldJourney {};

TEST_F(BigWorld, TheMapOpensOnTheOwnBaseAndIsDraggedAndAimedAt) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const WorldState& world = *cache().BigWorld->getData();
    const Cell home = conf().BigWorld->geometry().cellOf(world.mineGridId);
    EXPECT_EQ(text("DWorldMainView/Text_own_x"), fmt::format("X:{}", home.x));
    EXPECT_EQ(map.centreCell(), home);
    // More than 250 at the start and still under 600 after the drag: the window must not simply
    // grow with each stretch that the view crosses.
    EXPECT_GT(map.windowSize(), 250u);
    look("big-world-map");

    // Dragging up and to the left moves the view down and to the right on the panel.
    const Cell before = map.centreCell();
    drag({500, 500}, {140, 200}, 0.5);
    run(1);
    EXPECT_NE(map.centreCell(), before);
    EXPECT_LT(map.windowSize(), 600u);

    // The field keeps the 1005 that was typed, but the view is held to the map, so go ends on the
    // last column, width() - 1. A value for y is needed as well, since go refuses an empty field.
    typeInto("Button_x", "1005");
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:1005");
    typeInto("Button_y", "12");
    tap("DWorldMainView/Button_go");
    run(1);
    EXPECT_EQ(map.centreCell().x, conf().BigWorld->geometry().width() - 1);
    look("big-world-edge");

    tap("DWorldMainView/Button_home");
    run(1);
    EXPECT_EQ(map.centreCell(), home);

    tap("DWorldMainView/Button_chat");
    ChattingView& chat = view(_viewname::CHATTING);
    run(0.2);
    look("big-world-chat");
    EXPECT_FLOAT_EQ(chat.child("Page").worldBounds().bottom(), 0)
        << "with no tab bar, the chat reaches the foot";
    chat.onCloseSelfView();
    node("DWorldMainView/Button_back");
    tap("DWorldMainView/Button_back");
    node("MainView");
}

TEST_F(BigWorld, APushOfMoneyRedrawsThePurseOnTheMap) {
    loginAs("veteran");
    enter();
    command(fmt::format("money {} 4321", int(dev::Currency::gold)));
    // Nothing is tapped or reopened after the command, so the label itself must follow the push.
    EXPECT_EQ(text("DWorldMainView/Text_jb"), G_transFormMoney(4321));
}

TEST_F(BigWorld, TheKeptFieldsComeBackAndAnEmptyOneRefusesToGo) {
    loginAs("veteran");
    // Enters by the hub's tile, step by step, because the rules that open on the first visit are
    // part of what is checked.
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::bigWorld)));
    view(_viewname::DWORLD_DEC);
    look("big-world-rules");
    tap("DWorldGameDec/Button_close");
    // They open by themselves on the first visit only, and their button goes after five readings.
    for (int reading = 2; reading <= 5; ++reading) {
        // The showing on entry counts as the first reading, so four more by the button make five.
        tap("DWorldMainView/Button_rules");
        tap("DWorldGameDec/Button_close");
    }
    EXPECT_FALSE(view(_viewname::DWORLD_MAIN).child("Button_rules").visible());
    typeInto("Button_y", "15");
    tap("DWorldMainView/Button_back");
    enter();
    // x was left untouched and comes back empty, while y comes back with its 15.
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:");
    EXPECT_EQ(text("DWorldMainView/Button_y/Text_field"), "Y:15");
    // One empty field is enough for the refusal, even though y holds a value.
    tap("DWorldMainView/Button_go");
    EXPECT_EQ(takeToast(), tr("RES_BIG_103"));
}

TEST_F(BigWorld, AKeyboardTypesIntoTheOpenFieldAsTheKeypadDoes) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    // Asked afresh at each use, since the input holds the focus while the keypad is open and there
    // is none before and after.
    const auto keyboard = [] { return stage().focus(); };
    EXPECT_FALSE(keyboard());
    tap("DWorldMainView/Button_x");
    ASSERT_TRUE(keyboard());
    keyboard()->insertText("1a2");
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:12") << "digits only";
    keyboard()->pressKey(TextInput::Key::backspace);
    // Backspace empties the whole field: 12 becomes 0, not 1.
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:0") << "as the clear key";
    tap("DWorldMainView/Keypad/Button_3");
    keyboard()->insertText("4");
    // The 3 takes the place of the lone 0 and the 4 is put after it, so both ways of typing work
    // on one value.
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:34") << "the keypad and the keyboard together";
    keyboard()->pressKey(TextInput::Key::enter);
    EXPECT_FALSE(map.child("Keypad").visible()) << "as the close key";
    EXPECT_FALSE(keyboard());

    tap("DWorldMainView/Button_y");
    keyboard()->insertText("40");
    tap("DWorldMainView/Keypad/Button_close");
    // The keypad's own close key gives up the keyboard as well, just as enter closed the keypad
    // above.
    EXPECT_FALSE(keyboard());
    tap("DWorldMainView/Button_go");
    run(1);
    EXPECT_EQ(map.centreCell(), (Cell{34, 40}));
}

TEST_F(BigWorld, ATapOnTheOtherFieldTurnsTheOpenKeypadToIt) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    // The highlight tells which field the next digit goes to, so it must be on one field at a
    // time.
    const auto lit = [&](std::string_view field) {
        return node<Button>(fmt::format("DWorldMainView/{}", field)).highlighted();
    };
    tap("DWorldMainView/Button_x");
    tap("DWorldMainView/Keypad/Button_3");
    EXPECT_TRUE(lit("Button_x"));
    // The keypad isn't closed in between: the tap ends the typing in x and begins it in y.
    tap("DWorldMainView/Button_y");
    EXPECT_TRUE(map.child("Keypad").visible());
    EXPECT_TRUE(lit("Button_y"));
    EXPECT_FALSE(lit("Button_x"));
    tap("DWorldMainView/Keypad/Button_4");
    ASSERT_TRUE(stage().focus());
    stage().focus()->insertText("2");
    look("big-world-keypad-second-field");
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:3");
    // The 4 came from the keypad and the 2 from the keyboard. Had either still been tied to x, x
    // would no longer read 3.
    EXPECT_EQ(text("DWorldMainView/Button_y/Text_field"), "Y:42");
    tap("DWorldMainView/Button_x");
    ASSERT_TRUE(stage().focus());
    stage().focus()->insertText("4");
    // x still held its 3 when it was taken up again, so the new digit makes 34 and does not begin
    // a new number.
    EXPECT_EQ(text("DWorldMainView/Button_x/Text_field"), "X:34") << "and back again";
    EXPECT_EQ(text("DWorldMainView/Button_y/Text_field"), "Y:42");
    tap("DWorldMainView/Keypad/Button_close");
    EXPECT_FALSE(lit("Button_x") || lit("Button_y"));
    tap("DWorldMainView/Button_go");
    run(1);
    EXPECT_EQ(map.centreCell(), (Cell{34, 42}));
}

TEST_F(BigWorld, ATapOnTheKeypadsFrameBetweenItsKeysReachesNothingOnTheMapBeneath) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    // A tap that got through to the map would open a dialog there, and the set of open views would
    // differ from this one.
    const std::set<std::string> before = openViewNames();
    tap("DWorldMainView/Button_x");
    const auto bounds = [&](std::string_view key) {
        return node(fmt::format("DWorldMainView/Keypad/Button_{}", key)).worldBounds();
    };
    // Between two keys side by side, between two rows, and in the keypad's margin.
    const std::vector<Vec2> frame{
        {(bounds("1").right() + bounds("2").left()) / 2, bounds("1").center().y},
        {bounds("5").center().x, (bounds("5").bottom() + bounds("8").top()) / 2},
        {(bounds("clear").left() + map.child("Keypad").worldBounds().left()) / 2, bounds("clear").center().y},
    };
    const Cell centre = map.centreCell();
    for (const Vec2 place : frame) {
        tapAt(place);
        // Two seconds give a request set off beneath the keypad time to be answered and to show
        // its dialog or toast.
        run(2);
        EXPECT_EQ(openViewNames(), before) << place.x << ", " << place.y;
        EXPECT_EQ(takeToast(), "");
        EXPECT_TRUE(map.child("Keypad").visible());
    }
    drag(frame[0], frame[0] + Vec2{200, 0}, 0.3);
    EXPECT_EQ(map.centreCell(), centre) << "nor does a drag from it move the map";
    size_t keypadPoints = 0;
    // Goes through the frame points of the whole scene and keeps those of the keypad, which covers
    // more places than the three tapped above.
    for (const FramePoint& point : panelFrames(*stage().scene())) {
        if (point.panel != &map.child("Keypad")) continue;
        ++keypadPoints;
        EXPECT_FALSE(point.fallsThrough) << point.describe();
    }
    // Without this count the loop would also pass if it had met no point of the keypad at all.
    EXPECT_GT(keypadPoints, 10u);
    tap("DWorldMainView/Keypad/Button_close");
}

TEST_F(BigWorld, AMarchFliesOverTheMapWithItsPlateHiddenWhereItWouldCoverABasesPlate) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const MapGeometry& grid = conf().BigWorld->geometry();
    const Cell home = grid.cellOf(cache().BigWorld->getData()->mineGridId);
    // Ids within three tile widths of the base are left out of the search, so the way is long
    // enough for the plate to come clear of the base's plate.
    std::set<int> near;
    for (const auto& [id, record] : cache().BigWorld->getData()->maps)
        if (grid.distance(home, grid.cellOf(id)) < 3 * grid.tileW()) near.insert(int(id));
    const Cell point = freePointNear(near);
    marchTo(point);
    tap("TestTipsView/Button_sure");  // the point's guard is strong, but the march only has to fly
    // Brings the view back to the base, where the vehicle sets out.
    map.gotoTask(0, home);
    run(1);
    ASSERT_TRUE(map.getFly());
    Node& vehicle = *map.find<Node>("Vehicle_own");
    Node& plate = *map.find<Node>("Vehicle_own/Plate");
    look("big-world-march-leaves");
    const Node* base = map.itemAt(home);
    ASSERT_TRUE(base);
    EXPECT_TRUE(paintedOver(vehicle, *base)) << "the vehicle sets out over the base's picture";
    EXPECT_FALSE(plate.visible()) << "on the base's plate, which says the same";
    // The plate is filled in even while it is hidden, so its lines can be checked here.
    for (const char* line : {"Text_name", "Text_guild"}) {
        const Label& text = plate.child<Label>(line);
        EXPECT_FALSE(text.text().empty()) << line;
        EXPECT_EQ(text.style().color, COLOR[2]) << "the own march's " << line << " is green";
    }
    // Half of the remaining flight puts the vehicle well away from both ends.
    run(*map.getFlytimes() / 2);
    EXPECT_TRUE(plate.visible()) << "on the way";
    map.gotoTask(0, point);
    // The node goes away when the march ends, and the weak reference lets the wait notice that
    // instead of reading a node that is gone.
    const Weak<Node> flying = vehicle;
    runUntil(
        [&] {
            // The wait ends in either case, with the vehicle over the point or already gone; the
            // assertion after it tells the two apart.
            return !flying || grid.cellAt({flying->position().x, flying->position().y}) == point;
        },
        "the march over its point", 3600);
    run(1);  // the plate looks where it stands twice a second
    // vehicle and plate are plain references to the same node and its child, so this has to hold
    // before they are used again.
    ASSERT_TRUE(flying) << "still on its way";
    look("big-world-march-lands");
    const Node* target = map.itemAt(point);
    ASSERT_TRUE(target);
    EXPECT_TRUE(paintedOver(vehicle, *target)) << "and comes down over the point's";
    EXPECT_TRUE(plate.visible()) << "a free point has no plate to cover";
}

TEST_F(BigWorld, AMarchToTheNextCellShowsItsPlateOnceItClearsTheBasesPlate) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const bigworldmapConf& tables = *conf().BigWorld;
    const MapGeometry& grid = tables.geometry();
    // The base moves beside a free point.
    const Cell point = freePointNear();
    std::optional<Cell> beside;
    // Tries the four neighbours in turn and takes the first that is grass with no record on it,
    // the same condition as for any move of the base.
    for (const Cell step : {Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}, Cell{0, 1}}) {
        const Cell cell{point.x + step.x, point.y + step.y};
        if (tables.getValue(cell.x, cell.y) == tile::grass &&
            !cache().BigWorld->getData()->maps.contains(grid.gridIdOf(cell))) {
            beside = cell;
            break;
        }
    }
    ASSERT_TRUE(beside) << "grass beside the point";
    tapCell(*beside);
    // The move asks two questions one after the other, hence the two taps.
    tap("TestTipsView/Button_sure");
    tap("TestTipsView/Button_sure");
    run(1);
    // If the base had stayed where it was, the march would be a longer one and the rest would test
    // something else.
    ASSERT_EQ(grid.cellOf(cache().BigWorld->getData()->mineGridId), *beside);

    marchTo(point);
    if (find("TestTipsView")) tap("TestTipsView/Button_sure");
    // Kept short, because the flight to the next cell is brief and the plate must still lie on the
    // base's plate.
    run(0.1);
    ASSERT_TRUE(map.getFly());
    const Node* base = map.itemAt(*beside);
    ASSERT_TRUE(base);
    const Node& basePlate = *base->find<Node>("Plate");
    const Weak<Node> plate = *map.find<Node>("Vehicle_own/Plate");
    // True as soon as the two rectangles share any area. It reads through plate, so plate must be
    // alive at the call.
    const auto covers = [&] { return !plate->worldBounds().intersection(basePlate.worldBounds()).empty(); };
    ASSERT_TRUE(covers());
    EXPECT_FALSE(plate->visible()) << "on the base's plate";
    bool shown = false;
    // The plate goes with the vehicle at the landing, so both are asked for before each round uses
    // them.
    while (plate && map.getFly()) {
        // The plate looks where it stands twice a second.
        if (plate->visible()) {
            EXPECT_FALSE(covers()) << "shown on the base's plate";
            // exchange returns the old value while setting the new one, so the picture is taken
            // the first time the plate shows and not again.
            if (!std::exchange(shown, true)) look("big-world-march-next-cell");
        }
        run(0.5);
    }
    // The loop alone would also pass with a plate hidden all the way, so it has to have been seen
    // at least once.
    EXPECT_TRUE(shown) << "a march to the next cell shows its plate for part of its way";
}

TEST_F(BigWorld, AMarchFarFromTheViewFliesUnseenUntilTheViewComesToWhereItHasGot) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const MapGeometry& grid = conf().BigWorld->geometry();
    const Cell home = grid.cellOf(cache().BigWorld->getData()->mineGridId);
    // 70 cells off in both directions, well outside the view at the start.
    const Cell far{home.x - 70, home.y + 70};
    // Builds a march that takes a wished time by working its speed back from the length: a length
    // of 600 in 60 seconds gives 600 / 60 * 10000 = 100000. The two parts of its id also make the
    // node's name, as in Vehicle_900000_1.
    const auto march = [&](uint32_t id, Cell from, Cell to, double seconds) {
        const double length = grid.distance(from, to);
        return WorldMarch{.eventId = {.high = 900000, .low = id},
                          .srcGridId = int32_t(grid.gridIdOf(from)),
                          .tarGridId = int32_t(grid.gridIdOf(to)),
                          .planId = 101000,
                          .usePlanId = planeLine,
                          .sumDistance = int32_t(length),
                          .speed = int32_t(length / seconds * 10000),
                          .roleName = fmt::format("March {}", id)};
    };
    // The three differ in one thing each: the first flies in view, the second far away for a
    // minute, and the third far away for ten seconds, so it lands before the view arrives.
    WorldWindowReply window{.viewEvents = {march(1, home, {home.x + 3, home.y}, 60),
                                           march(2, {far.x - 4, far.y}, {far.x + 4, far.y}, 60),
                                           march(3, {far.x, far.y - 4}, {far.x, far.y + 4}, 10)}};
    // The known records go along with the marches, so the pushed window doesn't empty the map of
    // its bases and points.
    for (const auto& [id, record] : cache().BigWorld->getData()->maps) window.maps.push_back(record);
    edit([&](dev::Role& role) { role.push(window); });
    run(0.5);
    EXPECT_TRUE(map.find("Vehicle_900000_1")) << "a march in view";
    // A march out of view has no node at all, not just a hidden one.
    EXPECT_FALSE(map.find("Vehicle_900000_2")) << "a march far from the view";

    run(15);
    // At once, before the window's reply drops the marches that only the test's reply holds.
    map.gotoTask(0, Cell{far.x - 2, far.y});
    EXPECT_FALSE(map.find("Vehicle_900000_1")) << "the march left behind";
    EXPECT_FALSE(map.find("Vehicle_900000_3")) << "has landed meanwhile";
    const Node* vehicle = map.find("Vehicle_900000_2");
    ASSERT_TRUE(vehicle) << "now in view";
    const PanelPoint from = grid.centreOf({far.x - 4, far.y}), to = grid.centreOf({far.x + 4, far.y});
    // The share is taken from x alone. The check on y then asks for the same share, which holds
    // just on the straight line between the two centres.
    const double share = (vehicle->position().x - from.x) / (to.x - from.x);
    // 15.25 / 60 is about 0.254. The tolerance of 0.01 equals 0.6 seconds of the flight, so 14.65
    // to 15.85 seconds in the air are accepted.
    EXPECT_NEAR(share, 15.25 / 60, 0.01) << "a quarter of its way on, in the 15 seconds out of view";
    EXPECT_NEAR(vehicle->position().y - from.y, share * (to.y - from.y), 1) << "on its path";
    look("big-world-march-far");
}

TEST_F(BigWorld, AFlyChargeIsBoughtAndAMarchCollectsItsPointOnce) {
    loginAs("veteran");
    enter();
    BigWorldcache& world = *cache().BigWorld;
    const int charges = world.getFlyCount();
    const int64_t diamonds = cache().Fortune->getZs();
    // The alert is opened with its data by hand. Its last member is what the buy button sets off,
    // here the request for one charge.
    mgr().ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT).setDsjData({6, 0, 50, [] {
                                                                            proxy().BigWorld->send_128014();
                                                                        }});
    tap("Button_buy");
    run(1);
    EXPECT_EQ(world.getFlyCount(), charges + 1);
    EXPECT_EQ(world.getBuyCount(), 1);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 50);

    // The nearest point with something left.
    const MapGeometry& grid = conf().BigWorld->geometry();
    const Cell home = grid.cellOf(world.getData()->mineGridId);
    std::optional<WorldGrid> point;
    // Skips what is not a resource point, what is used up and what somebody holds. point is a
    // copy, so its gridId can still be read after later replies change the records.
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
    settle();
    // The march spends the charge just bought: from 4 to 5 by the purchase and back to 4.
    EXPECT_EQ(world.getFlyCount(), charges);
    ASSERT_EQ(world.getData()->mineEvents.size(), 1u);
    // A second march is refused while the first flies.
    proxy().BigWorld->send_128004({.gridX = target.x, .gridY = target.y});
    settle();
    EXPECT_EQ(takeToast(), tr("RES_BIG_92"));

    command("clock +600");
    // Moving the clock alone leaves the cache as it was; the tasks are there once this request has
    // been answered.
    proxy().BigWorld->send_128011({});
    settle();
    ASSERT_EQ(world.getMineTasks()->size(), 1u);
    EXPECT_EQ(world.getMineTasks()->front().gridId, point->gridId);

    // The data source is credited at once, and the resource goes by mail.
    const int64_t dataSource = cache().Fortune->getSjy();
    command("clock +30000");
    proxy().BigWorld->send_128011({});
    settle();
    EXPECT_TRUE(world.getMineTasks()->empty());
    // The gain depends on the point that was found, so a rise is checked and not an amount.
    EXPECT_GT(cache().Fortune->getSjy(), dataSource);
}

TEST_F(BigWorld, AMarchTakesAFreePointThatIsCollectedWhileAnotherIsGivenUp) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    BigWorldcache& world = *cache().BigWorld;
    const int64_t power = cache().Player->getPower();
    const Cell first = freePointNear();
    tapCell(first);
    view(_viewname::DWORLD_MB_SOURE);
    // RES_BIG_33 stands where an owner's name would be and so marks a free point.
    EXPECT_EQ(text("DWorldMBView/Text_occupier"), tr("RES_BIG_33"));
    EXPECT_EQ(text("DWorldMBView/Text_position"), fmt::format("{},{}", first.x, first.y));
    look("big-world-point");
    tap("DWorldMBView/Button_go");
    view(_viewname::DWORLD_SELF_TOWAR);
    EXPECT_EQ(text("DWorldToWarView/Text_power"),
              fmt::format("{}{}", conf().BigWorld->shownPower(power, 1), tr("RES_BIG_107", 100)));
    EXPECT_EQ(text("DWorldToWarView/Text_fly"), "4/4");
    look("big-world-march");
    tap("DWorldToWarView/Button_go");
    EXPECT_FALSE(isOpen(_viewname::DWORLD_SELF_TOWAR));
    // One of the four charges is spent as soon as the march sets out, before it lands.
    EXPECT_EQ(world.getFlyCount(), 3);
    ASSERT_TRUE(map.getFly());

    // The task list counts the flight down.
    tap("DWorldMainView/Button_vehicle");
    view(_viewname::DWORLD_TASK);
    EXPECT_EQ(text("DWorldTasks/Text_count"), tr("RES_BIG_97", 1));
    const std::string before = text("DWorldTasks/List/Text_time");
    run(2);
    // Two seconds are enough for the text to differ; the time itself depends on how far the point
    // is.
    EXPECT_NE(text("DWorldTasks/List/Text_time"), before);
    look("big-world-tasks");
    tap("DWorldTasks/Button_close");

    land();
    EXPECT_FALSE(map.getFly());
    ASSERT_EQ(world.getMineTasks()->size(), 1u);
    EXPECT_EQ(world.getMineTasks()->front().gridId, conf().BigWorld->geometry().gridIdOf(first));

    // The team flies home before it can go again; a second point takes 80 percent of the power.
    command("clock +600");
    // The first point is left out of the search, and the power passed on is the reduced one that a
    // march to a second point goes with.
    const Cell second = freePointNear({int(conf().BigWorld->geometry().gridIdOf(first))},
                                      conf().BigWorld->shownPower(power, 2));
    tapCell(second);
    tap("DWorldMBView/Button_go");
    EXPECT_EQ(text("DWorldToWarView/Text_power"),
              fmt::format("{}{}", conf().BigWorld->shownPower(power, 2), tr("RES_BIG_107", 80)));
    tap("DWorldToWarView/Button_go");
    land();
    ASSERT_EQ(world.getMineTasks()->size(), 2u);
    tap("DWorldMainView/Button_vehicle");
    view(_viewname::DWORLD_TASK);
    EXPECT_EQ(text("DWorldTasks/Text_count"), tr("RES_BIG_97", 2));
    // The list repeats the figures of the march dialog, so both must come to the same 80 percent.
    EXPECT_EQ(
        text("DWorldTasks/Text_power"),
        fmt::format("{}{}", tr("RES_BIG_98", conf().BigWorld->shownPower(power, 2)), tr("RES_BIG_107", 80)));
    look("big-world-task-rows");
    tap("DWorldTasks/Button_close");

    // The own point reports itself, and is given up.
    tapCell(second);
    view(_viewname::DWORLD_MB_MSG);
    // The button's text depends on who holds the point: RES_BIG_81 on the own one, RES_BIG_38 on
    // another player's.
    EXPECT_EQ(text("DWorldMsgView/Button_act"), tr("RES_BIG_81"));
    look("big-world-own-point");
    tap("DWorldMsgView/Button_act");
    tap("TestTipsView/Button_sure");
    EXPECT_FALSE(isOpen(_viewname::DWORLD_MB_MSG));
    ASSERT_EQ(world.getMineTasks()->size(), 1u);
    // Checking the count alone would not show that the right one of the two was given up.
    EXPECT_EQ(world.getMineTasks()->front().gridId, conf().BigWorld->geometry().gridIdOf(first));

    // The other ends, with a word of it.
    command("clock +30000");
    // No request is sent here, so the end of the collecting must be noticed by the map itself as
    // time runs.
    run(2);
    EXPECT_TRUE(world.getMineTasks()->empty());
    EXPECT_EQ(takeToast(), tr("RES_BIG_95", 1));
}

TEST_F(BigWorld, AMarchThatLandedWhileTheConnectionWasLostIsAskedAfterOnceItIsBack) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    BigWorldcache& world = *cache().BigWorld;
    const Cell point = freePointNear({}, cache().Player->getPower());
    marchTo(point);
    ASSERT_TRUE(map.getFly());
    // From here on requests stay unanswered while the connection still stands, so the question
    // asked at the landing is lost.
    command("stall");
    land();
    // The list may be absent as well as empty before an answer has come, and either shows that the
    // landing isn't known yet.
    EXPECT_TRUE(!world.getMineTasks() || world.getMineTasks()->empty()) << "the question went unanswered";
    command("drop");
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    // Answers the dialog, after which the map must ask again without any further tap.
    tapText(tr("NET_MGR_DESC2"));
    settle();
    ASSERT_TRUE(world.getMineTasks());
    ASSERT_EQ(world.getMineTasks()->size(), 1u);
    EXPECT_EQ(world.getMineTasks()->front().gridId, conf().BigWorld->geometry().gridIdOf(point));
}

TEST_F(BigWorld, APointCollectedAtNoRateNeverEnds) {
    loginAs("veteran");
    enter();
    // Neither a speed nor an amount is given, so no remaining time can be worked out for this
    // task.
    cache().BigWorld->getMineTasks()->push_back({.gridId = 20499, .modelId = 9, .resLev = 1});
    run(2);
    tap("DWorldMainView/Button_vehicle");
    view(_viewname::DWORLD_TASK);
    EXPECT_EQ(text("DWorldTasks/List/Text_time"), "--:--:--");
    // The lines below the list go on counting.
    EXPECT_EQ(text("DWorldTasks/Text_count"), tr("RES_BIG_97", 1));
    run(2);
    // Had the missing time been taken for zero left, the tick would have ended the task and
    // removed it.
    EXPECT_EQ(cache().BigWorld->getMineTasks()->size(), 1u);
}

TEST_F(BigWorld, TheTaskListMakesOnlyTheTasksInSightAndCountsThemDown) {
    loginAs("veteran");
    enter();
    // Thousands of tasks, each a second longer than the one before, collecting one a second.
    constexpr int many = 3000, hour = 3600;
    const auto now = int32_t(cache().Player->getSeverTime());
    // A reference to the cached list itself, so the tasks added here are the ones that the tick
    // and the view work on.
    std::vector<CollectTask>& tasks = *cache().BigWorld->getMineTasks();
    // The last task, with i = 2999, has 3600 + 2999 = 6599 to collect at one a second and so
    // starts at 1:49:59.
    for (int i = 0; i < many; ++i)
        tasks.push_back({.gridId = 20499,
                         .modelId = 9,
                         .resLev = 1,
                         .collectStartTime = now,
                         .lastColletTime = now,
                         .collectSumNum = hour + i,
                         .collectSpeed = 10000});
    run(1);
    tap("DWorldMainView/Button_vehicle");
    view(_viewname::DWORLD_TASK);
    EXPECT_EQ(text("DWorldTasks/Text_count"), tr("RES_BIG_97", many));
    auto& table = node<TableView>("DWorldTasks/List");
    EXPECT_EQ(table.count(), size_t(many));
    // The table holds 3000 entries but makes row nodes just for those in sight, so the number of
    // children stays small.
    EXPECT_LT(table.content().children().size(), 12u) << "rows made";

    // The last row, scrolled to, counts down with the others.
    table.setOffset(table.maxOffset());
    settle();
    // A row out of sight has no node, so row() can give null. The words returned instead make a
    // failed comparison readable.
    const auto lastTime = [&] {
        const Node* last = table.row(many - 1);
        return last ? last->child<Label>("Text_time").text() : "out of sight";
    };
    ASSERT_TRUE(table.row(many - 1));
    EXPECT_EQ(table.row(many - 1)->child<Label>("Text_name").text(),
              conf().BigWorld->getName(resourceId(9, 1)));
    // What the list counted at its last second, which the world's tick may have passed since.
    const auto countedNow = [&] {
        // leftRecTime is optional and read here without a check, so the tick must have filled it
        // before this is called.
        const int64_t left = *tasks.back().leftRecTime;
        const std::string shown = lastTime();
        // Accepts the second before as well: with 6590 left, the texts for 6590 and 6591 both
        // pass.
        return shown == formatNumberToTimeString(left) || shown == formatNumberToTimeString(left + 1);
    };
    const std::string before = lastTime();
    EXPECT_TRUE(countedNow()) << before;
    run(2);
    // The times are compared as text, which gives the order of the numbers because both have the
    // same width.
    EXPECT_LT(lastTime(), before);
    EXPECT_TRUE(countedNow()) << lastTime();
    EXPECT_LT(table.content().children().size(), 12u) << "rows made";

    // Rebuilt while the tasks' times are not known, as after a change of vehicle, the rows wait for them.
    cache().BigWorld->setClear_leftRecTime();
    mgr().ViewMgr->get(_viewname::DWORLD_TASK)->setData();
    // The remaining time was just cleared, so the row stays blank until the next tick fills it,
    // and must not show a wrong number.
    EXPECT_EQ(lastTime(), "");
    run(1);
    EXPECT_TRUE(countedNow()) << lastTime();
}

TEST_F(BigWorld, AMarchIsFoundAndRecalledAndAChargeIsBoughtAtVipZero) {
    loginAs("veteran");
    command("vip 0");
    // The dialog about the VIP level is closed first, so that it doesn't stand in the way of the
    // map.
    mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
    DWorldMainView& map = enter();
    BigWorldcache& world = *cache().BigWorld;
    const Cell point = freePointNear();
    marchTo(point);
    ASSERT_TRUE(map.getFly());

    // The task list finds the march on the map, and a tap on it calls it back.
    tap("DWorldMainView/Button_vehicle");
    view(_viewname::DWORLD_TASK);
    // The march's row is found by the name of the plane in use, and its button closes the list and
    // turns the map to the vehicle.
    tapInRow("DWorldTasks/List", conf().BigWorld->getPlan(world.getPlanId())->name, "Button_view");
    EXPECT_FALSE(isOpen(_viewname::DWORLD_TASK));
    tap("DWorldMainView/Area_recall");
    tap("TestTipsView/Button_sure");
    ASSERT_TRUE(map.getFly());
    // A recall doesn't end the march: it stays in flight with isBack set, and has to land at home.
    EXPECT_EQ(map.getFly()->isBack, 1);
    land();
    // Coming back from a recall leaves no point collected.
    EXPECT_TRUE(world.getMineTasks()->empty());

    // Without a charge, one is bought.
    command("world-charges 0");
    tap("DWorldMainView/Button_back");
    // Entering makes a new view, so the march below is asked of this reference and not of the one
    // from before.
    DWorldMainView& again = enter();
    EXPECT_EQ(world.getFlyCount(), 0);
    tapCell(point);
    tap("DWorldMBView/Button_go");
    // With no charge left, go opens the purchase and no march sets out.
    tap("DWorldToWarView/Button_go");
    view(_viewname::ATHLETICS_ALERT);
    // Without a purchase of its own, VIP 0 may buy as many as the highest level.
    EXPECT_EQ(text("AthleticsAlert/Text_ordinal"),
              fmt::format("1/{}", conf().Recharge->getTopLimit(flyChargePurchases)));
    const int64_t diamonds = cache().Fortune->getZs();
    tap("AthleticsAlert/Button_buy");
    // The price depends on the purchases already made, and 0 stands for none so far.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - conf().BigWorld->flyChargePrice(0));
    EXPECT_EQ(world.getBuyCount(), 1);
    // More text follows the bracket, so just the first four characters are compared.
    EXPECT_EQ(text("DWorldToWarView/Text_fly").substr(0, 4), "1/4(");
    tap("DWorldToWarView/Button_go");
    ASSERT_TRUE(again.getFly());
    // The charge that was bought is spent by the march, from 1 back to 0.
    EXPECT_EQ(world.getFlyCount(), 0);
}

TEST_F(BigWorld, ARobberyIsSpiedOnAttackedReplayedAndAvenged) {
    loginAs("veteran");
    DWorldMainView& map = enter();
    const Cell point = freePointNear();
    marchTo(point);
    land();
    ASSERT_EQ(cache().BigWorld->getMineTasks()->size(), 1u);
    command("clock +900");
    command("world-rob");

    // The point is someone else's now: its dialog names him, and the report tells what he has.
    tapCell(point);
    view(_viewname::DWORLD_MB_SOURE);
    // The name is kept, because the report and the base found by the revenge must show the same
    // one.
    const std::string robber = text("DWorldMBView/Text_occupier");
    EXPECT_NE(robber, tr("RES_BIG_33"));
    // Without radar, the spying costs diamonds.
    ASSERT_EQ(cache().Fortune->getLd(), 0);
    const int64_t diamonds = cache().Fortune->getZs();
    tap("DWorldMBView/Button_spy");
    view(_viewname::DWORLD_MB_MSG);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 30);
    EXPECT_EQ(text("DWorldMsgView/Text_occupier"), robber);
    EXPECT_EQ(text("DWorldMsgView/Button_act"), tr("RES_BIG_38"));
    EXPECT_FALSE(find("DWorldMsgView/Text_mate"));
    look("big-world-report");
    tap("DWorldMsgView/Button_act");
    EXPECT_FALSE(isOpen(_viewname::DWORLD_MB_MSG));
    ASSERT_TRUE(map.getFly());
    // The button in the report sends the march itself, and it must be bound for the robbed point.
    EXPECT_EQ(map.getFly()->tarGridId, conf().BigWorld->geometry().gridIdOf(point));
    land();

    // The log's first tab holds the robbery, with its fight and its robber.
    tap("DWorldMainView/Button_notice");
    view(_viewname::DWORLD_NOTICE_MSG);
    tap("DWorldNotice/Tab_1");
    // The log is made again after the replay.
    const auto robbery = [this]() -> Node& {
        const std::vector<Node*>& rows =
            view(_viewname::DWORLD_NOTICE_MSG).child<ListView>("List").content().children();
        if (rows.size() != 1) throw std::runtime_error(fmt::format("{} enemies in the log", rows.size()));
        return *rows.front();
    };
    EXPECT_TRUE(robbery().child("Button_revenge").visible());
    // The player's name has to follow the verb directly, which makes the player the one who was
    // robbed and not the robber.
    EXPECT_NE(robbery().child<Label>("Text_line").text().find("抢占了" + cache().Player->getName()),
              std::string::npos)
        << "the robber took the point: " << robbery().child<Label>("Text_line").text();
    look("big-world-log-enemies");
    tap(robbery().child("Button_replay"));
    runUntil([&] { return isOpen(_viewname::FIGHT_WIN); }, "the result", 120);
    settle();
    node("Text_hint");
    tapAt({20, 60});
    // The replay brings the map back as a view to be fetched again, and the taps below go through
    // this reference.
    DWorldMainView& back = view(_viewname::DWORLD_MAIN);
    view(_viewname::DWORLD_NOTICE_MSG);
    EXPECT_TRUE(node<Button>("DWorldNotice/Tab_1").highlighted());

    // Revenge finds the robber's base, whose dialog shows him.
    tap(robbery().child("Button_revenge"));
    EXPECT_FALSE(isOpen(_viewname::DWORLD_NOTICE_MSG));
    run(1);
    // The revenge centres the view on the robber's base, so a tap on the centre cell opens its
    // dialog.
    tapAt(back.screenPointOf(back.centreCell()));
    view(_viewname::DWORLD_SELF);
    EXPECT_EQ(text("DWorldPosView/Text_owner"), robber);
    EXPECT_FALSE(find("DWorldPosView/Button_change"));
}

TEST_F(BigWorld, AReachedQuotaIsClaimedOnceAndItsBadgeFalls) {
    loginAs("veteran");
    enter();
    command("world-sjy 4500");
    EXPECT_TRUE(node("DWorldMainView/Button_sksp/RedDot").visible());
    // At 4500 three quotas are reached, and the badge counts those not yet claimed.
    EXPECT_EQ(text("DWorldMainView/Button_sksp/RedDot"), "3");
    look("big-world-quota-badge");
    tap("DWorldMainView/Button_sksp");
    view(_viewname::DWORLD_SKSP);
    look("big-world-quotas");
    const int64_t fragments = cache().Fortune->getSksp();
    // The row is found by its text, the quota of 1000, which pays 4 fragments.
    tapInRow("DWorldSksp/List", "累计获得1000数据源", "Button_claim");
    // The window with the reward opens over the list and is closed before the balance is read.
    view(_viewname::PACKGETITEM).closeSelfView();
    run(1);
    EXPECT_EQ(cache().Fortune->getSksp(), fragments + 4);
    EXPECT_EQ(cache().Player->getSkspRead(), 2);
    // One of the three is claimed, so the badge falls from 3 to 2 on the map without its being
    // entered again.
    EXPECT_EQ(text("DWorldMainView/Button_sksp/RedDot"), "2");
}

}  // namespace
}  // namespace gb
