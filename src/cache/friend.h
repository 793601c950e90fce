#pragma once

#include <array>

#include "cache/base_cache.h"
#include "message/friend.h"

namespace gb {

/// The tabs of the friends screen, and the lists that their replies fill.
namespace friend_tab {
inline constexpr int friends = 1;
inline constexpr int found = 2;
inline constexpr int gifts = 3;
inline constexpr int count = 3;
}  // namespace friend_tab

using FriendLists = std::array<std::vector<FriendRecord>, friend_tab::count>;

/// The friends screen's last lists, and where the lineup comparison's close button leads.
class FriendCache : public BaseCache {
public:
    /// Keeps `jumped`: the comparison may still be open across a login.
    void init() override {
        data_ = {};
        close_ = false;
    }

    void saveFriendData(FriendLists lists) { data_ = std::move(lists); }
    /// By tab, from 1.
    FriendLists& readFriendData() { return data_; }

    /// The comparison's close button only closes it.
    void setOnlyClose(bool flag) { close_ = flag; }
    bool getOnlyClose() const { return close_; }
    /// The comparison's close button gives the main scene its head bar back, instead of the arena.
    void jumpToAthleticComp(bool flag) { jumped_ = flag; }
    bool getJumpFlag() const { return jumped_; }

private:
    FriendLists data_;
    bool close_ = false;
    bool jumped_ = false;
};

}  // namespace gb
