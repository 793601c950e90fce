// The arena.

#include "../route.h"

namespace gb::bench {

// Lists the arena's two screens, the second reached by sweeping from Rung_5.
std::vector<Route> arenaRoutes() {
    return {
        {"AthleticsView", {hub, "Tile_1"}},
        {"AthleticsWipeView", {hub, "Tile_1", "Rung_5/Button_sweep"}},
    };
}

}  // namespace gb::bench
