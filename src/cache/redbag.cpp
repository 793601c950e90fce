/*
 * Keeps each channel's packets in order of arrival, up to maxCount, and lists those that come
 * during a battle a second time for the button. Both lists point at the same packets, so a change
 * to one is seen through either.
 */
#include "cache/redbag.h"

#include <algorithm>

#include "engine/base/log.h"

namespace gb {

void RedbagCache::addData(std::shared_ptr<RedPacket> packet, bool duringBattle) {
    const int channel = packet->line.chatType;
    if (channel != channel::world && channel != channel::guild)
        return log::debug("A red packet for channel {} is not kept", channel);
    auto& list = state_.data[channel - 1];
    if (list.size() >= maxCount) {
        // The oldest that the button is not offering, else the newest.
        auto choice = list.end() - 1;
        // With unoffered packets of index 4 and 7 and a newest of 9, the 4 goes. A packet with
        // isShow set is passed over, however old.
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (!(*it)->isShow && (*it)->index < (*choice)->index) choice = it;
        }
        list.erase(choice);
    }
    list.push_back(packet);
    if (duringBattle) addShowData(std::move(packet));
}

std::shared_ptr<RedPacket> RedbagCache::getDataById(Id64 hbId) const {
    for (const auto& list : state_.data) {
        const auto found = std::ranges::find(list, hbId, [](const auto& packet) { return packet->hbId; });
        if (found != list.end()) return *found;
    }
    return nullptr;
}

void RedbagCache::addShowData(std::shared_ptr<RedPacket> packet) {
    if (state_.showData.size() > maxShowNum) state_.showData.erase(state_.showData.begin());
    state_.showData.push_back(std::move(packet));
}

}  // namespace gb
