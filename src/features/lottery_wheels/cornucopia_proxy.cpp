#include "features/lottery_wheels/cornucopia_proxy.h"

#include "features/common/screen.h"
#include "features/lottery_wheels/cornucopia_view.h"

namespace gb {

CornucopiaProxy::CornucopiaProxy() {
    add(&CornucopiaProxy::add_516162);
    add(&CornucopiaProxy::add_516163);
}

void CornucopiaProxy::add_516162(const CornucopiaReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The hub opens the pot before it asks; a late answer finds it closed and is dropped.
    if (auto* pot = mgr().ViewMgr->get(_viewname::ACTIVITYCORNUCOPIA)) pot->setData(reply);
}

void CornucopiaProxy::add_516163(const CornucopiaDrawReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* pot = mgr().ViewMgr->get(_viewname::ACTIVITYCORNUCOPIA)) pot->set516163(reply);
}

}  // namespace gb
