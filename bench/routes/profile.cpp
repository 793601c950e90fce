// The player's own page and what it leads to.

#include "../route.h"

namespace gb::bench {

std::vector<Route> profileRoutes() {
    constexpr std::string_view guideBook = "StrategyView/ListView_2";
    return {
        {"RoleView", {profile}},
        {"SettingsView", {profile, "RoleView/Button_settings"}},
        {"TitleView", {profile, "RoleView/Button_title"}},
        {"SelectHeadIconView", {profile, "RoleView/Button_head"}},
        {"StrategyView", {profile, "RoleView/Button_strategy"}},
        {"StrategyIntroView",
         {profile, "RoleView/Button_strategy", inRow(guideBook, "战斗属性", "Button_go")}},
        {"StrategyView_2", {profile, "RoleView/Button_strategy", inRow(guideBook, "我要资源", "Button_go")}},
        {"StrategyView_3",
         {profile, "RoleView/Button_strategy", inRow(guideBook, "我要资源", "Button_go"),
          inRow("StrategyView_2/ListView_2", "金币", "Button_go")}},
        {"NoticesView", {profile, "RoleView/Button_notices"}},
        // Closing the notices brings the daily pop-up, a few times a day.
        {"Just_LiuPoView", {profile, "RoleView/Button_notices", "NoticesView/btn_in"}},
    };
}

}  // namespace gb::bench
