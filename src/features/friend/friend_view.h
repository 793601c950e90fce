#pragma once

#include <optional>

#include "cache/friend.h"
#include "cache/registry.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// Friends, players to befriend, and the stamina that friends have given.
class FriendView : public BaseView {
public:
    FriendView() : BaseView({.showtype = view_show_type::UI}) {}

    /// A list reply for that tab. The count is the gifts waiting (tab 1) or the claims left (tab 3).
    void setListData(int tab, std::vector<FriendRecord> list, std::optional<int> count);
    void reqGiveMenualSucc(const GiveStaminaReply& reply);
    void getMenualSucc(const ClaimStaminaReply& reply);
    void delFriendSucc(const DeleteFriendReply& reply);
    void setRedPoint(int tab);
    void onCloseSelfView() override;

    int selectedTab() const { return tabs_.getSelectedIndex(); }
    int claimsLeft() const { return claimsLeft_; }

private:
    void init() override;
    void selectTab(int tab);
    void drawRows();
    void fillRow(Node& row, size_t index);
    void fillAction(Button& action, const FriendRecord& record);
    void search();
    void claimAll();
    std::vector<FriendRecord>& shown() { return cache().Friend->readFriendData()[selectedTab() - 1]; }

    PageButton tabs_;
    int claimsLeft_ = 0;
    /// What the claim of all was sent with.
    int capAtClaim_ = 0;
    int staminaAtClaim_ = 0;
};

namespace _viewname {
inline constexpr ViewName<FriendView> FRIEND{"FRIEND", "friend.FriendView"};
}

}  // namespace gb
