/*
 * Handles the replies to sending and to grabbing a red packet. A grab's result is first written to
 * the cached packet; then the ticker moves on, an open chat is refreshed, and the packet's flag
 * picks the tip or window to show.
 */
#include "features/redbag/redbag_proxy.h"

#include "cache/redbag.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/screen.h"
#include "features/redbag/redbag_views.h"

namespace gb {
namespace {

void moveButtonOn(Id64 hbId) {
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->showNextRedBag(hbId);
}

}  // namespace

RedBagProxy::RedBagProxy() {
    add(&RedBagProxy::sendRedBagCallback);
    add(&RedBagProxy::reqGetRedbagCallback);
}

void RedBagProxy::sendRedBagCallback(const SendRedPacketReply& reply) {
    if (reply.status == chat_status::noGuild) return G_TipsOfstr(tr("CHAT_TIPS6"));
    if (reply.status != status::ok) return;
    // The window may have been closed before the reply came; sent is raised all the same.
    if (auto* view = mgr().ViewMgr->get(_viewname::SEND_REDBAG)) view->sendRedBagSucc();
    sent();
}

void RedBagProxy::reqGetRedbagCallback(const GrabRedPacketReply& reply) {
    if (reply.status == chat_status::redPacketGone) {
        G_TipsOfstr(tr("REDBAG_TIPS2"));
        // The ticker moves on even when the grab fails this way, and likewise below when the cache
        // no longer holds the packet.
        return moveButtonOn(reply.hbId);
    }
    if (reply.status != status::ok) return;
    const std::shared_ptr<RedPacket> packet = cache().Redbag->getDataById(reply.hbId);
    if (!packet) {
        G_TipsOfstr(tr("REDBAG_TIPS1"));
        return moveButtonOn(reply.hbId);
    }
    // This has to come before the switch, which reads the packet's flag and not the reply's.
    packet->take(reply);
    moveButtonOn(reply.hbId);
    if (auto* chat = mgr().ViewMgr->get(_viewname::CHATTING)) chat->showRedBagStates();
    switch (packet->flag) {
        case grab_result::expired: return G_TipsOfstr(tr("REDBAG_TIPS1"));
        case grab_result::alreadyGrabbed:
        case grab_result::noneLeft:
            mgr().ViewMgr->showView(_viewname::REDBAG_DETAIL, Band::over).setData(packet);
            return;
        case grab_result::won:
            mgr().ViewMgr->showView(_viewname::RECEIVE_REDBAG, Band::over).setData(packet);
            return;
        default: return;
    }
}

}  // namespace gb
