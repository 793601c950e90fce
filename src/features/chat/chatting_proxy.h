#pragma once

#include <deque>

#include "cache/chat.h"
#include "net/base_proxy.h"

namespace gb {

/// Chat lines, broadcasts and red-packet announcements from the server, and the player card request.
/// It keeps the lines that the chat screen has not taken: their number is the chat button's dot.
class ChattingProxy : public BaseProxy {
public:
    /// Unread lines kept per channel.
    static constexpr size_t maxItemCount = maxChatLines;

    ChattingProxy();

    /// A player's card has come, for the friends' install to open.
    Signal<const PlayerCardReply&> cardArrived;
    /// The player has tapped a red packet, for the red packets' install to grab.
    Signal<Id64> grabAsked;

    /// Forgets the unread lines and restarts the count of red packets, as at a new login.
    void init();

    void sendMessage(const ChatSendRequest& fields) { send(fields); }
    /// The reply opens the player card.
    void reqFriendInfo(Id64 roleId) { send(PlayerCardRequest{roleId}); }

    const std::deque<ChatEntry>& getChatData() const { return chatData_; }
    /// The unread lines of a channel, oldest first.
    std::vector<ChatEntry> getRecoedByType(int channel) const;
    /// Forgets the oldest `count` unread lines of a channel.
    void romoveRecordByType(int channel, size_t count);

private:
    void receiveMsg(const ChatLinePush& push);
    void sendMessageStateCallback(const ChatSendReply& reply);
    void reqFriendInfoCallback(const PlayerCardReply& reply);

    /// Fills in what the kind of line implies; nothing for a line that no tab takes.
    std::optional<ChatEntry> route(const ChatLinePush& push);
    void storeRedPacket(const std::shared_ptr<RedPacket>& packet);
    void updateCount();

    std::deque<ChatEntry> chatData_;
    int index_ = 0;
};

}  // namespace gb
