/*
 * Turns the two sign-in replies into page changes: the state reply opens the page and fills it,
 * while the claim reply updates the page if it is open and then clears the player's cached number.
 */
#include "features/shop/sign_in_proxy.h"

#include "cache/player.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/shop/sign_in_view.h"
#include "frame/pages.h"

namespace gb {

SignInProxy::SignInProxy() {
    add(&SignInProxy::reqSignInfoCallback);
    add(&SignInProxy::reqAwardItemsCallback);
}

void SignInProxy::reqSignInfoCallback(const SignInStateReply& reply) {
    if (reply.status != status::ok || !pages()) return;
    G_setMaintopinit();
    if (SignInView* page = pages()->changeView(0, _viewname::SINGNIN)) page->dataChanged(reply);
}

void SignInProxy::reqAwardItemsCallback(const SignInReply& reply) {
    // A full bag gets its message here and then leaves at the next check.
    if (reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    if (reply.status != status::ok) return;
    if (SignInView* page = mgr().ViewMgr->get(_viewname::SINGNIN)) page->getAwardSucc(reply);
    cache().Player->_setQDnumber(0);
    cache().Player->mainRedPointsChanged();
}

}  // namespace gb
