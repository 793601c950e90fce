/*
 * Takes the two replies of the gold purchase, stores them in the cache and passes them to the view
 * if it is open; a refused reply is only logged.
 */
#include "features/activity/zhaocai_proxy.h"

#include "cache/activity.h"
#include "cache/player.h"
#include "features/activity/active_view.h"
#include "features/activity/zhaocai_view.h"
#include "features/common/screen.h"

namespace gb {

ZhaocaiProxy::ZhaocaiProxy() {
    add(&ZhaocaiProxy::onState);
    add(&ZhaocaiProxy::onBought);
}

void ZhaocaiProxy::onState(const ZhaocaiReply& reply) {
    if (reply.status != status::ok) return log::debug("招财状态请求失败 {}", reply.status);
    cache().Zhaocai->keepInfo(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVITYZHAOCAI))
        view->setData(cache().Zhaocai->getData());
}

void ZhaocaiProxy::onBought(const ZhaocaiBuyReply& reply) {
    if (reply.status != status::ok) return log::debug("招财失败 {}", reply.status);
    // The cache comes first: updateData() redraws from the cache and takes only the results from
    // the reply.
    cache().Zhaocai->updatezCount(reply.zCount);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVITYZHAOCAI)) view->updateData(reply);
    cache().Player->_setZCnumber(reply.zCount);
    if (auto* hub = mgr().ViewMgr->get(_viewname::ACTIVITY)) hub->setRedPoint();
}

}  // namespace gb
