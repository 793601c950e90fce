// What the city's own buttons and the head bar open.

#include "../route.h"

namespace gb::bench {

std::vector<Route> cityRoutes() {
    return {
        // A timed egg in the bag shows in the city, and its button leads to the features still to come.
        {"OpenFuncView", {"MainView/img_em"}, "give 221015065"},
        // Stamina runs out, which the head bar offers to buy.
        {"BuyTiliView", {"HeadView/Button_stamina"}, "property 40411 0"},
        {"StartServerView", {"MainView/startServer1"}},
    };
}

}  // namespace gb::bench
