// The chat and the horn.

#include "../route.h"

namespace gb::bench {

std::vector<Route> chatRoutes() {
    return {
        {"ChattingView", {"Button_chat"}},
        {"FacialsView", {"Button_chat", "ChattingView/Button_face"}},
        {"HornView", {"MainView/Button_horn"}},
    };
}

}  // namespace gb::bench
