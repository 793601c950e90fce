// Composing.

#include "../route.h"

namespace gb::bench {

// Gives the paths to composing and to the choice behind its second tab's middle cell.
std::vector<Route> composeRoutes() {
    return {
        {"ComposeView", {"MainView/Panel_hecheng"}},
        {"CompseChooseView", {"MainView/Panel_hecheng", "ComposeView/Tab_2", "ComposeView/Cell_middle"}},
    };
}

}  // namespace gb::bench
