/*
 * Leads a sweep from the choice of boxes to its result. The first dialog keeps the count between 0
 * and what the diamonds allow, then sends the sweep directly or by way of a confirmation that
 * shows the cost. The reply later fills the award dialog.
 */
#include "features/tower/sweep_dialogs.h"

#include "cache/fortune.h"
#include "conf/tower/tower.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/tower/tower_proxy.h"

namespace gb {

void SweepTipsView::init() {
    for (const int step : {1, 10}) {
        onTap(fmt::format("Button_more_{}", step), [this, step] { raise(step); });
        onTap(fmt::format("Button_fewer_{}", step), [this, step] { setCount(std::max(count_ - step, 0)); });
    }
    // confirm() sends the count whether or not the box is ticked, so a change of the tick starts
    // again from 0.
    child<CheckBox>("CheckBox").onChange({this, [this](bool) { setCount(0); }});
    onTap("Button_sure", [this] { confirm(); });
    onTap("Button_cancel", [this] { onCloseSelfView(); });
}

void SweepTipsView::setData(int limitId, int currPass, int stars) {
    difficulty_ = tower::difficultyOf(limitId);
    times_ = starAwardsSwept(limitId, currPass, stars);
    label("Text_floor").setNumber(getTowerGq(limitId));
    // Comes last, because setting the count computes a price from the difficulty and the number of
    // awards.
    setCount(0);
}

int64_t SweepTipsView::priceOf(int boxes) const {
    // The price for one award is multiplied by the awards on the way: 30 diamonds over 4 awards
    // make 120. It is widened first so that the product is computed in 64 bits.
    return int64_t{towerBoxPrice(difficulty_, boxes)} * times_;
}

int SweepTipsView::getMaxCount() const {
    // Counts up to the first number of boxes the balance cannot pay for, or to the fixed maximum.
    int count = 0;
    while (count < tower::mostBoxes && priceOf(count + 1) <= cache().Fortune->getZs()) ++count;
    return count;
}

// Adds a step without passing the limit: with a limit of 40, a step of 10 takes 3 to 10, 12 to 22
// and 35 to 40.
void SweepTipsView::raise(int step) {
    child<CheckBox>("CheckBox").setSelected(true);
    const int most = getMaxCount();
    if (count_ == most) G_TipsOfstr(most == tower::mostBoxes ? tr("CLIMB_DESC63") : tr("CLIMB_DESC62"));
    // The first big step goes to a round ten.
    setCount(count_ + step >= most ? most : count_ < step ? step : count_ + step);
}

void SweepTipsView::setCount(int count) {
    count_ = count;
    label("Text_count").setNumber(count);
    label("Text_price").setNumber(priceOf(count));
}

void SweepTipsView::confirm() {
    // Copies the count and is tied to mgr() instead of this dialog, which closes below while the
    // confirmation may still have to call it.
    const Callback<> sweep{&mgr(), [boxes = count_] { proxy().tower->sweep(boxes); }};
    if (!child<CheckBox>("CheckBox").selected()) {
        sweep();
    } else if (cache().Fortune->getZs() >= priceOf(count_)) {
        mgr().ViewMgr->showTipsView(_viewname::S_TIPS_VIEW).setData(count_, priceOf(count_), sweep);
    } else {
        G_TipsForNoEnough(money_type::diamonds);
    }
    onCloseSelfView();
}

void STipsView::setData(int times, int64_t money, const Callback<>& sure) {
    label("Text_count").setNumber(times);
    label("Text_price").setNumber(money);
    onTap("Button_sure", [this, sure] {
        sure();
        closeSelfView();
    });
}

void SweeqAwardView::setData(const TowerSweepReply& sweep, int floorReached) {
    label("Text_floor").setNumber(floorReached);
    label("Text_stars").setNumber(sweep.thisStart);
    label("Text_courage").setText(tr("TOWER_COURAGE_WON", sweep.guts));

    // Drops of 2 and 3 of the same item become one entry of 5, and the map orders the entries by
    // item id.
    std::map<int, int64_t> amounts;
    for (const RewardInfo& item : sweep.items) amounts[item.mId] += item.amount;
    RewardRow& rewards = child<RewardRow>("Rewards");
    rewards.removeAllChildren();
    for (const auto& [mId, amount] : amounts) rewards.addReward(mId, amount);
}

}  // namespace gb
