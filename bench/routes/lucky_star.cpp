// The lucky star, in the activity hub and in the limited-time one.

#include "../route.h"

namespace gb::bench {

std::vector<Route> luckyStarRoutes() {
    return {
        {"LuckyStarView", {activities, "ActiveView/Entry_1032"}},
        {"LuckyStarView2", {limited, "RichRankEntryView/Entry_1049"}},
        {"LuckyAward",
         {activities, "ActiveView/Entry_1032", "LuckyStarView/Button_page_2_17", "Button_box_1"}},
        {"LuckyAward2",
         {limited, "RichRankEntryView/Entry_1049", "LuckyStarView2/Button_page_2_17",
          "LuckyStarView_dial/Button_box_1"}},
    };
}

}  // namespace gb::bench
