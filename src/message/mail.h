#pragma once

#include "message/records.h"

namespace gb {

namespace mail_status {
enum Code : int32_t { islandGuardTaken = 21200012, islandGuardRefused = 21200014 };
}

/// What a mail is, and so what its row offers.
namespace mail_kind {
enum Kind : int32_t {
    reward = 101,
    notice = 102,
    contestResult = 103,
    acknowledge = 109,
    arenaNotice = 201,
    islandReport = 202,
    friendRequest = 301,
    guildRequest = 303,
    letter = 304,
};
}

namespace mail_state {
enum State : int32_t {
    fresh = 0,
    read = 1,
    accepted = 6,
    refused = 7,
    /// With the mail id −1: the whole of tab 1, 2 or 3.
    allOfTab1 = 997,
    allOfTab2 = 998,
    allOfTab3 = 999,
};
}

/// The tab that shows mails of a kind: 1 rewards and notices, 2 reports, 3 requests and letters.
constexpr int mailTabOf(int mtype) {
    switch (mtype) {
        case mail_kind::arenaNotice:
        case mail_kind::islandReport: return 2;
        case mail_kind::friendRequest:
        case mail_kind::guildRequest:
        case mail_kind::letter: return 3;
        default: return 1;
    }
}

/// The mail id that stands for every mail of a tab.
inline constexpr Id64 allMails{0, 0xFFFFFFFF};

struct MailRecord {
    Id64 mailId;
    /// See `mail_kind`.
    int32_t mtype = 0;
    /// See `mail_state`.
    int32_t mState = 0;
    std::string titleStr;
    std::string contentStr;
    /// The mail's age in seconds.
    int32_t lastTime = 0;
    std::vector<RewardInfo> items;
    /// A letter's writer.
    Id64 sendRoleId;

    bool operator==(const MailRecord&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailRecord, (),
                      (mailId, mtype, mState, titleStr, contentStr, lastTime, items, sendRoleId))

struct MailPageRequest {
    static constexpr MsgId msgId = 109001;
    /// Mails a page.
    int32_t pateCount = 0;
    /// The tab, 1 to 3.
    int32_t stype = 0;
    int32_t pageIndex = 0;
};
BOOST_DESCRIBE_STRUCT(MailPageRequest, (), (pateCount, stype, pageIndex))

struct MailPageReply : Reply {
    static constexpr MsgId msgId = 509001;
    int32_t maxPage = 0;
    /// The tabs' badges, by tab.
    IntMap counts;
    std::vector<MailRecord> mailInfos;
};
BOOST_DESCRIBE_STRUCT(MailPageReply, (), (maxPage, counts, mailInfos))

struct MailActionRequest {
    static constexpr MsgId msgId = 109002;
    Id64 mailId;
    /// The state wanted: see `mail_state`.
    int32_t mState = 0;
};
BOOST_DESCRIBE_STRUCT(MailActionRequest, (), (mailId, mState))

struct MailActionReply : Reply {
    static constexpr MsgId msgId = 509002;
    IntMap counts;
};
BOOST_DESCRIBE_STRUCT(MailActionReply, (), (counts))

struct LetterRequest {
    static constexpr MsgId msgId = 109003;
    Id64 roleId;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(LetterRequest, (), (roleId, content))

struct LetterReply : Reply {
    static constexpr MsgId msgId = 509003;
};
BOOST_DESCRIBE_STRUCT(LetterReply, (), ())

}  // namespace gb
