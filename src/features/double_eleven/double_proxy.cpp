/*
 * Routes the event's replies to its page. The constructor adds a handler for each reply type; each
 * handler asks receiver for the page and, if it gets one, calls the matching page method. A closed
 * page or a failed reply gives null, and the reply ends there.
 */
#include "features/double_eleven/double_proxy.h"

#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/double_eleven/active_11_main_view.h"

namespace gb {
namespace {

/// The open page, when the reply went well; a failed claim or draw only tells of a full bag.
Active_11MianView* receiver(const Reply& reply, bool claim) {
    if (reply.status == status::ok) return mgr().ViewMgr->get(_viewname::DOUBLE);
    // Information requests fail without a tip, as claim is false for them; other claim failures
    // are only logged.
    if (claim && reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    log::debug("double eleven: status {}", reply.status);
    return nullptr;
}

}  // namespace

DoubleProxy::DoubleProxy() {
    add(&DoubleProxy::RechargeMsgCallBack);
    add(&DoubleProxy::RechargeMsgGetCallBack);
    add(&DoubleProxy::SignCallBack);
    add(&DoubleProxy::SingGetCallBack);
    add(&DoubleProxy::ChouMsgCallBack);
    add(&DoubleProxy::ChouRewardCallBack);
}

void DoubleProxy::RechargeMsgCallBack(const DoubleRechargeReply& reply) {
    if (auto* page = receiver(reply, false)) page->severRechage(reply);
}

void DoubleProxy::RechargeMsgGetCallBack(const DoubleRechargeClaimReply& reply) {
    // Kept apart from the page lookup, so the counter goes down even when the page was closed
    // before the reply came.
    if (reply.status == status::ok)
        stepDownCounter(&PlayerCache::get11Redpoint, &PlayerCache::_set11Redpoint);
    if (auto* page = receiver(reply, true)) page->updateSeverRechage(reply);
}

void DoubleProxy::SignCallBack(const DoubleSignReply& reply) {
    if (auto* page = receiver(reply, false)) page->serverSign(reply);
}

void DoubleProxy::SingGetCallBack(const DoubleSignInReply& reply) {
    if (reply.status == status::ok)
        stepDownCounter(&PlayerCache::get11Redpoint, &PlayerCache::_set11Redpoint);
    if (auto* page = receiver(reply, true)) page->serverUpdateSign(reply);
}

void DoubleProxy::ChouMsgCallBack(const DoubleWheelReply& reply) {
    if (auto* page = receiver(reply, false)) page->severChouCallBack(reply);
}

// A draw leaves the red-point counter alone, unlike the two claims above.
void DoubleProxy::ChouRewardCallBack(const DoubleDrawReply& reply) {
    if (auto* page = receiver(reply, true)) page->updateChouInfo(reply);
}

}  // namespace gb
