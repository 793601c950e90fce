/*
 * Takes the server's replies for inheriting and leader training, and passes them to the cache and
 * the open views. A reply whose status is not ok ends in an error tip and changes nothing else.
 * Training replies go into the cache before a view is told, because the views read their levels
 * from there.
 */
#include "features/leader/leader_proxies.h"

#include "cache/role_xl.h"
#include "features/common/screen.h"
#include "features/leader/inheriting_view.h"
#include "features/leader/role_xl_main.h"
#include "features/leader/role_xl_tips.h"

namespace gb {

XqjProxy::XqjProxy() {
    add(&XqjProxy::onLines);
    add(&XqjProxy::onStep);
}

void XqjProxy::onLines(const InheritingReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // `showView` yields a view to fill in any case, whereas a step reply is dropped when `get`
    // finds none.
    mgr().ViewMgr->showView(_viewname::INHERITING).setData(reply);
}

void XqjProxy::onStep(const InheritingStepReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::INHERITING)) view->updateMsg(reply);
}

RoleXlProxy::RoleXlProxy() {
    add(&RoleXlProxy::onTree);
    add(&RoleXlProxy::onStep);
    add(&RoleXlProxy::onReset);
}

void RoleXlProxy::onTree(const TrainingTreeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().RoleXl->setData(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::ROLX_XL_MAIM)) view->setData();
}

void RoleXlProxy::onStep(const TrainingStepReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().RoleXl->updateData(reply);
    // Only the node panel is redrawn here; the tree catches up when that panel closes and calls
    // its `refresh`.
    if (auto* panel = mgr().ViewMgr->get(_viewname::ROLX_XL_TIPS)) panel->refresh();
}

void RoleXlProxy::onReset(const TrainingResetReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().RoleXl->updateZero();
    cache().RoleXl->updateCout(reply.czCount);
    G_TipsOfstr(tr("RES_PPP_52"));
    if (auto* view = mgr().ViewMgr->get(_viewname::ROLX_XL_MAIM)) {
        // `refresh` only unlocks nodes, so those that the reset closes must first be locked by
        // `clear`.
        view->clear();
        view->refresh();
    }
}

}  // namespace gb
