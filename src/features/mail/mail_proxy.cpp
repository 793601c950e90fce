/*
 * Asks the server for mail pages and mail actions and works the replies into the mail cache and
 * the mail screen; a second proxy takes the reply to a private letter. Each mail request is sent
 * with a small record of what was asked, which its handler gets beside the reply. The cache is
 * updated before the screen, and also while the screen is closed.
 */
#include "features/mail/mail_proxy.h"

#include "cache/mail.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/mail/mail_view.h"
#include "features/mail/private_email_view.h"
#include "message/chat.h"
#include "message/friend.h"

namespace gb {

MailProxy::MailProxy() {
    add(&MailProxy::returnback);
    add(&MailProxy::returngetback);
}

// With first set the tab's paging starts over, otherwise the next page is asked for; a tab without
// a list sends nothing.
void MailProxy::sendMessage(int stype, bool first) {
    PagedList<MailRecord>* pages = cache().Mail->pages(stype);
    if (!pages) return;
    const std::optional<int> page = first ? pages->restart() : pages->next();
    // The last page is in, or the next is on its way.
    if (!page) return;
    send(MailPageRequest{pateCount, stype, *page}, PageAsked{stype, *page, first});
}

// The two flags aren't part of the request: they come back in ActionAsked and decide what
// returngetback shows.
void MailProxy::sendGet(Id64 mailId, int mState, bool flag, bool flag1) {
    send(MailActionRequest{mailId, mState}, ActionAsked{mailId, mState, flag, flag1});
}

void MailProxy::returnback(const MailPageReply& reply, const PageAsked& asked) {
    // Tab 0 is treated as a refusal even when the status is ok, so nothing from such a reply
    // reaches the cache.
    if (reply.status != status::ok || asked.tab == 0) {
        if (PagedList<MailRecord>* pages = cache().Mail->pages(asked.tab)) pages->failed(asked.page);
        return log::debug("Mail page {} of tab {} refused: {}", asked.page, asked.tab, reply.status);
    }
    cache().Mail->setDataInfo(reply, asked.page, asked.tab);
    auto* view = mgr().ViewMgr->get(_viewname::MAILVIEW);
    if (!view) return;
    // The player may have changed tabs since asking; then the page is only cached and the shown
    // list stays as it is.
    if (asked.tab == view->selectedTab()) asked.first ? view->Toclick() : view->updateData();
    view->setRedPoint();
}

void MailProxy::returngetback(const MailActionReply& reply, const ActionAsked& asked) {
    auto* view = mgr().ViewMgr->get(_viewname::MAILVIEW);
    switch (reply.status) {
        case status::ok: break;
        case friend_status::friendListFull: return G_TipsOfstr(tr("FRIEND_TIPS8"));
        case friend_status::theirListFull: return G_TipsOfstr(tr("FRIEND_TIPS14"));
        case status::bagFull: return G_TipsOfstr(tr("NO_ENOUGH_PACK"));
        // The one refusal that still updates the cached mail; the others leave it as it was.
        case mail_status::islandGuardTaken:
            G_TipsOfstr(tr("DEC_ERR_01"));
            cache().Mail->update(reply, asked.mailId, asked.mState);
            if (view) view->Toclick();
            return;
        case mail_status::islandGuardRefused: return G_TipsOfstr(tr("DEC_ERR_12"));
        default: return log::debug("Mail action {} refused: {}", asked.mState, reply.status);
    }
    if (!asked.mailId) return log::debug("A mail action's reply came without its request");
    if (asked.mailId == allMails) return bulkDone(reply, asked);
    const std::vector<RewardInfo> items = cache().Mail->update(reply, asked.mailId, asked.mState);
    if (view) view->updateinfo(asked.mailId);
    // Rewards pop up for a read action with flag unset that brought items. With flag alone a tip
    // shows instead, and with both flags set neither does.
    if (asked.mState == mail_state::read && !asked.flag && !items.empty()) {
        showClaimedRewards(items, {.unlessOpen = true});
    } else if (asked.flag && !asked.flag1) {
        G_TipsOfstr(tr("MAILVIEW_DEC4"));
    }
}

// Handles an action on allMails: there is no single mail to refresh, so the whole list is, and the
// tip depends on mState.
void MailProxy::bulkDone(const MailActionReply& reply, const ActionAsked& asked) {
    cache().Mail->update(reply, asked.mailId, asked.mState);
    G_TipsOfstr(tr(asked.mState == mail_state::allOfTab1   ? "DEC_NEW_18"
                   : asked.mState == mail_state::allOfTab2 ? "DEC_NEW_19"
                                                           : "DEC_NEW_20"));
    if (auto* view = mgr().ViewMgr->get(_viewname::MAILVIEW)) {
        view->updateData();
        view->setRedPoint();
    }
}

PrivateEmailProxy::PrivateEmailProxy() {
    add(&PrivateEmailProxy::sendMsgCallBack);
}

// Success alone closes the letter's screen; a refusal leaves it open, and codes without a text of
// their own go to G_TipsError.
void PrivateEmailProxy::sendMsgCallBack(const LetterReply& reply) {
    switch (reply.status) {
        case status::ok:
            mgr().ViewMgr->closeView(_viewname::PRIVATEEMAIL);
            return G_TipsOfstr(tr("CHAT_TIPS17"));
        case chat_status::notEnoughToBroadcast: return G_TipsOfstr(tr("CHAT_TIPS15"));
        case chat_status::bannedWord: return G_TipsOfstr(tr("CHAT_TIPS13"));
        case chat_status::letterTooSoon: return G_TipsOfstr(tr("CHAT_TIPS19"));
        case chat_status::chatClosed: return G_TipsOfstr(tr("CHAT_TIPS20"));
        case chat_status::silencedToday: return G_TipsOfstr(tr("CHAT_TIPS21"));
        default: return G_TipsError(reply.status);
    }
}

}  // namespace gb
