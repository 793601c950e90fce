/*
 * Draws the chat tabs and the face picker, and checks what the player writes before it is sent.
 * Opening a tab rebuilds its list from the stored lines and then takes the unread ones from the
 * chat proxy, filing each in the store; lines that arrive while the screen is open take the same
 * path through receiveMsg. Rows added close together share one timer, which scrolls the list and
 * later trims it. Written text passes refusal, then goes to the proxy or is only echoed, and the
 * input is emptied once the reply allows it.
 */
#include "features/chat/chatting_view.h"

#include "cache/player.h"
#include "conf/head_code.h"
#include "conf/profile/honours.h"
#include "conf/sensitive_words.h"
#include "features/chat/chatting_proxy.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/message_item.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

constexpr float bubbleMaxWidth = 200;
constexpr float bubbleMinWidth = 100;
constexpr float bubbleMinHeight = 60;
// Added to the measured text on both axes: a text of 100 by 60 gets a bubble of 170 by 100.
constexpr Size bubblePadding{70, 40};
constexpr float headRoom = 20;
constexpr float bubbleRoom = 50;
/// The words on the cream bubbles are written in the outline's ink.
constexpr Color bubbleInk{0x1b, 0x14, 0x33};
/// How far from its end a dragged list may be and still follow new lines.
constexpr float followDistance = 100;

// allTab has no channel of its own: its unread lines are those of the world channel, so both tabs
// draw on the same entries.
int channelOf(int tab) {
    return tab == allTab ? channel::world : tab;
}

bool isOwnName(const DisplayLine& line) {
    return line.userInfo.roleName == cache().Player->getName();
}

bool isOwnId(const DisplayLine& line) {
    return line.userInfo.roleId == cache().Player->getRoleId();
}

/// What a red-packet row says under the blessing: what a tap would do, or what the latest grab found.
std::string redBagCaption(const RedPacket* packet) {
    switch (packet ? packet->flag : 0) {
        case grab_result::won:
        case grab_result::alreadyGrabbed: return tr("CHAT_RED_PACKET_TAKEN");
        case grab_result::noneLeft: return tr("CHAT_RED_PACKET_EMPTY");
        case grab_result::expired: return tr("CHAT_RED_PACKET_EXPIRED");
        default: return tr("CHAT_RED_PACKET");
    }
}

void setRedBagButton(bool allowed) {
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->setRedBagVisible(allowed);
}

}  // namespace

// Clears the grid first, so that a second call does not double the faces. Face 7 becomes "Face_07"
// with the image FACIALICONPATH plus "07". The tap handler copies `picked`, since the reference
// need not outlive this call.
void fillFaceGrid(Node& grid, const Owner& owner, const std::function<void(int face)>& picked) {
    grid.removeAllChildren();
    for (int face = 1; face <= faceCount; ++face) {
        auto& button = grid.add<Button>();
        button.setName(fmt::format("Face_{:02}", face));
        button.setSize({56, 56});
        button.setFaces({.normal = fmt::format("{}{:02}", FACIALICONPATH, face)});
        button.onTap({&owner, [picked, face] { picked(face); }});
    }
}

void FacialsView::init() {
    fillFaceGrid(child("Grid_faces"), *this, [this](int face) {
        const std::string code = fmt::format("{:02}", face);
        // The callback is copied to a local before the view closes, because the members may be
        // gone afterwards; from there on the lambda touches locals alone.
        const Callback<std::string_view> delegate = delegate_;
        closeSelfView();
        delegate(code);
    });
    const auto dismiss = [this] {
        const Callback<> dismissed = dismissed_;
        closeSelfView();
        dismissed();
    };
    child("Panel_shade").onTap({this, dismiss});
}

void ChattingView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        openTab(tab);
        return true;
    });
    for (int tab = 1; tab <= chatTabs; ++tab) {
        listOf(tab).onScroll({this, [this, tab](ScrollView::Event) {
                                  ListView& list = listOf(tab);
                                  // With a maximum offset of 900, an offset of 850 leaves 50 and
                                  // the list keeps following; 700 leaves 200, and it stays where
                                  // the player is reading.
                                  autoScroll_ = list.maxOffset() - list.offset() < followDistance;
                              }});
    }
    auto& addressee = child<EditBox>("Edit_to");
    addressee.setLimit(addresseeMax);
    onTap("Button_send", [this] { send(); });
    onTap("Button_face", [this] { toggleFaces(); });
    // Comes last, because opening a tab relies on the tab callback and the lists set up above.
    EnterChattingView();
}

void ChattingView::onEnter() {
    BaseView::onEnter();
    setRedBagButton(false);
}

void ChattingView::onExit() {
    setRedBagButton(true);
    BaseView::onExit();
}

