/*
 * Keeps the paged mails of each tab with the badge counts, and carries state changes from replies
 * into the stored mails. Tabs count from 1 and the array from 0, so a tab is checked against its
 * range before 1 is subtracted.
 */
#include "cache/mail.h"

namespace gb {

PagedList<MailRecord>* MailCache::pages(int tab) {
    return tab >= 1 && tab <= mailTabs ? &state_.typeInfo[tab - 1] : nullptr;
}

void MailCache::setDataInfo(const MailPageReply& reply, int page, int tab) {
    PagedList<MailRecord>* list = pages(tab);
    // A page for an unknown tab is dropped before the badges are touched.
    if (!list) return;
    state_.counts = reply.counts;
    list->take(page, reply.mailInfos, reply.maxPage,
               [](const MailRecord& a, const MailRecord& b) { return a.mailId == b.mailId; });
}

std::vector<RewardInfo> MailCache::update(const MailActionReply& reply, Id64 mailId, int mState) {
    if (!reply.counts.empty()) state_.counts = reply.counts;
    if (mailId == allMails) {
        // The state itself names the tab: allOfTab1 gives 1, allOfTab1 + 2 gives 3.
        const int tab = mState - mail_state::allOfTab1 + 1;
        if (tab < 1 || tab > mailTabs) return {};
        // Only new mails: an accepted request or an answered letter keeps its state.
        const int result = tab == 3 ? mail_state::refused : mail_state::read;
        for (MailRecord& mail : state_.typeInfo[tab - 1].records()) {
            if (mail.mState == mail_state::fresh) mail.mState = result;
        }
        return {};
    }
    for (PagedList<MailRecord>& tab : state_.typeInfo) {
        for (MailRecord& mail : tab.records()) {
            if (mail.mailId != mailId) continue;
            mail.mState = mState;
            // The attachments are copied out, so the mail keeps its own list.
            return mail.items;
        }
    }
    return {};
}

const std::vector<MailRecord>& MailCache::getDataByType(int tab) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<MailRecord> none;
    return tab >= 1 && tab <= mailTabs ? state_.typeInfo[tab - 1].records() : none;
}

std::optional<int> MailCache::getMaxpagebYtype(int tab) const {
    return tab >= 1 && tab <= mailTabs ? state_.typeInfo[tab - 1].pageCount() : std::nullopt;
}

int MailCache::getCoutbytype(int tab) const {
    const auto found = state_.counts.find(tab);
    return found == state_.counts.end() ? 0 : found->second;
}

// The pointer leads into a tab's vector; use it before the next page is taken, which may move or
// replace the records.
const MailRecord* MailCache::find(Id64 mailId) const {
    for (const auto& tab : state_.typeInfo) {
        for (const MailRecord& mail : tab.records()) {
            if (mail.mailId == mailId) return &mail;
        }
    }
    return nullptr;
}

}  // namespace gb
