/*
 * Sends hatch replies on to the views. An info reply shows the egg row, a start reply updates the
 * row if it is there, and a collect reply swaps the egg dialog for the result dialog.
 */
#include "features/hatch/hatch_proxy.h"

#include "features/common/screen.h"
#include "features/hatch/hatch_views.h"

namespace gb {
namespace {

bool refused(const Reply& reply) {
    if (reply.status == status::ok) return false;
    log::debug("孵化请求失败 {}", reply.status);
    return true;
}

}  // namespace

HatchProxy::HatchProxy() {
    add(&HatchProxy::add_516164);
    add(&HatchProxy::add_516165);
    add(&HatchProxy::add_516166);
}

void HatchProxy::add_516164(const HatchInfoReply& reply) {
    if (refused(reply)) return;
    mgr().ViewMgr->showView(_viewname::ACTIVITYHATCH).set516164(reply);
}

void HatchProxy::add_516165(const HatchStartReply& reply) {
    if (refused(reply)) return;
    if (auto* eggs = mgr().ViewMgr->get(_viewname::ACTIVITYHATCH)) eggs->set516165(reply);
}

void HatchProxy::add_516166(const HatchCollectReply& reply) {
    if (refused(reply)) return;
    // The egg dialog stays open after its collect request and closes here, once the reply is ok.
    if (auto* egg = mgr().ViewMgr->get(_viewname::ACTIVITYHATCHSTART)) egg->closeSelfView();
    mgr().ViewMgr->showView(_viewname::ACTIVITYHATCHAWARD).setData(reply);
}

}  // namespace gb