ListView& ChattingView::listOf(int tab) const {
    return child<ListView>(tab == channel::privately ? "List_private" : "List_chat");
}

void ChattingView::EnterChattingView() {
    isShow_ = true;
    // When tab 1 is already selected, openTab is called directly to rebuild the list; otherwise
    // the tab bar is told to select it.
    tabs_.getSelectedIndex() == 1 ? openTab(1) : tabs_.initClick(1);
}

void ChattingView::setSelfChatPlayerInfo(std::string_view name) {
    isShow_ = true;
    autoScroll_ = true;
    child<EditBox>("Edit_to").setText(name);
    // On the private tab already, the rows stay and just the addressee changes.
    if (tabs_.getSelectedIndex() != channel::privately) tabs_.initClick(channel::privately);
}

void ChattingView::setBigWorld() {
    // onCloseSelfView reads this flag: over the map it closes the chat without calling G_mainView.
    bigwolrd_ = true;
    // Over the world map the chat hides the tab bar as the map does.
    Presentation overMap = presentation();
    overMap.ShowBottom = true;
    setPresentation(std::move(overMap));
}

void ChattingView::openTab(int tab) {
    autoScroll_ = true;
    if (std::exchange(isFacialPanelShow_, false)) mgr().ViewMgr->closeView(_viewname::FACIALS);
    // Has to run while selectedIdx_ still names the old tab, whose rows it removes. The captions
    // belong to those rows, and a waiting scroll would otherwise act on the new tab's list.
    listOf(selectedIdx_).clear();
    packetCaptions_.clear();
    pending_.cancel();
    selectedIdx_ = tab;
    child("List_private").setVisible(tab == channel::privately);
    child("List_chat").setVisible(tab != channel::privately);
    // Tabs count from 1, the store's lists from 0. Lines already read are drawn first, so that
    // receiveMsg can append the unread ones below them.
    for (const DisplayLine& line : cache().Chat->readData()[tab - 1]) addRow(line);
    showAddressee(tab == channel::privately);
    receiveMsg();
}

void ChattingView::showAddressee(bool shown) {
    // The tab is checked here, so callers may ask for the panel on any tab when the face picker
    // goes away.
    child("Panel_to").setVisible(shown && selectedIdx_ == channel::privately);
}

void ChattingView::receiveMsg() {
    ChattingProxy& chat = *proxy().Chat;
    const int taken = channelOf(selectedIdx_);
    // The lines are copied out before the proxy forgets them, and the badges are counted after
    // that.
    const std::vector<ChatEntry> lines = chat.getRecoedByType(taken);
    chat.romoveRecordByType(taken, ChattingProxy::maxItemCount);
    showBadges(taken);
    for (const ChatEntry& entry : lines) {
        const DisplayLine line = DisplayLine::of(entry);
        fileLine(line, selectedIdx_);
        // On the world tab a red packet is filed but gets no row; it appears when allTab is
        // opened.
        if (line.msgType != LineKind::redBag || selectedIdx_ != channel::world) addRow(line);
    }
}

void ChattingView::fileLine(const DisplayLine& line, int tab) {
    // World and allTab share one channel, whose unread entry is gone once taken, so a world text
    // is filed under both. A red packet goes to allTab alone, while guild and private lines, guild
    // packets included, stay in their own list.
    ChatCach& store = *cache().Chat;
    if (tab == channel::guild || tab == channel::privately) return store.addData(line, tab);
    if (line.msgType != LineKind::redBag) store.addData(line, channel::world);
    store.addData(line, allTab);
}

void ChattingView::showBadges(int takenChannel) {
    for (int tab = 1; tab <= channel::count; ++tab) {
        // The loop runs over channels: with allTab open, the taken channel is the world, and the
        // world button shows 0.
        const size_t unread = tab == takenChannel ? 0 : proxy().Chat->getRecoedByType(tab).size();
        GUIButton(*tabs_.getButton(tab)).setNumber(static_cast<int64_t>(unread));
    }
}

void ChattingView::addRow(const DisplayLine& line) {
    line.msgType == LineKind::redBag ? addRedBagRow(line) : addChatRow(line);
    scheduleScroll();
}

void ChattingView::fillHead(Node& row, const DisplayLine& line, bool own, int vipLevel) {
    const ChatUser& user = line.userInfo;
    Node& head = row.child("Head");
    showPlayerHead(head, user.roleIcon, user.power, vipLevel, chatVipShown(vipLevel));
    row.child<Label>("Text_name").setText(user.roleName);
    // The id is copied into the handler, since the line need not live as long as the row.
    head.onTap({this, [own, id = user.roleId] {
                    if (own) return G_TipsOfstr(tr("CHAT_TIPS7"));
                    proxy().Chat->reqFriendInfo(id);
                }});
    auto& title = row.child<Sprite>("Image_title");
    auto& to = row.child<Label>("Text_to");
    // The player's own private lines name the addressee, and then carry no title even if titleId
    // is set.
    const bool addressed = own && selectedIdx_ == channel::privately;
    to.setVisible(addressed);
    if (addressed) to.setText(tr("FRIEND_TEXT8") + user.toUser + tr("FRIEND_TEXT6"));
    const std::string icon = line.titleId != 0 && !addressed ? conf().Title->getIcon(line.titleId) : "";
    title.setVisible(!icon.empty());
    if (!icon.empty()) title.setImage(icon);
}

