// The world map.

#include "../route.h"

namespace gb::bench {

std::vector<Route> bigWorldRoutes() {
    // The free point nearest the veteran's base, which the map shows on opening.
    constexpr std::string_view freePoint = "DWorldMainView/Grid_20499";
    constexpr std::string_view ownBase = "DWorldMainView/Grid_20300";
    // The boss that the first view button found in the list of bosses leads the map to.
    constexpr std::string_view firstBoss = "DWorldMainView/Grid_9816";
    return {
        {"DWorldMainView", {hub, "Tile_10"}},
        {"DWorldBossTasks", {hub, "Tile_10", "DWorldMainView/Button_boss"}},
        {"DWorldNotice", {hub, "Tile_10", "DWorldMainView/Button_notice"}},
        {"DWorldMBView", {hub, "Tile_10", freePoint}},
        {"DWorldToWarView", {hub, "Tile_10", freePoint, "DWorldMBView/Button_go"}},
        {"DWorldMsgView", {hub, "Tile_10", freePoint, "DWorldMBView/Button_spy"}},
        {"DWorldPosView", {hub, "Tile_10", ownBase}},
        {"DWorldAirView", {hub, "Tile_10", ownBase, "DWorldPosView/Button_air"}},
        {"DWorldRoleView", {hub, "Tile_10", ownBase, "DWorldPosView/Button_change"}},
        {"DWorldBossView",
         {hub, "Tile_10", "DWorldMainView/Button_boss", "DWorldBossTasks/Button_view", firstBoss}},
        {"DWorldReward",
         {hub, "Tile_10", "DWorldMainView/Button_boss", "DWorldBossTasks/Button_view", firstBoss,
          "DWorldBossView/Button_reward"}},
        {"DWorldSksp", {hub, "Tile_10", "DWorldMainView/Button_sksp"}},
        {"DWorldGameDec", {hub, "Tile_10", "DWorldMainView/Button_rules"}},
        // Last, since the world map outlives a route: the teams take the free points nearest the base, which
        // the routes above find free.
        {"DWorldTasks", {hub, "Tile_10", "DWorldMainView/Button_vehicle"}, "world-tasks"},
    };
}

}  // namespace gb::bench
