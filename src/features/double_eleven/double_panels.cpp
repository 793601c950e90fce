/*
 * Fills the rows and panels of the double-eleven tabs and plays their results. The sign-in and
 * wheel panels take a copy of their layout from the page passed to the constructor, fill the slots
 * from the configuration and send their requests through DoubleProxy. The reply comes back to
 * updateinfo, which plays a walk or a spin and shows the rewards when it ends. The recharge row is
 * only a thin wrapper round a list row.
 */
#include "features/double_eleven/double_panels.h"

#include "cache/pack.h"
#include "cache/preferences.h"
#include "conf/activity/double_eleven.h"
#include "engine/base/clock.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/sign_walk.h"
#include "features/common/today_box.h"
#include "features/common/wheel_spin.h"
#include "features/double_eleven/active_11_main_view.h"
#include "features/double_eleven/double_proxy.h"
#include "frame/bone_load_mgr.h"
#include "frame/dialogs/noenought_view.h"

namespace gb {
namespace {

constexpr int walkEffect = 404847;
constexpr int tierGifts = 3;
constexpr int drawItems = 4;
constexpr int tenDraws = 10;

void setDoable(Button& button, bool doable) {
    button.setEnabled(doable);
    button.setBright(doable);
}

}  // namespace

TierState tierState(const IntMap& awardSigns, int tier) {
    const auto found = awardSigns.find(tier);
    if (found == awardSigns.end()) return TierState::locked;
    return found->second == 1 ? TierState::claimable : TierState::claimed;
}

void active_recharge::setData(const DoubleRechargeRow& tier) {
    tier_ = tier.id;
    row_.setName(fmt::format("Tier_{}", tier.id));
    row_.child<Label>("Text_40").setText(tr("DOUBLE_DEC7", tenths(tier.quota)));
    row_.child<Label>("Text_40_0_0").setText(tr("DOUBLE_DEC8"));
    for (int i = 1; i <= tierGifts; ++i) {
        const Reward* gift = entryAt(tier.gifts, i);
        // A tier with fewer than three gifts hides the spare holders.
        row_.child(fmt::format("Gift_{}", i)).setVisible(gift != nullptr);
        if (!gift) continue;
        row_.child<ItemCell>(fmt::format("btn_frame{}", i)).setItem(gift->id, gift->amount);
    }
}

void active_recharge::setBtnStatue(TierState state) {
    row_.child<Label>("Text_40_0_0_0").setText(state == TierState::claimed ? "0" : "1");
    Button& claim = row_.child<Button>("Button_2");
    const ClaimState shown = state == TierState::claimable ? ClaimState::claimable
                             : state == TierState::locked  ? ClaimState::locked
                                                           : ClaimState::claimed;
    const std::string_view caption = state == TierState::claimable ? "DOUBLE_DEC10"
                                     : state == TierState::locked  ? "DOUBLE_DEC9"
                                                                   : "DOUBLE_DEC11";
    // The id is copied and the callback bound to the row node, because this wrapper is a local in
    // rebuildRecharge and is gone before a tap.
    claim.onTap({&row_, [id = tier_] { proxy().Double->send116068(id); }});
    setClaimButton(claim, shown, tr(caption));
}

active_sign::active_sign(Active_11MianView& hub) {
    setName("active_sign");
    Node& panel = adopt(hub.getCloneSign());
    panel.setTouchable(false);
    fillSignSlots(*this, conf().Double->getSignReward());
    child("Button_13").onTap({this, [] { proxy().Double->send116070(); }});
    // The highlight is optional: when the effect doesn't load, updateinfo finds no Walk node and
    // goes straight to the result.
    if (auto effect = mgr().BoneLoad->loadArmature(walkEffect)) {
        Node& highlight = adopt(std::move(effect));
        highlight.setName("Walk");
        highlight.setVisible(false);
        highlight.setZOrder(100);
    }
}

void active_sign::setData(const DoubleSignReply& reply) {
    gotGoods_ = reply.gotGoods;
    awardSign_ = reply.awardSign;
    showState();
}

void active_sign::showState() {
    markSignedSlots(*this, gotGoods_);
    setDoable(child<Button>("Button_13"), awardSign_ != 1);
}

void active_sign::updateinfo(const DoubleSignInReply& reply) {
    if (reply.gotGoods.empty()) return;
    // Read from the old gotGoods_, which is replaced only after the walk, so these are the slots
    // open before this sign-in.
    const std::vector<int> open = openSlots(gotGoods_);
    // The last entry is the prize just won, counted from 0, while slots count from 1: an entry of
    // 4 gives slot 5. The sum is made in 64 bits so it can't overflow, and values out of range end
    // at 0 or signSlots + 1, just outside the slots.
    const int won = int(std::clamp<int64_t>(int64_t{reply.gotGoods.back()} + 1, 0, signSlots + 1));
    const auto walk = signWalk(open, won, reply.gotGoods.size());
    Node* highlight = find("Walk");
    // Holds its own copy of the reply, since the walk outlasts this call.
    const Callback<> done{this, [this, reply] {
                              gotGoods_ = reply.gotGoods;
                              awardSign_ = reply.awardSign;
                              showState();
                              showClaimedRewards(reply.items, {.unlessOpen = true});
                          }};
    if (!highlight) return done();
    playSignWalk(*this, *highlight, walk, done);
}

active_chou::active_chou(Active_11MianView& hub) {
    setName("active_chou");
    Node& panel = adopt(hub.getCloneChou());
    panel.setTouchable(false);
    fillWheelSlots(*this, conf().Double->getChouRewad());
    const std::vector<int>& costs = conf().Double->getChouCost();
    for (int k = 1; k <= drawItems; ++k)
        if (const int* item = entryAt(costs, k)) child<ItemCell>(fmt::format("Icon_{}", k)).setItem(*item);
    child<Label>("Text_1_17_58_89_0").setText(tr("DOUBLE_DEC20"));
    remind_ = !toldToday(user_default_keys::GAME_11CHOU_DAY);
    auto& box = child<CheckBox>("CheckBox_2");
    // Cleared before the handler is attached, so this can't bring up the ten-draw question.
    box.setSelected(false);
    box.onChange({this, [this](bool selected) { askTenDraws(selected); }});
    child("Button_2_0").onTap({this, [this] { drawOnce(); }});
    countDrawItems();
}

bool active_chou::countDrawItems() {
    std::vector<int> costs = conf().Double->getChouCost();
    // Gives countWheelTools exactly four ids: a shorter list is padded with 0, a longer one cut.
    costs.resize(drawItems);
    return countWheelTools(*this, costs);
}

void active_chou::askTenDraws(bool selected) {
    if (!selected || !remind_) return;
    // The gb:: is needed because the member of the same name hides the free function. The callback
    // clears remind_, after which this panel doesn't ask again.
    gb::askTenDraws(*this, tenDraws, user_default_keys::GAME_11CHOU_DAY, [this] { remind_ = false; });
}

// Despite the name, this asks for ten draws when the box is ticked.
void active_chou::drawOnce() {
    if (!countDrawItems()) return G_TipsOfstr(tr("DOUBLE_DEC13"));
    // Turned back before the request, so each spin starts from the same angle.
    child("Image_69").setRotation(0);
    proxy().Double->send116073(child<CheckBox>("CheckBox_2").selected() ? 1 : 0);
}

void active_chou::updateinfo(const DoubleDrawReply& reply) {
    countDrawItems();
    result_ = reply;
    // Turns an index from 0 into a slot from 1: 2 becomes slot 3, and -1 is held at 1.
    const int slot = int(std::clamp<int64_t>(int64_t{reply.gotIndex} + 1, 1, wheelSlots));
    spinWheel(*this, child("Image_69"), slot, {this, [this] {
                                                   if (result_)
                                                       showClaimedRewards(result_->items,
                                                                          {.unlessOpen = true});
                                               }});
}

}  // namespace gb
