// The adventure and the daily dungeons.

#include "../route.h"

namespace gb::bench {

std::vector<Route> adventureRoutes() {
    return {
        {"AdventureView", {"MainTopLayerView/Tab_4"}},
        {"FubenView", {hub}},
        {"DayFubenView", {hub, "Tile_7"}},
        {"DayFubenChooseView", {hub, "Tile_7", "DayFubenView/Button_challenge"}},
    };
}

}  // namespace gb::bench
