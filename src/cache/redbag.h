#pragma once

#include "cache/chat.h"

namespace gb {

/// The red packets announced since the login, by channel, and those that the ticker's button still
/// has to offer while the city is away.
class RedbagCache : public BaseCache {
public:
    static constexpr size_t maxCount = 30;
    static constexpr size_t maxShowNum = 10;

    void init() override { state_ = {}; }

    /// World, then guild.
    const std::array<std::vector<std::shared_ptr<RedPacket>>, 2>& getData() const { return state_.data; }
    /// Files a packet under its channel. During a battle the button will offer it afterwards.
    void addData(std::shared_ptr<RedPacket> packet, bool duringBattle);
    /// Null when no packet has that id.
    std::shared_ptr<RedPacket> getDataById(Id64 hbId) const;

    void saveShowData(std::vector<std::shared_ptr<RedPacket>> list) { state_.showData = std::move(list); }
    const std::vector<std::shared_ptr<RedPacket>>& getShowData() const { return state_.showData; }
    /// Keeps at most 11, dropping the oldest.
    void addShowData(std::shared_ptr<RedPacket> packet);

private:
    struct State {
        std::array<std::vector<std::shared_ptr<RedPacket>>, 2> data;
        std::vector<std::shared_ptr<RedPacket>> showData;
    };
    State state_;
};

}  // namespace gb
