#pragma once

#include "frame/base_view.h"
#include "message/chat.h"

namespace gb {

/// Another player's card, from which the player befriends or drops them, chats, writes to them or
/// compares lineups.
class FriendInfoView : public BaseView {
public:
    void setData(const PlayerCardReply& record);
    /// Closes the red-packet screens that the card may have been opened from.
    static void closeRedbagView();

    const PlayerCardReply& record() const { return record_; }

private:
    void init() override;
    void onFriendButton();
    void confirmDelete();
    void privateLetter();
    void privateChat();

    PlayerCardReply record_;
};

namespace _viewname {
inline constexpr ViewName<FriendInfoView> FRIENDINFO{"FRIENDINFO", "friend.FriendInfoView"};
}

}  // namespace gb
