// The shop, and the VIP levels that payments reach.

#include "../route.h"

namespace gb::bench {

std::vector<Route> shopRoutes() {
    return {
        {"ShopView", {"MainView/Panel_shangdian"}},
        {"VipView", {"HeadView/Button_recharge", "ShopView/Button_privileges"}},
        // A payment takes the veteran to his next VIP level, which the tips celebrate.
        {"VipTipsView", {"HeadView/Button_recharge", "ShopView/Tier_1000/Button_pay"}, "vip almost"},
    };
}

}  // namespace gb::bench