void ChattingView::addChatRow(const DisplayLine& line) {
    const bool own = isOwnName(line);
    Node& row = listOf(selectedIdx_).content().adopt(layout().make(own ? "LineOwn" : "LineOther"));
    fillHead(row, line, own, line.userInfo.vipLevel);
    Node& bubble = row.child("Bubble");
    MessageItem& text = bubble.add<MessageItem>();
    text.setName("Message");
    std::vector<MessageSegment> segments = MessageItem::encodeStr2Table(line.contentStr);
    // Overwrites whatever colours the parsing gave, so that no line can choose its own.
    for (MessageSegment& segment : segments) segment.color = bubbleInk;
    text.init(segments, bubbleMaxWidth, bubbleMinWidth, bubbleMinHeight);
    const Size bubbleSize{text.size().width + bubblePadding.width, text.size().height + bubblePadding.height};
    bubble.setSize(bubbleSize);
    text.setAnchor({0.5f, 0.5f});
    text.setPosition({bubbleSize.width / 2, bubbleSize.height / 2});
    row.settle();
    const float headHeight = row.child("Panel_head").size().height;
    // With a head 90 high, a bubble of 100 does not exceed 110 and the row is 110 high; a bubble
    // of 140 does, and the row becomes 190.
    row.setHeight(bubbleSize.height > headHeight + headRoom ? bubbleSize.height + bubbleRoom
                                                            : headHeight + headRoom);
}

void ChattingView::addRedBagRow(const DisplayLine& line) {
    const bool own = isOwnId(line);
    Node& row = listOf(selectedIdx_).content().adopt(layout().make(own ? "RedBagOwn" : "RedBagOther"));
    // A red packet's VIP plate comes from the sender's head code, not from the line's VIP level.
    fillHead(row, line, own, G_Split_Back(line.userInfo.roleIcon).vip);
    row.child<Label>("Text_blessing").setText(line.contentStr);
    auto& caption = row.child<Label>("Text_state");
    caption.setText(redBagCaption(line.packet.get()));
    // The label is held weakly, because its row may be trimmed or cleared while the packet lives
    // on.
    if (line.packet) packetCaptions_.emplace_back(caption, line.packet);
    row.child("Button_packet").onTap({this, [packet = line.packet] {
                                          if (packet) proxy().Chat->grabAsked(packet->hbId);
                                      }});
    row.settle();
    row.setHeight(row.child("Panel_head").size().height + headRoom);
}

void ChattingView::showRedBagStates() {
    // Captions whose rows are gone are dropped first, so the loop below can dereference the rest.
    std::erase_if(packetCaptions_, [](const auto& shown) { return !shown.first; });
    for (const auto& [caption, packet] : packetCaptions_) caption->setText(redBagCaption(packet.get()));
}

void ChattingView::scheduleScroll() {
    constexpr double settleTime = 0.1;
    constexpr double scrollTime = 0.5;
    constexpr double trimTime = 1;
    // Both stages share one timer, so a new row within 0.1 seconds restarts the wait and a batch
    // of rows scrolls once. The trim starts 1 second after the scroll, which lasts 0.5, so the top
    // row does not vanish while the list moves.
    pending_.cancel();
    pending_ = after(settleTime, [this] {
        ListView& list = listOf(selectedIdx_);
        // Read when the timer fires, so a drag made during the wait still counts.
        if (autoScroll_) list.scrollTo(list.maxOffset(), scrollTime);
        pending_ = after(trimTime, [this] {
            Node& rows = listOf(selectedIdx_).content();
            if (rows.children().size() > maxItemNum) rows.children().front()->removeFromParent();
        });
    });
}

void ChattingView::sendMsgSucc() {
    child<EditBox>("Edit_message").setText("");
}

void ChattingView::delFriendSucc(const DeleteFriendReply& reply) {
    // The name for the tip is looked up by role id among the tab's stored lines. The first match
    // ends the search, so one tip appears; without a match nothing is said.
    for (const DisplayLine& line : cache().Chat->readData()[selectedIdx_ - 1]) {
        if (line.userInfo.roleId == reply.roleId)
            return G_TipsOfstr(tr("FRIEND_TIPS1", line.userInfo.roleName));
    }
}

