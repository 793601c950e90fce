/*
 * Offers the first recharge's reward in a pop-up and on a page, and the first-recharge tiers on a
 * tabbed screen. The pop-up and the page both take the reward from the configuration and their
 * state from the player cache: below claimable a tap leads to the recharge page, at claimable it
 * claims. The tabbed screen lives on server replies instead: setData stores the recharged sum and
 * the claimed tiers, select draws one tier from them, and updateInfo takes the new claims.
 */
#include "features/recharge/first_recharge_views.h"

#include "conf/activity/active.h"
#include "conf/activity/item_display.h"
#include "conf/sys.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "features/recharge/recharge_proxies.h"
#include "features/shop/shop_proxy.h"

namespace gb {
namespace {

constexpr int tabCount = 4;
constexpr double tabDelay = 0.05;

std::vector<Reward> firstReward() {
    return conf().Sys->getValue("vip_first_reward").rewards();
}

/// Recharge first, then claim, then nothing more.
std::string_view buttonTitle(int state) {
    // Each state below claimable counts as not recharged yet, and each one above it as claimed.
    if (state < first_recharge::claimable) return "RES_PPP_13";
    return state == first_recharge::claimable ? "MAILVIEW_GET" : "MAILVIEW_GET_OVER";
}

}  // namespace

void ActiveFirstTop::init() {
    onTap("Panel_1", [this] { closeSelfView(); });
    child<Button>("Button_1").setTitle(tr("RES_PPP_13"));
    fillRewardCells(child<RewardRow>("Cells"), firstReward());
    state_ = cache().Player->getFirst40303();
    // A reward already claimed leaves nothing to offer, so the view closes itself while opening,
    // before the tap is bound or another view is touched.
    if (state_ >= first_recharge::claimed) return closeSelfView();
    // Closes the OPEN_FUNC view if there is one, and only once it is settled that this pop-up
    // stays.
    if (BaseView* unlock = mgr().ViewMgr->get(_viewname::OPEN_FUNC.path)) unlock->onCloseSelfView();
    // The button is active even before a recharge, because it then leads to the recharge page. The
    // title tells the two uses apart.
    setClaimButton(child<Button>("Button_1"), ClaimState::claimable, tr(buttonTitle(state_)));
    onTap("Button_1", [this] { use(); });
}

// Closes right after sending, so the claim's result has to be shown elsewhere.
void ActiveFirstTop::use() {
    if (state_ < first_recharge::claimable) {
        G_GoReCharge();
    } else {
        proxy().shop->claimFirstCharge();
    }
    closeSelfView();
}

void ActiveFirstView::init() {
    label("Text_1").setText(tr("RES_PPP_14"));
    label("Text_1_0").setText(tr("RES_PPP_15"));
    label("Text_1_1").setText(tr("RES_PPP_16"));
    const std::vector<Reward> rewards = firstReward();
    for (int panel = 1; panel <= 3; ++panel) {
        // The names repeat the panel's digit: panel 2 uses Text_22, Text_222 and Button_frame2,
        // and the text RES_PPP_18. Taking digit[0] works because the panels have one digit.
        const std::string digit = std::to_string(panel);
        label(fmt::format("Text_{}", std::string(2, digit[0])))
            .setText(tr(fmt::format("RES_PPP_{}", 16 + panel)));
        Label& name = label(fmt::format("Text_{}", std::string(3, digit[0])));
        auto& frame = child<ItemCell>("Button_frame" + digit);
        // The first entry stands in the last panel.
        const size_t entry = size_t(3 - panel);
        // With two rewards, panel 3 shows entry 0, panel 2 shows entry 1, and panel 1 asks for
        // entry 2 and is hidden.
        frame.setVisible(entry < rewards.size());
        name.setText("");
        if (entry >= rewards.size()) continue;
        frame.setItem(rewards[entry].id, rewards[entry].amount);
        name.setText(itemLabel(rewardName(rewards[entry].id), rewards[entry].amount));
    }
    onTap("Button_1", [this] { use(); });
    setData();
}

// Runs on opening and again after a claim. It takes the state from the player cache, so the cache
// must be up to date before the call.
void ActiveFirstView::setData() {
    state_ = cache().Player->getFirst40303();
    auto& button = child<Button>("Button_1");
    setClaimButton(button, state_ <= first_recharge::claimable ? ClaimState::claimable : ClaimState::claimed,
                   tr(buttonTitle(state_)));
}

void ActiveFirstView::use() {
    if (state_ < first_recharge::claimable) return G_GoReCharge();
    // Once claimed, a tap does nothing.
    if (state_ == first_recharge::claimable) proxy().shop->sendGetfirst();
}

void ActiveFirstView::showgetView() {
    const std::vector<Reward> rewards = firstReward();
    if (rewards.empty()) return;
    // Its OK goes on to the tiers that further recharges open.
    showClaimedRewards(rewards, {.countInName = true, .unlessOpen = true, .firstCharge = true});
}

void FristRechargeUi::init() {
    onTap("Button_8_4_1", [] { G_mainView(); });
    for (int tab = 1; tab <= tabCount; ++tab)
        onTap(fmt::format("Button_8_{}", tab), [this, tab] { select(tab); });
    // Both pictures stay hidden until select has given them an image.
    child("Image_1").setVisible(false);
    child("Image_3").setVisible(false);
    child<Button>("Button_8_4_0").setTitle(tr("MAILVIEW_GET"));
    onTap("Button_8_4_0", [this] { claimTier(); });
    G_setMaintopinit();
}

void FristRechargeUi::setData(const FirstChargeOfferReply& reply) {
    czZs_ = reply.czZs;
    signMap_ = reply.signMap;
    std::vector<const FirstChargeTierRow*> tiers = conf().active->getAllFirstAward();
    std::ranges::sort(tiers, {}, &FirstChargeTierRow::id);
    // Opens the lowest tier not claimed yet, which is why the rows are sorted first: with 1 and 2
    // claimed it opens 3. With all claimed it opens tab 1.
    const auto open =
        std::ranges::find_if(tiers, [this](const FirstChargeTierRow* row) { return !isClaimed(row->id); });
    const int tab = open == tiers.end() ? 1 : (*open)->id;
    after(tabDelay, [this, tab] { select(tab); });
}

// Finds the row whose id equals the selected tab. No such row gives null, which select and
// claimTier both check.
const FirstChargeTierRow* FristRechargeUi::tier() const {
    for (const FirstChargeTierRow* row : conf().active->getAllFirstAward())
        if (row->id == tab_) return row;
    return nullptr;
}

void FristRechargeUi::select(int tab) {
    tab_ = tab;
    for (int other = 1; other <= tabCount; ++other)
        child<Button>(fmt::format("Button_8_{}", other)).setHighlighted(other == tab);
    const FirstChargeTierRow* row = tier();
    auto& gifts = child<RewardRow>("Gifts");
    // Emptied before the check for a row, so that the gifts of the tab before don't stay under a
    // tab without a tier.
    gifts.removeAllChildren();
    if (!row) return;
    auto& backdrop = child<Sprite>("Image_1");
    backdrop.setImage(fmt::format("res/views/ui_res/common/{}.png", row->icon));
    backdrop.setVisible(true);
    auto& title = child<Sprite>("Image_3");
    // A title picture is picked for ids 1 to 4; another id falls back to picture 1.
    title.setImage(fmt::format("image.CZ.{}", row->id >= 1 && row->id <= tabCount ? row->id : 1));
    title.setVisible(true);
    auto& button = child<Button>("Button_8_4_0");
    if (isClaimed(row->id)) {
        setClaimButton(button, ClaimState::claimed, tr("MAILVIEW_GET"), tr("MAILVIEW_GET_OVER"));
    } else {
        // Below the quota the button stays active with another title, since claimTier then leads
        // to the recharge page. With a quota of 100, a sum of 99 gets VIP_DEC_04 and 100 gets
        // MAILVIEW_GET.
        setClaimButton(button, ClaimState::claimable, tr(czZs_ < row->quota ? "VIP_DEC_04" : "MAILVIEW_GET"));
    }
    for (const Reward& gift : row->gifts) {
        // The amount as the money texts write it: 金币x20万.
        ItemCell& cell = gifts.addReward(gift.id, gift.amount);
        cell.setCaption(fmt::format("{}x{}", cell.itemName(), G_transFormMoney_w(gift.amount)));
    }
}

void FristRechargeUi::claimTier() {
    const FirstChargeTierRow* row = tier();
    // Checks the claim before the quota, so a tap on a claimed tier neither sends a request nor
    // leaves the page.
    if (!row || isClaimed(row->id)) return;
    if (czZs_ < row->quota) return G_GoReCharge();
    proxy().rechargeOffers->claimFirstChargeTier(row->id);
}

void FristRechargeUi::updateInfo(const FirstChargeClaimReply& reply) {
    // Replaces the whole map, so the reply must list the earlier claims too. Later calls of select
    // draw their buttons from it.
    signMap_ = reply.signMap;
    setClaimButton(child<Button>("Button_8_4_0"), ClaimState::claimed, tr("MAILVIEW_GET"),
                   tr("MAILVIEW_GET_OVER"));
    showClaimedRewards(reply.items);
}

}  // namespace gb
