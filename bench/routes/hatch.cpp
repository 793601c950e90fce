// The hatching.

#include "../route.h"

namespace gb::bench {

// Gives the three steps of hatching, each path extending the one before; the result also needs the
// hatch 1 command.
std::vector<Route> hatchRoutes() {
    return {
        {"HatchView", {activities, "ActiveView/Entry_1020"}},
        {"HatchStartView", {activities, "ActiveView/Entry_1020", "HatchView/Image_10"}},
        {"HatchResultView",
         {activities, "ActiveView/Entry_1020", "HatchView/Image_10", "HatchStartView/Button_start"},
         "hatch 1"},
    };
}

}  // namespace gb::bench
