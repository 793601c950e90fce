/*
 * Sorts the lines that the server pushes into unread chat entries and hands them on. Each accepted
 * push goes through route, which gives it a kind and the channel of its tab; a red packet is then
 * stored and offered to the ticker, a horn line is shown there, and the entry joins chatData_. The
 * open chat screen copies a channel's entries and then removes them; what stays counts as unread
 * and is capped per channel.
 */
#include "features/chat/chatting_proxy.h"

#include "cache/player.h"
#include "cache/redbag.h"
#include "conf/sensitive_words.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/screen.h"
#include "frame/scene_mgr.h"

namespace gb {

ChattingProxy::ChattingProxy() {
    add(&ChattingProxy::receiveMsg);
    add(&ChattingProxy::sendMessageStateCallback);
    add(&ChattingProxy::reqFriendInfoCallback);
}

void ChattingProxy::init() {
    chatData_.clear();
    index_ = 0;
}

std::vector<ChatEntry> ChattingProxy::getRecoedByType(int channel) const {
    std::vector<ChatEntry> lines;
    for (const ChatEntry& entry : chatData_) {
        if (entry.line.chatType == channel) lines.push_back(entry);
    }
    return lines;
}

void ChattingProxy::romoveRecordByType(int channel, size_t count) {
    // The lambda counts down the method's own `count`, so the removal stops by itself: with 5
    // lines of the channel and a count of 2, the first two go and three stay. A larger count
    // empties the channel.
    std::erase_if(chatData_, [&](const ChatEntry& entry) {
        if (count == 0 || entry.line.chatType != channel) return false;
        --count;
        return true;
    });
    updateCount();
}

void ChattingProxy::updateCount() {
    if (cache().Player) cache().Player->_setChatNumber(static_cast<int>(chatData_.size()));
}

std::optional<ChatEntry> ChattingProxy::route(const ChatLinePush& push) {
    ChatEntry entry{.line = push};
    switch (push.chatType) {
        case chat_type::worldRedPacket:
        case chat_type::guildRedPacket:
            entry.msgType = LineKind::redBag;
            // The tab's channel replaces the push type, because getRecoedByType and the unread cap
            // compare with it. This comes before the packet copies the line, so that the packet
            // carries the same channel.
            entry.line.chatType =
                push.chatType == chat_type::worldRedPacket ? channel::world : channel::guild;
            entry.packet = std::make_shared<RedPacket>(
                RedPacket{.line = entry.line, .hbId = push.ext01, .index = index_++, .isShow = false});
            return entry;
        case chat_type::playerHorn:
        case chat_type::systemHorn:
            entry.msgType = LineKind::horn;
            // Keeps player and system horns apart once chatType says world; the ticker picks its
            // queue by it.
            entry.cType = push.chatType;
            entry.line.chatType = channel::world;
            return entry;
        case chat_type::world:
        case chat_type::guild:
        case chat_type::privately:
            if (conf().SensitiveWords->checkChatWords(push.contentStr)) return std::nullopt;
            return entry;
        default:
            // No tab would ever take it, and it would count as unread for the rest of the login.
            log::debug("A chat line of type {} is dropped", push.chatType);
            return std::nullopt;
    }
}

// The chat entry and the ticker hold the same RedPacket, so a change to its flag or isShow shows
// through both.
void ChattingProxy::storeRedPacket(const std::shared_ptr<RedPacket>& packet) {
    const bool duringBattle = mgr().SceneMgr->checkCurScene() == _scenename::FIGHT;
    cache().Redbag->addData(packet, duringBattle);
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->addRedbagData(packet);
}

void ChattingProxy::receiveMsg(const ChatLinePush& push) {
    if (push.status != status::ok) return;
    std::optional<ChatEntry> entry = route(push);
    if (!entry) return;
    if (entry->packet) storeRedPacket(entry->packet);
    if (entry->msgType == LineKind::horn) {
        if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS))
            ticker->setData({entry->line.roleName, entry->line.contentStr, entry->cType});
    }
    // The entry is moved away here, so the packet and horn steps have to come first.
    chatData_.push_back(std::move(*entry));
    updateCount();
    if (auto* chat = mgr().ViewMgr->get(_viewname::CHATTING); chat && chat->getIsShow()) chat->receiveMsg();
    // Trims after the open chat has taken its lines, so those do not count. The comparison guards
    // the unsigned subtraction, which would wrap below the cap.
    for (int channel = 1; channel <= channel::count; ++channel) {
        const size_t unread =
            std::ranges::count(chatData_, channel, [](const ChatEntry& e) { return e.line.chatType; });
        if (unread > maxItemCount) romoveRecordByType(channel, unread - maxItemCount);
    }
}

void ChattingProxy::sendMessageStateCallback(const ChatSendReply& reply) {
    auto* chat = mgr().ViewMgr->get(_viewname::CHATTING);
    switch (reply.status) {
        case status::ok:
            if (chat) chat->sendMsgSucc();
            return;
        case chat_status::noAddressee: return G_TipsOfstr(tr("CHAT_TIPS1"));
        case chat_status::addresseeOffline: return G_TipsOfstr(tr("CHAT_TIPS2"));
        case chat_status::tooOften: return G_TipsOfstr(tr("CHAT_TIPS3", 5));
        case chat_status::lineTooLong: return G_TipsOfstr(tr("CHAT_TIPS4", 15));
        case chat_status::silenced: return G_TipsOfstr(tr("CHAT_TIPS5"));
        // A refusal, yet the input is emptied as after a success; the other refusals leave the
        // words in the box.
        case chat_status::notEnoughToBroadcast:
            G_TipsOfstr(tr("CHAT_TIPS15"));
            if (chat) chat->sendMsgSucc();
            return;
        case chat_status::bannedWord: return G_TipsOfstr(tr("CHAT_TIPS13"));
        case chat_status::chatClosed: return G_TipsOfstr(tr("CHAT_TIPS20"));
        case chat_status::silencedToday: return G_TipsOfstr(tr("CHAT_TIPS21"));
        case chat_status::noGuild: return G_TipsOfstr(tr("CHAT_TIPS6"));
        default: return;
    }
}

void ChattingProxy::reqFriendInfoCallback(const PlayerCardReply& reply) {
    if (reply.status == status::ok) cardArrived(reply);
}

}  // namespace gb
