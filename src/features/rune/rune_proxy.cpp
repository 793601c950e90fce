/*
 * Sends rune requests and spreads their replies. A wear reply goes into the cache before the
 * signal and the open detail screen hear of it, because that screen reads the worn runes back from
 * the cache. A feed reply is handed to the level screen if that is open.
 */
#include "features/rune/rune_proxy.h"

#include "cache/pack_change.h"
#include "cache/worn.h"
#include "features/common/screen.h"
#include "features/rune/rune_lv_view.h"
#include "features/rune/rune_msg_view.h"

namespace gb {

RuneProxy::RuneProxy() {
    add(&RuneProxy::ChangeCallBack);
    add(&RuneProxy::lvCallBack);
}

void RuneProxy::send120201(const RuneWearRequest& request) {
    log::debug("请求更换符文 {} {} {}", int(request.opType), request.index, request.toIndex);
    sendAndWait(request);
}

void RuneProxy::send120203(const RuneFeedRequest& request) {
    log::debug("请求符文升级 {}", request.items.size());
    sendAndWait(request);
}

void RuneProxy::ChangeCallBack(const RuneWearReply& reply, const RuneWearRequest& request) {
    // These two statuses have texts of their own, so they are tested before the general error
    // branch, which would otherwise take them.
    if (reply.status == rune_status::attributeWorn) return G_TipsOfstr(tr("DEC_NEW_34"));
    if (reply.status == rune_status::slotLocked) return G_TipsOfstr(tr("DEC_NEW_46"));
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (reply.changeInfos.empty()) return;
    for (const RuneChanges& group : reply.changeInfos) {
        // The first empty group ends the processing; groups behind it are not applied.
        if (group.itemBaseInfo.empty()) break;
        for (const ItemInfo& rune : group.itemBaseInfo) applyRuneChange(rune);
    }
    // The reply is matched with its request here: the wear index that was sent tells which seat
    // has changed.
    changed(seatOfWearIndex(request.index));
    if (auto* details = mgr().ViewMgr->get(_viewname::RUNE_MSG)) details->setCurSelect();
}

void RuneProxy::lvCallBack(const RuneFeedReply& reply) {
    if (reply.status == status::notEnoughGold) return G_TipsOfstr(tr("NO_ENOUGH_JB"));
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* screen = mgr().ViewMgr->get(_viewname::RUNE_LV)) screen->setServerCallBack(reply);
}

}  // namespace gb
