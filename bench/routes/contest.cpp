// The tournament and its champion.

#include "../route.h"

namespace gb::bench {

// Tables the paths to the tournament, through the hub's Tile_3, and to its champion's pages,
// through a button of the main view. The tournament's group, comparison and video screens also
// depend on a contest command.
std::vector<Route> contestRoutes() {
    constexpr std::string_view champion = "MainView/Panel_xunshou";
    // ContestGroupView and ContestVideoView share the same taps, so the command alone decides
    // which opens.
    return {
        {"ContestView", {hub, "Tile_3"}},
        {"Contest_shopView", {hub, "Tile_3", "ContestView/Button_shop"}},
        {"ContestRewardView", {hub, "Tile_3", "ContestView/Button_reward"}},
        {"ContestGroupView", {hub, "Tile_3", "ContestView/Button_top"}, "contest 3"},
        {"ContestCompareView", {hub, "Tile_3", "ContestView/Button_bet"}, "contest 4"},
        {"ContestVideoView", {hub, "Tile_3", "ContestView/Button_top"}, "contest 6"},
        {"Contest_WinnerMain", {champion}},
        {"Contest_WinnerRank", {champion, "Contest_WinnerMain/Button_rank"}},
        {"Contest_WinnerSet", {champion, "Contest_WinnerMain/Button_set"}},
        {"Contest_WinnerSetSecView",
         {champion, "Contest_WinnerMain/Button_set", "Contest_WinnerSet/Button_type_2"}},
    };
}

}  // namespace gb::bench
