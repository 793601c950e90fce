/*
 * Shows one player's card and offers friendship, comparison, a letter and a chat. setData keeps
 * the reply in record_, which the four buttons work from. Two actions finish later: a delete waits
 * for the dialog's answer, after the card has closed, and a comparison waits for the server's
 * reply, which comPareCalllBack handles. The letter, the chat and the comparison also close the
 * red packet views along with the card.
 */
#include "features/friend/friend_info_view.h"

#include "cache/friend.h"
#include "cache/player.h"
#include "features/chat/chatting_view.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/friend/friend_proxy.h"
#include "features/mail/private_email_view.h"
#include "features/redbag/redbag_views.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr int chatPage = 16;
constexpr Color nameGold{255, 192, 0};
constexpr float questionSize = 24;

/// The card is closed before its delete is confirmed: the dialog keeps whom it was about.
Id64 lastShown;

}  // namespace

void FriendInfoView::init() {
    onTap("Button_friend", [this] { onFriendButton(); });
    onTap("Button_compare", [this] { compare(); });
    onTap("Button_letter", [this] { privateLetter(); });
    onTap("Button_chat", [this] { privateChat(); });
}

void FriendInfoView::setData(const PlayerCardReply& record) {
    record_ = record;
    lastShown = record.roleId;
    label("Text_state").setText(tr(record.isOnline == 1 ? "HSUI_DESC17" : "HSUI_DESC18"));
    button("Button_friend").setTitle(tr(record.isFriend == 0 ? "HSUI_DESC19" : "HSUI_DESC20"));
    label("Text_level").setNumber(record.roleLevel);
    label("Text_power").setText(G_FormatPower(record.power));
    showPlayerHead(child("Head"), record.vipIcon, record.power, record.vipLevel, vipPlatesShown());
    label("Text_name").setText(record.roleName);
    label("Text_guild").setText(record.guildName.empty() ? tr("HSUI_DESC38") : record.guildName);
}

void FriendInfoView::closeRedbagView() {
    mgr().ViewMgr->closeView(_viewname::REDBAG_DETAIL);
    mgr().ViewMgr->closeView(_viewname::RECEIVE_REDBAG);
}

// An invitation leaves the card open, while a delete closes it before asking.
void FriendInfoView::onFriendButton() {
    if (record_.isFriend == 0) return proxy().friend_->reqInvitationFriend(record_.roleId);
    closeSelfView();
    confirmDelete();
}

// The player's name stands in gold between two fixed white texts. The sure action is bound to the
// view manager and reads lastShown, because the card that opened the dialog is already closed.
void FriendInfoView::confirmDelete() {
    DialogRecord question{
        .richtext = std::vector<TextRun>{{tr("FRIEND_TEXT18"), colors::white, questionSize},
                                         {record_.roleName, nameGold, questionSize},
                                         {tr("FRIEND_TEXT19"), colors::white, questionSize}},
        .sure = {mgr().ViewMgr.get(), [] { proxy().friend_->reqDelFriend(lastShown); }},
        .cancel = Callback<>{},
        .surestr = tr("HSUI_DESC12"),
        .cancelstr = tr("HSUI_DESC21"),
    };
    mgr().ViewMgr->showTipsView(_viewname::CONFIRM).setData(std::move(question));
}

void FriendInfoView::privateLetter() {
    const PlayerCardReply record = record_;
    mgr().ViewMgr->showView(_viewname::PRIVATEEMAIL).setTargetRid(record.roleId, record.roleName);
    closeRedbagView();
    closeSelfView();
}

// Only sends the request and waits for its reply; the comparison opens in comPareCalllBack.
void FriendInfoView::compare() {
    proxy().Contest->sendCompare(cache().Player->getRoleId(), record_.roleId);
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

void FriendInfoView::comPareCalllBack(const CompareReply& reply) {
    const Id64 own = cache().Player->getRoleId();
    const std::string& ownName = cache().Player->getName();
    // The reply's names decide which id goes to which side. If the player is Ann and the card
    // shows Bob, a reply with Bob as A and Ann as B gives the right side the player's own id and
    // the left side Bob's; with the names swapped, the ids swap too.
    auto [left, right] = sidesOf(reply, own, record_.roleId);
    right.roleId = ownName == reply.tarBName ? own : record_.roleId;
    left.roleId = reply.tarAName == record_.roleName ? record_.roleId : own;
    AthleticsCompareView::open(right, left);
    // The comparison's close gives the head bar back, as the card was over the city.
    cache().Friend->setOnlyClose(false);
    cache().Friend->jumpToAthleticComp(true);
    closeRedbagView();
    closeSelfView();
}

// A chat view that already exists is given the name and shown again. Otherwise the card closes
// first and the chat page is opened, with the name set only if that yields a view.
void FriendInfoView::privateChat() {
    // Copied because it is still needed after closeSelfView.
    const std::string name = record_.roleName;
    if (auto* chat = mgr().ViewMgr->get(_viewname::CHATTING)) {
        chat->setSelfChatPlayerInfo(name);
        chat->setVisible(true);
        closeRedbagView();
        return closeSelfView();
    }
    closeRedbagView();
    closeSelfView();
    if (auto* page = pages()->changeView(chatPage, _viewname::CHATTING)) page->setSelfChatPlayerInfo(name);
}

}  // namespace gb
