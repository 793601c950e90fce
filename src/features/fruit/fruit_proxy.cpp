/*
 * Routes the fruit replies to whichever fruit views are open. Failed replies are dropped without a
 * tip. Views are looked up when the reply arrives and may be gone by then, so each lookup is
 * checked before use.
 */
#include "features/fruit/fruit_proxy.h"

#include "features/common/screen.h"
#include "features/fruit/fruit_dialogs.h"
#include "features/fruit/fruit_page_view.h"

namespace gb {

FruitProxy::FruitProxy() {
    add(&FruitProxy::reqFruitinfoCallback);
    add(&FruitProxy::reqFluitComposeCallback);
    add(&FruitProxy::reqSellProCallbacl);
}

void FruitProxy::reqFruitinfoCallback(const FruitPageReply& reply, const FruitPageRequest& request) {
    // Only the open page asks, so a reply that finds it closed is late.
    FruitPageView* page = mgr().ViewMgr->get(_viewname::FRUIT_COMPOSE_PAGE);
    // The slot is taken from the request, so the page can tell whether the answer still fits what
    // it shows.
    if (reply.status == status::ok && page) page->setData(reply, request.fIndex);
}

void FruitProxy::reqFluitComposeCallback(const FruitComposeReply& reply) {
    if (reply.status != status::ok) return;
    mgr().ViewMgr->closeView(_viewname::FRUIT_COMPOSE);
    if (auto* page = mgr().ViewMgr->get(_viewname::FRUIT_COMPOSE_PAGE)) page->composeCallback(reply);
    // Sent last, once the page has been updated, and also when the page is closed.
    composed();
}

void FruitProxy::reqSellProCallbacl(const SellMaterialReply& reply) {
    FruitSellView* dialog = mgr().ViewMgr->get(_viewname::FRUIT_COMPOSE_SELL);
    if (reply.status == status::ok && dialog) dialog->sellSucc();
}

}  // namespace gb
