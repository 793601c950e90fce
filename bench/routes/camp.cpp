// The camp battle.

#include "../route.h"

namespace gb::bench {

std::vector<Route> campRoutes() {
    return {
        {"CampView", {hub, "Tile_5"}, "camp leave"},
        // Joining puts the veteran into a camp, so the hub's tile leads to the battle from then on.
        {"CampTips", {hub, "Tile_5", "CampView/Button_join"}, "camp leave"},
        {"CampMain", {hub, "Tile_5"}, "camp join"},
        {"CampCompareView", {hub, "Tile_5", "CampMain/Button_members"}, "camp join"},
        // A duel is fought out of sight, and its result shows when it ends.
        {"CampOverView",
         {hub, "Tile_5", "CampView/Button_join", "CampTips/Button_sure", "CampMain/Button_fight"},
         "camp wait\ncamp run\nbattle win",
         true},
    };
}

}  // namespace gb::bench
