// The daily sign-in, the tasks and the achievements.

#include "../route.h"

namespace gb::bench {

std::vector<Route> taskRoutes() {
    return {
        {"SignInView", {"MainView/Button_signin"}},
        {"TaskView", {"MainView/Button_task"}},
        {"TaskGetView", {"MainView/Button_task", "Chest_1/Button_chest"}},
        {"AchievementView", {"MainView/Button_achievement"}},
    };
}

}  // namespace gb::bench
