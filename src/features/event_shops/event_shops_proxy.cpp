/*
 * Receives the server replies of two shops and hands each to its view if the view manager has one;
 * otherwise the reply is dropped. Failed replies end in an error message and never reach a view.
 */
#include "features/event_shops/event_shops_proxy.h"

#include "features/common/screen.h"
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/exchange_view.h"
#include "features/navigation/navigation.h"

namespace gb {

EventShopsProxy::EventShopsProxy() {
    add(&EventShopsProxy::add_516186);
    add(&EventShopsProxy::add_516194);
}

void EventShopsProxy::add_516186(const LimitedExchangeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVE_EXHANGE)) page->add_516186(reply);
}

// The ended status is tested before the general check, so it leads to the main view with its own
// tip.
void EventShopsProxy::add_516194(const CrystalShopReply& reply) {
    if (reply.status == crystal_shop::over) {
        G_mainView();
        return G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
    }
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::CRYSTALSHOPVIEW)) page->add_516194(reply);
}

}  // namespace gb
