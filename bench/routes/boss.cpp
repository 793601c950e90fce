// The world boss.

#include "../route.h"

namespace gb::bench {

std::vector<Route> bossRoutes() {
    return {
        {"BossMainView", {hub, "Tile_8"}},
        {"BossGuWuView", {hub, "Tile_8", "BossMainView/Button_inspire"}},
        // The boss is called up out of hours, in a window of its own where the veteran has yet to inspire.
        {"BossGuReward",
         {hub, "Tile_8", "BossMainView/Button_inspire", "Offer_special/Button_inspire"},
         "boss up"},
        {"BossRewardView", {hub, "Tile_8", "BossMainView/Button_rank"}},
        {"GuizeView", {hub, "Tile_8", "BossMainView/Button_rules"}},
    };
}

}  // namespace gb::bench
