// The bag's screens, and those that its goods open.

#include "../route.h"

namespace gb::bench {

// Tables the paths into the bag and onward from its goods, finding a good by the text of its row
// through inRow.
std::vector<Route> bagRoutes() {
    // The row texts must match the names the bag shows. GetItemView and Changename put their good
    // there first with a give command, while the two Tab_5 routes have no command.
    return {
        {"PackView", {"MainView/Button_bag"}},
        {"mapView", {"MainView/Button_bag", "PackView/Button_atlas"}},
        {"PackHouse", {"MainView/Button_bag", "PackView/Button_house"}},
        {"PackHouseSave", {"MainView/Button_bag", "PackView/Button_house", "PackHouse/Button_store"}},
        {"GetItemView",
         {"MainView/Button_bag", inRow("PackView/ListView", "活动礼盒", "Button_Using")},
         "give 221023110"},
        {"ProMessageView",
         {"MainView/Button_bag", "PackView/Tab_5", inRow("PackView/ListView", "青涩花蜜", "Cell")}},
        {"FruitSellView",
         {"MainView/Button_bag", "PackView/Tab_5", inRow("PackView/ListView", "青涩花蜜", "Button_Using")}},
        {"Changename",
         {"MainView/Button_bag", inRow("PackView/ListView", "改名卡", "Button_Using")},
         "give 221015011 1"},
    };
}

}  // namespace gb::bench
