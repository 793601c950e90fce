/*
 * Registers the task proxy and its two views, and passes shop events on to the task view when
 * there is one.
 */
#include "features/shop/shop_proxy.h"
#include "features/task/achievement_view.h"
#include "features/task/task_proxy.h"
#include "features/task/task_view.h"
#include "frame/game.h"

namespace gb {

void installTask(Game& game) {
    game.addProxy(proxy().task);
    game.addViews(_viewname::TASK, _viewname::ACHIEVEMENTVIEW);
    ShopEvents& shop = proxy().shop->events;
    shop.pointGoodsArrived.connect(&game, [](const PointShopReply& goods) {
        if (TaskView* tasks = mgr().ViewMgr->get(_viewname::TASK)) tasks->setData1(goods);
    });
    shop.bought.connect(&game, [](const ShopPurchase& purchase) {
        // Null when the variant holds another kind of purchase; of the rest, only those from the
        // points shop go on.
        const auto* good = std::get_if<PurchaseRequest>(&purchase);
        if (!good || good->stype != ShopKind::points) return;
        if (TaskView* tasks = mgr().ViewMgr->get(_viewname::TASK)) tasks->updatebuy(*good);
    });
}

}  // namespace gb
