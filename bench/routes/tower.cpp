// The tower.

#include "../route.h"

namespace gb::bench {

std::vector<Route> towerRoutes() {
    return {
        {"ClimbTowerView", {hub, "Tile_2"}},
        {"InspireView", {hub, "Tile_2", "ClimbTowerView/Button_courage"}},
        {"TowerRankView", {hub, "Tile_2", "ClimbTowerView/Button_ranking"}},
        // A sweep runs from the first floor up to the thirtieth, the veteran's best.
        {"SweepTipsView", {hub, "Tile_2", "ClimbTowerView/Button_sweep"}, "floor 1 0"},
        {"STipsView",
         {hub, "Tile_2", "ClimbTowerView/Button_sweep", "SweepTipsView/Button_more_1",
          "SweepTipsView/Button_sure"},
         "floor 1 0"},
        {"SweeqAwardView",
         {hub, "Tile_2", "ClimbTowerView/Button_sweep", "SweepTipsView/Button_sure"},
         "floor 1 0"},
        // Five floors of three stars reach the first star award.
        {"TowerAwardAlert", {hub, "Tile_2"}, "floor 6 15"},
        {"TowerBuyAlert", {hub, "Tile_2", "TowerAwardAlert/Button_claim"}, "floor 6 15"},
        // The top floor won, the climb is over.
        {"TowerPassView",
         {hub, "Tile_2", "Opponent_1/Button_fight", "FightView/Button_1", "Text_hint"},
         "floor 100 0\nbattle win",
         true},
        {"TowerRest2View", {hub, "Tile_2", "ClimbTowerView/Button_reset"}, "floor 101 0\ntower-resets 0"},
        // A new climb names its difficulty.
        {"TowerAlert",
         {hub, "Tile_2", "ClimbTowerView/Button_reset", "TowerRest2View/Button_sure"},
         "floor 101 0\ntower-resets 0"},
        // Without a reset left today, the tower points to a higher VIP level.
        {"TowerRestView", {hub, "Tile_2", "ClimbTowerView/Button_reset"}, "floor 101 0\ntower-resets 99"},
    };
}

}  // namespace gb::bench
