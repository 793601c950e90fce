#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "conf/item_record.h"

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

/// How the reward pop-up shows what the player has just received.
struct RewardShowing {
    /// Cards and equipment get their amount after the name and no count badge.
    bool countInName = false;
    /// While a pop-up is open these rewards show nothing. Without it they replace what the open one shows,
    /// and it keeps its caption.
    bool unlessOpen = false;
    /// The close button's caption in place of the one it has.
    std::string closeCaption;
    /// Keeps the draw-again button, after a card draw. Otherwise the close button is the only one.
    bool drawAgain = false;
    /// Closing then asks for the first-recharge offer.
    bool firstCharge = false;
    /// Congratulates in the title.
    bool congratulate = false;
};

/// The reward pop-up. The bag provides it under this path; this is what every screen asks of it.
class RewardPopUp {
public:
    static constexpr std::string_view path = "pack.GetItemView";

    virtual void show(const std::vector<RewardEntry>& rewards, const RewardShowing& how) = 0;

protected:
    ~RewardPopUp() = default;
};

/// Shows rewards after a claim, a purchase or a draw: the one way into the reward pop-up.
void showClaimedRewards(const std::vector<RewardEntry>& rewards, const RewardShowing& how = {});

/// The same for a list of anything that makes a `RewardEntry`.
void showClaimedRewards(const auto& rewards, const RewardShowing& how = {}) {
    showClaimedRewards(std::vector<RewardEntry>(std::begin(rewards), std::end(rewards)), how);
}

}  // namespace gb
