/*
 * Runs the windows for sending a red packet, showing a won share and listing the grabs.
 * SendRedBagView needs setMid before a send, since the request carries the item and slot stored
 * there; it stays open until the proxy reports success through sendRedBagSucc or it is closed
 * otherwise. The other two keep the shared packet given to setData, and the won-share window
 * passes that same packet on to the list.
 */
#include "features/redbag/redbag_views.h"

#include "cache/chat.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/item.h"
#include "conf/sensitive_words.h"
#include "engine/base/clock.h"
#include "features/chat/chatting_proxy.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/message_item.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/redbag/redbag_proxy.h"

namespace gb {
namespace {

void showSender(BaseView& view, const RedPacket& packet) {
    const ChatLinePush& sender = packet.line;
    Node& head = view.child("Head");
    showPlayerHead(head, sender.vipIcon, sender.power, sender.vipLevel, vipPlatesShown());
    // The id is copied into the handler, which runs long after the reference to the packet's line
    // has gone out of scope.
    head.onTap({&view, [id = sender.roleId] { tapPortrait(id); }});
    view.child<Label>("Text_sender").setText(sender.roleName);
    view.child<Label>("Text_blessing").setText(sender.contentStr);
}

std::string moneyIcon(int mId) {
    // An item without an icon of its own falls back to the gold one.
    return conf().Item->getExt03Icon(mId).value_or("image.GOLD");
}

}  // namespace

void tapPortrait(Id64 roleId) {
    if (roleId == cache().Player->getRoleId()) return G_TipsOfstr(tr("CHAT_TIPS7"));
    proxy().Chat->reqFriendInfo(roleId);
}

// Sending.

void SendRedBagView::init() {
    auto& blessing = child<EditBox>("Edit_blessing");
    // The box takes no more than a blessing may hold, so what is typed is what goes out.
    blessing.setLimit(blessingMax);
    blessing.setText(tr("HSUI_DESC29"));
    onTap("Button_send", [this] { send(); });
}

void SendRedBagView::setMid(int mId, int index) {
    mId_ = mId;
    index_ = index;
    const ItemConf& items = *conf().Item;
    sprite("Image_kind")
        .setImage(assetAt("RED_BAG_ICON", std::clamp(items.getExtTpye(mId).value_or(1), 1, 4)));
    label("Text_shares").setNumber(items.getExt01(mId).value_or(0));
    label("Text_total").setNumber(items.getExt02(mId).value_or(0));
    sprite("Image_money").setImage(moneyIcon(mId));
}

void SendRedBagView::send() {
    std::string blessing = child<EditBox>("Edit_blessing").text();
    // Trimming serves only this test: a blank blessing becomes the default text, while any other
    // goes out with its outer spaces kept. The replacement comes first, so the default passes
    // through the same checks.
    if (trimmed(blessing).empty()) blessing = tr("HSUI_DESC29");
    // Exactly 15 characters pass and 16 bring up the tip. A refused blessing leaves the window
    // open with its text, ready to be changed.
    if (countCharacters(blessing) > blessingMax) return G_TipsOfstr(tr("CHAT_TIPS11", blessingMax));
    if (conf().SensitiveWords->isContentSpecialChar(blessing)) return G_TipsOfstr(tr("CHAT_TIPS13"));
    proxy().Redbag->sendRedBag(mId_, index_, blessing);
}

// A won share.

void ReceiveRedBagView::init() {
    auto& hide = child<CheckBox>("CheckBox_hide");
    // The box says "hide" while the cache says "show", hence the negation.
    hide.setSelected(!cache().Player->getShowRedbag());
    hide.onChange({this, [](bool hidden) {
                       // Ticking stores the current time as text instead of a plain yes, and
                       // unticking stores an empty text. The same mark goes to the cache, for the
                       // running game, and to the preferences, under a key that holds the
                       // account's id, so that accounts on one device keep separate choices.
                       const std::string mark = hidden ? std::to_string(wallClock().now()) : "";
                       cache().Player->setShowRedBag(mark);
                       MyUserDefault::setStringForKey(
                           g_var().debug_accountId + "_" + user_default_keys::REDBAG_SHOW, mark);
                   }});
    onTap("Button_detail", [this] {
        // packet_ is null until setData has run; the window closes in either case.
        if (packet_) mgr().ViewMgr->showView(_viewname::REDBAG_DETAIL, Band::over).setData(packet_);
        closeSelfView();
    });
}

void ReceiveRedBagView::setData(const std::shared_ptr<RedPacket>& packet) {
    // The packet must not be null, as it is read right away.
    packet_ = packet;
    showSender(*this, *packet);
    label("Text_amount").setNumber(packet->moneyZs);
    sprite("Image_money").setImage(moneyIcon(packet->mId));
}

// The grabs so far.

void RedBagDetailView::setData(const std::shared_ptr<RedPacket>& packet) {
    // Kept because the row callback below reads packet_ whenever a row is drawn, after this call
    // has returned.
    packet_ = packet;
    showSender(*this, *packet);
    const ItemConf& items = *conf().Item;
    label("Text_summary")
        .setText(tr("HSUI_DESC28", items.getExt01(packet->mId).value_or(0),
                    items.getExt02(packet->mId).value_or(0)));
    sprite("Image_summary_money").setImage(moneyIcon(packet->mId));
    child<TableView>("List_grabs")
        .show(packet->awards.size(),
              {this, [this](Node& row, size_t i) {
                   const RedPacketGrab& grab = packet_->awards[i];
                   Node& head = row.child("Head");
                   showPlayerHead(head, grab.roleIcon, std::nullopt, 0, false);
                   head.onTap({this, [id = grab.roleId] { tapPortrait(id); }});
                   row.child<Label>("Text_name").setText(grab.roleName);
                   row.child<Label>("Text_amount").setNumber(grab.moneyZs);
                   row.child<Sprite>("Image_money").setImage(moneyIcon(packet_->mId));
                   row.child("Image_best").setVisible(grab.flag == grab_result::largestShare);
               }});
}

void RedBagDetailView::onCloseSelfView() {
    closeSelfView();
    // The ticker's red packet is hidden only if the chat is open at that moment; otherwise it
    // stays as it is.
    if (!mgr().ViewMgr->get(_viewname::CHATTING)) return;
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->setRedBagVisible(false);
}

}  // namespace gb
