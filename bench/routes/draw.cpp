// The draw.

#include "../route.h"

namespace gb::bench {

std::vector<Route> drawRoutes() {
    return {
        {"LuckyView", {"MainView/Panel_choujiang"}},
    };
}

}  // namespace gb::bench
