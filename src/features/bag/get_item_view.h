#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

struct ItemInfo;
struct Reward;
struct RewardInfo;

/// One thing that the player has received.
struct RewardEntry {
    enum class Doubling { none, badge, doubleCard };

    RewardEntry(int mId, int64_t amount, PropertyMap propertys = {})
        : mId(mId), amount(amount), propertys(std::move(propertys)) {}
    RewardEntry(const Reward& reward);
    RewardEntry(const RewardInfo& reward);
    RewardEntry(const ItemInfo& item);
    RewardEntry(const ItemRecord& item) : RewardEntry(item.mId, item.amount, item.propertys) {}

    int mId;
    int64_t amount;
    PropertyMap propertys;

    /// An effect to play over it, and its clip.
    int _effid = 0;
    int _effidx = 0;
    /// The lucky star's double card is no item.
    Doubling isDoubleFlag = Doubling::none;
    /// Above 0 for a critical gain.
    int bj = 0;
    /// A gene's refund names the stage and the step that it asked for.
    bool isGene = false;
    int jinjie = 0;
    int jinhua = 0;
};

/// Shows what the player has just received, twelve things at most. It changes nothing.
class GetItemView : public BaseView {
public:
    GetItemView() : BaseView({.layer = view_show_type::TOP}) {}

    /// With `countInName`, cards and equipment get their amount after the name and no count badge.
    void setData(const std::vector<RewardEntry>& rewards, bool countInName = false);
    /// The draw-again button, which shows until it is hidden.
    void setButtonVisible(bool show);
    void setSureBtnTile(std::string_view caption);
    /// Confirming then asks for the first-recharge offer.
    void setFirstCharge(bool firstCharge) { firstCharge_ = firstCharge; }
    /// Congratulates in the title.
    void setTitleFont();

private:
    void init() override;
    void confirm();
    void drawAgain();

    bool firstCharge_ = false;
};

namespace _viewname {
inline constexpr ViewName<GetItemView> PACKGETITEM{"PACKGETITEM", "pack.GetItemView"};
}

/// The usual pop-up, with its one button. One that is open gets the new rewards in place of its own.
GetItemView& showRewardEntries(const std::vector<RewardEntry>& rewards, bool countInName);

/// The same for a list of anything that makes a `RewardEntry`.
GetItemView& showRewards(const auto& rewards, bool countInName = false) {
    return showRewardEntries({std::begin(rewards), std::end(rewards)}, countInName);
}

}  // namespace gb
