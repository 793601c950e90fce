// The cross-server ladder, the king's war and the second contest.

#include "../route.h"

namespace gb::bench {

std::vector<Route> crossRoutes() {
    // The veteran has still to play his placement games, which the ladder reminds him of on every opening.
    constexpr std::string_view placementNotice = "TestTipsView/Button_sure";
    return {
        {"CrossMainView", {hub, "Tile_6"}},
        {"CrossRankZhan", {hub, "Tile_6", placementNotice, "CrossMainView/Button_ranks"}},
        {"CrossWinwarView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_king"}},
        {"CrossRankView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_record"}},
        {"CrossRewardView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Button_reward"}},
        {"CrossMoBaiView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_worship"}},
        {"CrossVideoView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Match16_2"},
         "kings 1"},
        {"CrossCompareView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Match8_1"},
         "kings 1"},
        {"CrossXinView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine"}},
        {"CrossXinDuiView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine", "CrossXinView/Button_exchange"}},
        {"CrossSHshop",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine", "CrossXinView/Button_shop"}},
        // One win short of promotion, the ladder notes the series under way, and its deciding game is fought
        // and skipped; the new tier is shown once the ladder is back.
        {.screen = "CrossTipsView",
         .taps = {hub, "Tile_6", placementNotice, "CrossMainView/Button_match", "FightView/Button_1",
                  "Text_hint"},
         .command = "ladder 1 50 1\nbattle win",
         .opensLater = true,
         .dismiss = "CrossTipsView/Touch"},
        {"AthleticsAlert", {hub, "Tile_6", "CrossMainView/Button_match"}, "ladder 3 10\nproperty 40360 0"},
        // The second contest stands where each route says, and the veteran plays in its third group.
        {"Cross2MainView", {hub, "Tile_9"}, "second 3 2"},
        {"Cross2CompareView", {hub, "Tile_9", "Cross2MainView/Match16_1"}, "second 3 2"},
        {"CrossSendView",
         {hub, "Tile_9", "Cross2MainView/Match16_1", "Cross2CompareView/Left/Button_words"},
         "second finalist"},
        {"Cross2VideoView", {hub, "Tile_9", "Cross2MainView/Button_groups"}, "second 3 2"},
        {"Cross2RewardView", {hub, "Tile_9", "Cross2MainView/Button_reward"}},
        {"Cross2GroupView", {hub, "Tile_9", "Cross2MainView/Button_groups"}, "second 2 2"},
        {"Cross2MoBaiView", {hub, "Tile_9", "Cross2MainView/Button_worship"}, "second 7 5"},
    };
}

}  // namespace gb::bench
