// The islands.

#include "../route.h"

namespace gb::bench {

// Tables the paths to the islands through the hub's Tile_4, covering the veteran's own islands,
// the search for others to rob, and a friend's island.
std::vector<Route> islandRoutes() {
    // The first island opens a different screen by its state: without a command it leads to
    // DigSetView, and after expedition 1 to DigProgressView. Routes that go on through either
    // screen must therefore keep the matching command, or their next button will not be there. The
    // rescue routes list befriend first, then the expedition, then the outcome.
    return {
        {"DigMainFrame", {hub, "Tile_4"}},
        {"DigOneFrame", {hub, "Tile_4", "DigMainFrame/Island_2"}},
        {"DigChallengeView", {hub, "Tile_4", "DigMainFrame/Island_2"}},
        {"Dig_SearchView", {hub, "Tile_4", "DigMainFrame/Button_rob", "DigMainFrame/Button_search"}},
        {"DigSetView", {hub, "Tile_4", "DigMainFrame/Island_1"}},
        {"DigOneJingView", {hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/btn_01"}},
        {"DigOneCardView", {hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/Image_4"}},
        {"DigFriend", {hub, "Tile_4", "DigMainFrame/Button_friend"}, "befriend"},
        {"DigProgressView", {hub, "Tile_4", "DigMainFrame/Island_1"}, "expedition 1"},
        {"Dig_JiaSuview",
         {hub, "Tile_4", "DigMainFrame/Island_1", "DigProgressView/Button_get"},
         "expedition 1"},
        // A friend's island under attack, which the veteran goes to rescue while his own is out, and loses.
        {"DigHelpView",
         {hub, "Tile_4", "DigMainFrame/Button_friend", "DigFriend/Row_1/Button_2_1", "DigMainFrame/Island_1",
          "DigProgressView/Button_help"},
         "befriend\nexpedition 1\nrescue lose"},
        {"Dig_HelpOver",
         {hub, "Tile_4", "DigMainFrame/Button_friend", "DigFriend/Row_1/Button_2_1", "DigMainFrame/Island_1",
          "DigProgressView/Button_help", "DigHelpView/Panel_down/move_down_2/Symbol_2"},
         "befriend\nexpedition 1\nrescue lose",
         true},
    };
}

}  // namespace gb::bench