std::optional<std::string> ChattingView::refusal(const std::string& text) const {
    // The first reason found is the one shown, and an empty result lets the line go. Tab
    // conditions come before the text, so a player without a guild hears of that even with an
    // empty input. The limits themselves are allowed: 25 characters pass and 26 do not.
    const PlayerCache& player = *cache().Player;
    const std::string addressee = child<EditBox>("Edit_to").text();
    const bool world = selectedIdx_ == channel::world || selectedIdx_ == allTab;
    if (world && player.getLevel() < res::kai::chat_world) return tr("FRIEND_TIPS15", res::kai::chat_world);
    if (selectedIdx_ == channel::guild && !player.getGuildId()) return tr("CHAT_TIPS8");
    if (selectedIdx_ == channel::privately) {
        if (countCharacters(addressee) > addresseeMax) return tr("CHAT_TIPS9");
        if (trimmed(addressee).empty()) return tr("CHAT_TIPS1");
    }
    if (text.empty()) return tr("CHAT_TIPS10");
    if (countCharacters(text) > textCountMax) return tr("CHAT_TIPS11", textCountMax);
    if (countFaces(text) > facialCountMax) return tr("CHAT_TIPS14", facialCountMax);
    if (conf().SensitiveWords->isContentSpecialChar(text)) return tr("CHAT_TIPS13");
    return std::nullopt;
}

void ChattingView::send() {
    if (std::exchange(isFacialPanelShow_, false)) {
        mgr().ViewMgr->closeView(_viewname::FACIALS);
        showAddressee(true);
    }
    const std::string text = child<EditBox>("Edit_message").text();
    if (const auto refused = refusal(text)) return G_TipsOfstr(*refused);
    // Advertising is shown to its writer alone, who sees nothing amiss.
    if (conf().SensitiveWords->checkChatWords(text)) return echo(text);
    // The guild id or the addressee is filled in for its own tab; on the world tabs both keep
    // their defaults. The input is not emptied here but in sendMsgSucc, so a refused line can be
    // changed.
    ChatSendRequest fields{.contentStr = text};
    if (selectedIdx_ == channel::guild) fields.guildId = cache().Player->getGuildId();
    if (selectedIdx_ == channel::privately) fields.roleName = trimmed(child<EditBox>("Edit_to").text());
    proxy().Chat->sendMessage(fields);
}

void ChattingView::echo(const std::string& text) {
    const PlayerCache& player = *cache().Player;
    // Built with the player's own name and id, so addChatRow draws it as an own line. It is filed
    // like a received one and is still there when the tab is reopened.
    const DisplayLine line{.contentStr = text,
                           .msgType = LineKind::text,
                           .chatType = channelOf(selectedIdx_),
                           .titleId = player.getRoleTitle(),
                           .userInfo = {.roleId = player.getRoleId(),
                                        .roleName = player.getName(),
                                        .vipLevel = player.getVip(),
                                        .power = player.getPower(),
                                        .roleIcon = player.getHead(),
                                        .toUser = child<EditBox>("Edit_to").text()}};
    fileLine(line, selectedIdx_);
    addRow(line);
    sendMsgSucc();
}

void ChattingView::toggleFaces() {
    // The exchange flips the flag and gives its old value: true means that the picker was open and
    // is now to close.
    if (std::exchange(isFacialPanelShow_, !isFacialPanelShow_)) {
        mgr().ViewMgr->closeView(_viewname::FACIALS);
        return showAddressee(true);
    }
    showAddressee(false);
    // The picker has already closed itself when it calls this, so just the flag and the addressee
    // panel need restoring.
    const auto dismissed = [this] {
        isFacialPanelShow_ = false;
        showAddressee(true);
    };
    FacialsView& faces = mgr().ViewMgr->showView(_viewname::FACIALS);
    faces.setDelegate({this, [this](std::string_view code) { facialSelected(code); }}, {this, dismissed});
}

void ChattingView::facialSelected(std::string_view code) {
    isFacialPanelShow_ = false;
    showAddressee(true);
    auto& input = child<EditBox>("Edit_message");
    // Tests for the limit itself, because this pick would add one more: with 3 faces written, the
    // fourth is refused. Code "07" is appended as "[07]".
    if (countFaces(input.text()) >= facialCountMax) return G_TipsOfstr(tr("CHAT_TIPS14", facialCountMax));
    input.setText(input.text() + "[" + std::string(code) + "]");
}

void ChattingView::onCloseSelfView() {
    if (bigwolrd_) {
        mgr().ViewMgr->closeView(_viewname::FACIALS);
        return closeSelfView();
    }
    // From here on the proxy no longer calls receiveMsg on this view, and new lines stay unread.
    isShow_ = false;
    mgr().ViewMgr->closeView(_viewname::FACIALS);
    closeSelfView();
    G_mainView();
}

}  // namespace gb
