#pragma once

#include "message/mail.h"
#include "net/base_proxy.h"

namespace gb {

/// Mail pages and what is done with a mail. Each request travels with what its reply needs, so that
/// a quick change of tab or two quick claims are each booked where they belong.
class MailProxy : public BaseProxy {
public:
    static constexpr int pateCount = 10;

    MailProxy();

    /// The first page of a tab afresh, or its next page when there is one to ask for.
    void sendMessage(int stype, bool first = false);
    /// `flag` shows a toast in place of the rewards' pop-up, `flag1` not even that. The mail id
    /// `allMails`, with the states 997 to 999, acts on a whole tab.
    void sendGet(Id64 mailId, int mState, bool flag = false, bool flag1 = false);

private:
    struct PageAsked {
        int tab = 0;
        int page = 0;
        bool first = false;
    };
    struct ActionAsked {
        Id64 mailId;
        int mState = 0;
        bool flag = false;
        bool flag1 = false;
    };

    void returnback(const MailPageReply& reply, const PageAsked& asked);
    void returngetback(const MailActionReply& reply, const ActionAsked& asked);
    void bulkDone(const MailActionReply& reply, const ActionAsked& asked);
};

/// The letters that players write each other, which arrive as mails.
class PrivateEmailProxy : public BaseProxy {
public:
    PrivateEmailProxy();

    void sendMsg(Id64 roleId, std::string content) { send(LetterRequest{roleId, std::move(content)}); }

private:
    void sendMsgCallBack(const LetterReply& reply);
};

}  // namespace gb
