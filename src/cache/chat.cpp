/*
 * Turns routed chat entries into rows for the chat screen and keeps them per tab, each list capped
 * by `addChatLine`.
 */
#include "cache/chat.h"

#include "cache/player.h"
#include "cache/registry.h"

namespace gb {

void RedPacket::take(const GrabRedPacketReply& reply) {
    hbId = reply.hbId;
    flag = reply.flag;
    mId = reply.mId;
    moneyZs = reply.moneyZs;
    awards = reply.awards;
}

DisplayLine DisplayLine::of(const ChatEntry& entry) {
    const ChatLinePush& line = entry.line;
    // The row shares the entry's red packet record, so a later `take` shows in rows already
    // stored.
    return {.contentStr = line.contentStr,
            .msgType = entry.msgType,
            .chatType = line.chatType,
            .titleId = line.titleId,
            .packet = entry.packet,
            .userInfo = {.roleId = line.roleId,
                         .roleName = line.roleName,
                         .vipLevel = line.vipLevel,
                         .power = line.power,
                         .roleIcon = line.vipIcon,
                         .toUser = line.toName}};
}

void addChatLine(std::vector<DisplayLine>& list, DisplayLine line) {
    // Leaves 19 lines to make room for the new one. A list of 25 loses its oldest 6.
    if (list.size() >= maxChatLines) list.erase(list.begin(), list.end() - (maxChatLines - 1));
    list.push_back(std::move(line));
}

void ChatCach::init() {
    chatData_ = {};
    // Raised after the lists are emptied, so listeners already find them empty.
    cleared();
    if (cache().Player) cache().Player->_setChatNumber(0);
}

void ChatCach::addData(DisplayLine line, int tab) {
    if (tab < 1 || tab > chatTabs) return;
    addChatLine(chatData_[tab - 1], std::move(line));
}

}  // namespace gb
