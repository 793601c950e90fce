#pragma once

#include <array>

#include "cache/base_cache.h"
#include "cache/paged_list.h"
#include "message/mail.h"

namespace gb {

inline constexpr int mailTabs = 3;

/// The mails of the three tabs, as far as they have been paged in, and the tabs' badges.
class MailCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    /// By tab, from 1. Null outside 1 to 3.
    PagedList<MailRecord>* pages(int tab);
    void setDataInfo(const MailPageReply& reply, int page, int tab);
    /// A mail's new state; returns its attachments. The mail id `allMails` acts on the new mails of a tab.
    std::vector<RewardInfo> update(const MailActionReply& reply, Id64 mailId, int mState);

    const std::vector<MailRecord>& getDataByType(int tab) const;
    std::optional<int> getMaxpagebYtype(int tab) const;
    /// 0 when the last reply gave none.
    int getCoutbytype(int tab) const;
    /// Null when no tab holds it.
    const MailRecord* find(Id64 mailId) const;

private:
    struct State {
        std::array<PagedList<MailRecord>, mailTabs> typeInfo;
        IntMap counts;
    };
    State state_;
};

}  // namespace gb
