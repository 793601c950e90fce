#pragma once

#include <array>
#include <memory>

#include "cache/base_cache.h"
#include "engine/base/callback.h"
#include "message/chat.h"

namespace gb {

/// The channels that routing files every line under, which are also the first three tabs of chat.
namespace channel {
inline constexpr int world = 1;
inline constexpr int guild = 2;
inline constexpr int privately = 3;
inline constexpr int count = 3;
}  // namespace channel

/// The chat's fourth tab: the world with its red packets.
inline constexpr int allTab = 4;
inline constexpr int chatTabs = 4;
/// Lines kept per tab and unread lines kept per channel.
inline constexpr size_t maxChatLines = 20;

enum class LineKind { text, horn, redBag };

/// A red packet as the chat announced it, with what the latest grab told of it. The chat store, the
/// red-packet store and the ticker's button share one record.
struct RedPacket {
    /// The announcement: the sender, the blessing, and the channel in `chatType`.
    ChatLinePush line;
    Id64 hbId;
    /// The order of arrival since the login.
    int index = 0;
    /// It is the one that the ticker's button offers.
    bool isShow = false;

    /// From the latest grab.
    int flag = 0;
    int mId = 0;
    int moneyZs = 0;
    std::vector<RedPacketGrab> awards;

    void take(const GrabRedPacketReply& reply);
};

/// A line of push 818001 after routing; `line.chatType` is its channel.
struct ChatEntry {
    ChatLinePush line;
    LineKind msgType = LineKind::text;
    /// Of a broadcast: 6 a player's, 7 the system's.
    int cType = 0;
    std::shared_ptr<RedPacket> packet;
};

/// Who wrote a line, as the chat screen shows it.
struct ChatUser {
    Id64 roleId;
    std::string roleName;
    int vipLevel = 0;
    int64_t power = 0;
    /// The head code.
    int roleIcon = 0;
    /// The addressee of a private line.
    std::string toUser;
};

/// A row of the chat screen.
struct DisplayLine {
    std::string contentStr;
    LineKind msgType = LineKind::text;
    int chatType = channel::world;
    int titleId = 0;
    /// Red packets only.
    std::shared_ptr<RedPacket> packet;
    ChatUser userInfo;

    static DisplayLine of(const ChatEntry& entry);
};

using ChatTabs = std::array<std::vector<DisplayLine>, chatTabs>;

/// Appends with the 20-line rule: the oldest goes first.
void addChatLine(std::vector<DisplayLine>& list, DisplayLine line);

/// The lines that the chat screen has taken, per tab, until the next login. Its class name is as the
/// server's tooling knows it.
class ChatCach : public BaseCache {
public:
    /// Raised by `init`, so that the chat's unread lines are forgotten with the rest.
    Signal<> cleared;

    void init() override;

    /// By tab, from 1.
    ChatTabs& readData() { return chatData_; }
    void saveData(ChatTabs lists) { chatData_ = std::move(lists); }
    void addData(DisplayLine line, int tab);

private:
    ChatTabs chatData_;
};

}  // namespace gb
