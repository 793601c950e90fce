#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"
#include "message/chat.h"

namespace gb {

/// Another player's card, from which the player befriends or drops them, chats, writes to them or
/// compares lineups.
class FriendInfoView : public BaseView, public CompareReceiver {
public:
    FriendInfoView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const PlayerCardReply& record);
    /// Opens the comparison of the player with the card's, and leaves.
    void comPareCalllBack(const CompareReply& reply) override;
    /// Closes the red-packet screens that the card may have been opened from.
    static void closeRedbagView();

    const PlayerCardReply& record() const { return record_; }

private:
    void init() override;
    void onFriendButton();
    void confirmDelete();
    void privateLetter();
    void privateChat();
    void compare();

    PlayerCardReply record_;
};

namespace _viewname {
inline constexpr ViewName<FriendInfoView> FRIENDINFO{"FRIENDINFO", "friend.FriendInfoView"};
}

}  // namespace gb
