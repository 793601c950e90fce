/*
 * Moves over the world map as a player would, through the hub, the coordinate keypad and the march
 * dialogs. A march starts from a cell, which can be picked from the client's own cached world
 * data, and ends with a wait for the landing. The map must be open before a cell is tapped.
 */
#include "support/big_world.h"

#include "cache/big_world.h"
#include "conf/activity/active.h"
#include "conf/big_world/big_world.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/march_view.h"
#include "features/big_world/point_view.h"

namespace gb {

DWorldMainView& WorldJourney::enter() {
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::bigWorld)));
    DWorldMainView& map = view(_viewname::DWORLD_MAIN);
    if (isOpen(_viewname::DWORLD_DEC)) tap("DWorldGameDec/Button_close");
    return map;
}

void WorldJourney::typeInto(std::string_view field, std::string_view digits) {
    tap(fmt::format("DWorldMainView/{}", field));
    for (const char digit : digits) tap(fmt::format("DWorldMainView/Keypad/Button_{}", digit));
    tap("DWorldMainView/Keypad/Button_close");
}

Cell WorldJourney::freePointNear(const std::set<int>& besides, int64_t power) {
    const BigWorldcache& world = *cache().BigWorld;
    const bigworldmapConf& tables = *conf().BigWorld;
    const MapGeometry& grid = tables.geometry();
    const Cell home = grid.cellOf(world.getData()->mineGridId);
    std::optional<WorldGrid> point;
    for (const auto& [id, record] : world.getData()->maps) {
        // Passes over what is no resource tile, has nothing left, carries a crossRoleId, is
        // excluded, or has a guard stronger than `power`; equal power is enough.
        if (record.gridModelId < tile::firstResource || record.gridModelId > tile::lastResource ||
            record.leftNum == 0 || record.crossRoleId || besides.contains(id) ||
            tables.getPower(resourceId(record.gridModelId, record.resLev)) > power)
            continue;
        // Strictly nearer, so the first of several equally near points stays.
        if (!point || grid.distance(home, grid.cellOf(id)) < grid.distance(home, grid.cellOf(point->gridId)))
            point = record;
    }
    if (!point) throw std::runtime_error("no free point near the base");
    return grid.cellOf(point->gridId);
}

void WorldJourney::tapCell(Cell cell) {
    for (const auto& [field, value] : {std::pair{"Button_x", cell.x}, {"Button_y", cell.y}}) {
        tap(fmt::format("DWorldMainView/{}", field));
        // typeInto does without this key; here the digits must not follow what the field held
        // before.
        tap("DWorldMainView/Keypad/Button_clear");
        for (const char digit : std::to_string(value))
            tap(fmt::format("DWorldMainView/Keypad/Button_{}", digit));
        tap("DWorldMainView/Keypad/Button_close");
    }
    tap("DWorldMainView/Button_go");
    // Asked for only after the jump, since the cell's place on the screen depends on where the map
    // stands.
    tapAt(view(_viewname::DWORLD_MAIN).screenPointOf(cell));
}

void WorldJourney::marchTo(Cell cell) {
    tapCell(cell);
    view(_viewname::DWORLD_MB_SOURE);
    tap("DWorldMBView/Button_go");
    view(_viewname::DWORLD_SELF_TOWAR);
    tap("DWorldToWarView/Button_go");
}

void WorldJourney::land() {
    const std::optional<double> left = view(_viewname::DWORLD_MAIN).getFlytimes();
    // Without a march under way there is no time to wait for. The failure ends only this method,
    // and the calling test goes on.
    ASSERT_TRUE(left);
    run(*left + 5);
}

}  // namespace gb
