/*
 * Tells the player how a loudspeaker line fared and passes pushed broadcasts to the ticker. Both
 * paths look their view up at the moment of the message and skip it when it is not there.
 */
#include "features/chat/horn_proxy.h"

#include "features/chat/horn_tips_view.h"
#include "features/chat/horn_view.h"
#include "features/common/screen.h"

namespace gb {

HornProxy::HornProxy() {
    add(&HornProxy::sendMsgCallBack);
    add(&HornProxy::receiveMsgCallback);
}

void HornProxy::sendMsgCallBack(const HornReply& reply) {
    switch (reply.status) {
        case status::ok:
            // The horn screen may have been closed before the reply came.
            if (auto* view = mgr().ViewMgr->get(_viewname::HORN)) view->sendMsgSucc();
            return;
        case chat_status::lineTooLong: return G_TipsOfstr(tr("SYS_OPNE_LV", res::kai::horn));
        case chat_status::notEnoughToBroadcast: return G_TipsOfstr(tr("CHAT_TIPS15"));
        case chat_status::broadcastTooOften: return G_TipsOfstr(tr("CHAT_TIPS16"));
        case chat_status::bannedWord: return G_TipsOfstr(tr("CHAT_TIPS13"));
        case chat_status::chatClosed: return G_TipsOfstr(tr("CHAT_TIPS20"));
        case chat_status::silencedToday: return G_TipsOfstr(tr("CHAT_TIPS21"));
        // Other statuses pass without a tip.
        default: return;
    }
}

void HornProxy::receiveMsgCallback(const HornPush& push) {
    if (push.status != status::ok) return;
    // A broadcast that arrives without a ticker is dropped, as nothing here keeps it.
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS))
        ticker->setData({push.roleName, push.contentStr, push.cType});
}

}  // namespace gb
