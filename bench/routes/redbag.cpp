// Red packets.

#include "../route.h"

namespace gb::bench {

// Gives the paths to receiving a red packet, from the horn's tip after the redbag command, and to
// sending one from the bag.
std::vector<Route> redbagRoutes() {
    return {
        {"ReceiveRedBagView", {"HornTipsView/Button_redbag"}, "redbag"},
        {"RedBagDetailView", {"HornTipsView/Button_redbag", "ReceiveRedBagView/Button_detail"}, "redbag"},
        {"SendRedBagView",
         {"MainView/Button_bag", inRow("PackView/ListView", "钻石红包", "Button_Using")},
         "give 221015005 1"},
    };
}

}  // namespace gb::bench
