/*
 * Keeps each role's mails in its Mailbox and answers requests to list them, act on them and write
 * letters. New mails enter through deliverMail, which numbers them, marks them fresh and renews
 * the unread count; welcome then only changes the sending times. What an action does depends on
 * the mail's kind: requests and letters are accepted or refused, the rest are read, which also
 * pays their attachments. Any code that changes a mail's state must call countFresh afterwards, as
 * `action` does, or the count goes stale.
 */
#include "conf/registry.h"
#include "conf/sensitive_words.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "devserver/world.h"
#include "engine/base/clock.h"
#include "message/chat.h"
#include "message/friend.h"

namespace gb::dev {
namespace {

constexpr int tabs = 3;
constexpr int mostPerPage = 50;
constexpr int letterMax = 50;
constexpr int facesMax = 3;
constexpr int64_t secondsBetweenLetters = 300;
constexpr int64_t hour = 3600;
/// What follows the writer's name in a letter's title; the client cuts the name off at it.
constexpr std::string_view letterTitleEnd = "的来信";

// The sending time is kept beside the record because the client gets an age instead, worked out
// for each page.
struct StoredMail {
    MailRecord mail;
    int64_t sentAt = 0;
};
BOOST_DESCRIBE_STRUCT(StoredMail, (), (mail, sentAt))

struct Mailbox {
    // The last number given out in this mailbox. It only rises, so mail ids are not used twice.
    uint32_t lastId = 0;
    std::vector<StoredMail> mails;
    /// When the role last wrote a letter.
    int64_t lastLetterAt = 0;
};
BOOST_DESCRIBE_STRUCT(Mailbox, (), (lastId, mails, lastLetterAt))

IntMap countsOf(Role& role) {
    // All three tabs start at 0, so that countFresh can use at(), which throws on a missing key,
    // and the client gets a count for empty tabs too.
    IntMap counts{{1, 0}, {2, 0}, {3, 0}};
    for (const StoredMail& stored : role.state<Mailbox>().mails) {
        if (stored.mail.mState == mail_state::fresh) ++counts[mailTabOf(stored.mail.mtype)];
    }
    return counts;
}

void countFresh(Role& role) {
    const IntMap counts = countsOf(role);
    role.setProperty(property_index::REAND_YOUJIAN, counts.at(1) + counts.at(2) + counts.at(3));
}

// The reference points into the mailbox's vector, so adding a mail may invalidate it.
StoredMail& mailOf(Role& role, Id64 id) {
    for (StoredMail& stored : role.state<Mailbox>().mails) {
        if (stored.mail.mailId == id) return stored;
    }
    refuse();
}

std::vector<Reward> rewardsOf(const MailRecord& mail) {
    std::vector<Reward> rewards;
    for (const RewardInfo& item : mail.items) rewards.push_back({item.mId, item.amount});
    return rewards;
}

// The state changes only after the grant, so a grant that throws leaves the mail fresh.
void claim(Role& role, MailRecord& mail) {
    if (!mail.items.empty()) role.grant(rewardsOf(mail));
    mail.mState = mail_state::read;
}

/// A friend request, accepted or refused.
void answerRequest(Role& role, MailRecord& mail, int state) {
    // A request can be answered only once.
    require(mail.mState == mail_state::fresh);
    if (state == mail_state::accepted && mail.mtype == mail_kind::friendRequest) {
        // Looked up before the state changes: if the asker cannot be found, the request stays
        // fresh. An accepted guild request skips this branch and only has its state recorded.
        Role& asker = required(findPlayer(mail.sendRoleId));
        befriend(role, asker);
    }
    mail.mState = state;
}

void act(Role& role, MailRecord& mail, int state) {
    switch (mail.mtype) {
        case mail_kind::friendRequest:
        case mail_kind::guildRequest:
            require(state == mail_state::accepted || state == mail_state::refused);
            return answerRequest(role, mail, state);
        case mail_kind::letter:
            require(state == mail_state::accepted || state == mail_state::refused);
            // A letter has no fresh check, so its answer can be changed later.
            mail.mState = state;
            return;
        default:
            require(state == mail_state::read);
            // Attachments are paid once.
            if (mail.mState == mail_state::fresh) return claim(role, mail);
            // Reading a mail again is allowed only if it carries nothing; a second claim is
            // refused.
            require(mail.items.empty());
    }
}

void actOnTab(Role& role, int state) {
    // For a whole tab, the state sent is allOfTab1 plus the tab's offset: allOfTab1 + 2 gives tab
    // 3.
    const int tab = state - mail_state::allOfTab1 + 1;
    require(tab >= 1 && tab <= tabs);
    for (StoredMail& stored : role.state<Mailbox>().mails) {
        MailRecord& mail = stored.mail;
        if (mailTabOf(mail.mtype) != tab || mail.mState != mail_state::fresh) continue;
        if (tab == 1)
            claim(role, mail);
        else
            mail.mState = tab == 3 ? mail_state::refused : mail_state::read;
    }
}

// Pages count from 1, newest mail first. With 11 mails and a size of 5 there are (11 + 5 - 1) / 5
// = 3 pages, and page 3 starts at index 10 and holds one mail. An empty tab still reports one
// page, and a page past the end comes back empty.
MailPageReply page(Role& role, const MailPageRequest& request) {
    require(request.stype >= 1 && request.stype <= tabs && request.pageIndex >= 1 && request.pateCount > 0);
    const int size = std::min(request.pateCount, mostPerPage);
    std::vector<const StoredMail*> listed;
    for (const StoredMail& stored : role.state<Mailbox>().mails) {
        if (mailTabOf(stored.mail.mtype) == request.stype) listed.push_back(&stored);
    }
    // Stored order is not enough, since welcome gives its mails earlier sending times; mails of
    // the same second keep their stored order.
    std::ranges::stable_sort(listed, std::greater{}, &StoredMail::sentAt);
    MailPageReply reply{.maxPage = std::max(1, (static_cast<int>(listed.size()) + size - 1) / size),
                        .counts = countsOf(role)};
    const auto first = static_cast<size_t>(request.pageIndex - 1) * size;
    for (size_t i = first; i < listed.size() && i < first + size; ++i) {
        // A copy, so that the age is written into the reply and not into the stored mail. It is
        // held at 0 or more in case the clock has gone back.
        MailRecord mail = listed[i]->mail;
        mail.lastTime = static_cast<int32_t>(std::max<int64_t>(0, wallClock().now() - listed[i]->sentAt));
        reply.mailInfos.push_back(std::move(mail));
    }
    return reply;
}

MailActionReply action(Role& role, const MailActionRequest& request) {
    // With the id allMails, mState names a tab rather than the new state of one mail.
    if (request.mailId == allMails) {
        actOnTab(role, request.mState);
    } else {
        act(role, mailOf(role, request.mailId).mail, request.mState);
    }
    countFresh(role);
    return {.counts = countsOf(role)};
}

// Leaves the id and state unset, as deliverMail fills them in.
MailRecord letterFrom(const Role& writer, std::string content) {
    return {.mtype = mail_kind::letter,
            .titleStr = writer.profile().name + std::string(letterTitleEnd),
            .contentStr = std::move(content),
            .sendRoleId = writer.profile().id};
}

LetterReply letter(Role& role, const LetterRequest& request) {
    Role& addressee = required(findPlayer(request.roleId), chat_status::noAddressee);
    require(&addressee != &role, chat_status::noAddressee);
    // Measured by characters(), not by the string's size in bytes, which is larger for Chinese
    // text in UTF-8.
    const int length = characters(request.content);
    require(length >= 1 && length <= letterMax && faces(request.content) <= facesMax,
            chat_status::lineTooLong);
    require(!conf().SensitiveWords->isContentSpecialChar(request.content), chat_status::bannedWord);
    Mailbox& box = role.state<Mailbox>();
    const int64_t now = wallClock().now();
    // 0 means that no letter was written yet, so the first need not wait.
    require(box.lastLetterAt == 0 || now - box.lastLetterAt >= secondsBetweenLetters,
            chat_status::letterTooSoon);
    // Set only once every check has passed, so a refused letter does not start the wait.
    box.lastLetterAt = now;
    // For a bot this does nothing, since deliverMail keeps no mail for bots; the bot's answer
    // below goes straight to the writer, without the checks or the wait of a player's letter.
    deliverMail(addressee, letterFrom(role, request.content));
    if (isBotName(addressee.profile().name))
        deliverMail(role, letterFrom(addressee, fmt::format("收到你的信啦[02]，{}！有空一起组队[17]",
                                                            role.profile().name)));
    return {};
}

/// What a new player finds in the mailbox: every kind, and more than a page of rewards.
void welcome(Role& role) {
    // Needed for `add` as well: deliverMail stores nothing for a bot, and back() on an empty
    // mailbox is undefined.
    if (isBotName(role.profile().name)) return;
    constexpr int rewardMails = 11;
    const int64_t now = wallClock().now();
    const auto add = [&](MailRecord mail, int64_t age) {
        deliverMail(role, std::move(mail));
        // deliverMail stamps the current time, so the mail is dated back here. This relies on it
        // appending to the end of the same mailbox.
        role.state<Mailbox>().mails.back().sentAt = now - age;
    };
    for (int i = 0; i < rewardMails; ++i) {
        add({.mtype = mail_kind::reward,
             .titleStr = fmt::format("开服福利·第{}天", i + 1),
             .contentStr = "感谢你来到灵纹世界，这是为你准备的开服福利，请收下。",
             .items = {{.mId = goldItemId, .amount = 10000 * (i + 1)}, {.mId = diamondItemId, .amount = 20}}},
            (i + 1) * secondsADay + i * hour);
    }
    add({.mtype = mail_kind::notice,
         .titleStr = "版本更新公告",
         .contentStr =
             "亲爱的训兽师：\n新版本已经上线！\n  一、新增好友、聊天与邮箱系统，快去和伙伴们打个招呼吧。\n"
             "  二、红包玩法开放，使用背包中的红包即可向全服或公会发放福利。\n  "
             "三、修复了若干已知问题。\n祝你游戏愉快！",
         .items = {{.mId = diamondItemId, .amount = 100}}},
        2 * hour);
    add({.mtype = mail_kind::notice,
         .titleStr = "维护通知",
         .contentStr = "服务器将于本周四凌晨进行例行维护，预计持续两小时。"},
        5 * hour);
    add({.mtype = mail_kind::acknowledge,
         .titleStr = "体力补偿",
         .contentStr = "昨日服务器波动造成部分训兽师体力损失，补偿的体力已直接发放到你的账号。"},
        30 * 60);
    add({.mtype = mail_kind::contestResult,
         .titleStr = "驯兽师大赛战报",
         .contentStr = "本届驯兽师大赛已经结束，快去看看驯兽师之王是谁吧！"},
        3 * secondsADay);
    add({.mtype = mail_kind::arenaNotice,
         .titleStr = "竞技场战报",
         .contentStr = "有人向你发起了挑战，你的排名下降了，快去夺回来！"},
        4 * hour);
    const std::span<Role> others = bots();
    // The report names its raider, whose islands its button opens.
    add({.mtype = mail_kind::islandReport,
         .titleStr = "海岛战报",
         .contentStr = "你的海岛遭到了掠夺，去看看损失了什么吧。",
         .sendRoleId = others.empty() ? Id64{} : others.front().profile().id},
        8 * hour);
    // The request and the letter come from the second and third bots, so both need at least three.
    if (others.size() >= 3) {
        add({.mtype = mail_kind::friendRequest,
             .titleStr = "好友申请",
             .contentStr = fmt::format("{}想和你成为好友。", others[1].profile().name),
             .sendRoleId = others[1].profile().id},
            10 * 60);
        add(letterFrom(others[2], "新来的训兽师你好[01]！遇到困难随时来问我[05]"), 20 * 60);
    }
}

// Goes through deliverMail like any other mail; only the reward kind gets an attachment, and a
// count of 0 or less adds nothing.
void addMails(const Command& command) {
    const int kind = command.number(1);
    const int count = command.number(2, 1);
    for (int i = 0; i < count; ++i) {
        deliverMail(
            command.role(),
            {.mtype = kind,
             .titleStr = fmt::format("测试邮件{}", i + 1),
             .contentStr = "这是一封用于测试的邮件。",
             .items = kind == mail_kind::reward ? std::vector<RewardInfo>{{.mId = goldItemId, .amount = 100}}
                                                : std::vector<RewardInfo>{}});
    }
}

}  // namespace

void deliverMail(Role& addressee, MailRecord mail) {
    if (isBotName(addressee.profile().name)) return;
    Mailbox& box = addressee.state<Mailbox>();
    // The low part of the addressee's id with the mailbox's own counter, so the first mail of each
    // mailbox ends in 1. Whatever id or state the caller set is overwritten.
    mail.mailId = {addressee.profile().id.low, ++box.lastId};
    mail.mState = mail_state::fresh;
    box.mails.push_back({std::move(mail), wallClock().now()});
    countFresh(addressee);
}

// Null when the mailbox has no such mail, where mailOf refuses. The pointer should not be kept, as
// a later delivery may move the mails.
const MailRecord* findMail(Role& addressee, Id64 id) {
    for (const StoredMail& stored : addressee.state<Mailbox>().mails) {
        if (stored.mail.mailId == id) return &stored.mail;
    }
    return nullptr;
}

void installMail(Rules& rules) {
    rules.on(page);
    rules.on(action);
    rules.on(letter);
    rules.onNewRole.add(welcome);
    rules.command("mail KIND [COUNT]", addMails);
}

}  // namespace gb::dev
