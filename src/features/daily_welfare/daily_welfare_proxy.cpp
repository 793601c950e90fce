/*
 * Takes the server's replies for the daily diamonds and the limited sign-in and passes the good
 * ones to their view, if it is open. Failed replies stop here.
 */
#include "features/daily_welfare/daily_welfare_proxy.h"

#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/daily_welfare/act2_sign_view.h"
#include "features/daily_welfare/daily_diamonds_view.h"

namespace gb {

DailyWelfareProxy::DailyWelfareProxy() {
    add(&DailyWelfareProxy::add_516146);
    add(&DailyWelfareProxy::SignCallBack);
    add(&DailyWelfareProxy::SingGetCallBack);
}

// Answers both the state request and the exchange, so either one redraws the page.
void DailyWelfareProxy::add_516146(const DailyDiamondsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVETIANZS)) page->setData(reply);
}

void DailyWelfareProxy::SignCallBack(const LimitedSignInReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* sign = mgr().ViewMgr->get(_viewname::ACT2SIGN)) sign->setData(reply);
}

void DailyWelfareProxy::SingGetCallBack(const LimitedSignInClaimReply& reply) {
    constexpr int32_t over = -1;
    if (reply.status == over) return G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
    if (reply.status != status::ok) return tellBagFull(reply.status);
    // Done before the view is looked up, so the counter goes down even when the sign-in view is
    // closed.
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    if (auto* sign = mgr().ViewMgr->get(_viewname::ACT2SIGN)) sign->updateinfo(reply);
}

}  // namespace gb
