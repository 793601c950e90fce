#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// The six partner slots, and how many bonds of each battle card are lit.
class CardFriend : public BaseView {
public:
    CardFriend() : BaseView({.showtype = view_show_type::UI}) {}

    void setData();
    /// After a partner request for the card at that index. If it has become a partner, tells what it lights.
    void updateInfo(int packIndex);

private:
    void init() override;
    void showBattleCards();
    void showPartner(int slot, bool hints);
    void slotTapped(int slot);
    void announceBonds(int mId);
};

/// Picks the partner for one slot, those that light the most bonds first.
class CardFriendList : public BaseView {
public:
    CardFriendList() : BaseView({.showtype = view_show_type::TOP}) {}

    void setPos(int slot) { slot_ = slot; }

private:
    struct Candidate {
        ItemPtr card;
        int bonds = 0;
    };

    void init() override;
    void fillRow(Node& row, const Candidate& candidate);
    void send_shang(const ItemRecord& card);

    int slot_ = 1;
    std::vector<Candidate> candidates_;
};

namespace _viewname {
inline constexpr ViewName<CardFriend> CRADFRIEND{"CRADFRIEND", "formation.CardFriend"};
inline constexpr ViewName<CardFriendList> CRADFRIEND_LIAS{"CRADFRIEND_LIAS", "formation.CardFriendList"};
}  // namespace _viewname

}  // namespace gb
