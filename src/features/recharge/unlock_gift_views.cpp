/*
 * Runs a gift page whose one button either leads to recharging or claims the gift. recharge_, set
 * by each HundredGiftReply, decides which of the two a tap does. actId_ names the activity for the
 * claim, so it must be set before a tap: one edition does so in init, the other in send_116151.
 * setData takes in the gift's state and update the result of a claim, and both end in setClaimed
 * once the gift is unlocked.
 */
#include "features/recharge/unlock_gift_views.h"

#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/recharge/recharge_proxies.h"

namespace gb {
namespace {

/// The recharge tier that the recharge page points out.
constexpr int unlockTier = 1000;

}  // namespace

void UnlockGiftScreen::showGift(int actId) {
    const SevenCzRow* row = conf().active->getItemByid_7x(actId);
    auto& frame = child<ItemCell>("Image_97_0");
    // Only the first gift is shown. Without a row, a gift or a positive id, the cell stays as it
    // was.
    if (!row || row->gifts.empty() || row->gifts[0].id <= 0) return;
    frame.setItem(row->gifts[0].id);
}

void UnlockGiftScreen::bindButton() {
    child<Button>("Button_1").setTitle(tr("RECHARGE"));
    // The handler reads recharge_ and actId_ at the tap, so the button can be bound before either
    // has its final value, as Active_100_recharge_1 does in init.
    onTap("Button_1", [this] {
        if (recharge_) return G_GoReCharge(unlockTier);
        proxy().rechargeOffers->send_116152(actId_);
    });
}

void UnlockGiftScreen::setData(const HundredGiftReply& reply) {
    // An activeSign of 0 or less means a recharge is still needed, and then awardSign isn't looked
    // at; from 1 up, awardSign tells claimed from claimable.
    recharge_ = reply.activeSign <= 0;
    auto& button = child<Button>("Button_1");
    if (recharge_) return button.setTitle(tr("RECHARGE"));
    button.setTitle(tr("RES_RES_93"));
    setClaimed(reply.awardSign > 0);
}

// recharge_ is left alone here: a claim's result changes only whether the gift counts as claimed.
void UnlockGiftScreen::update(const HundredGiftClaimReply& reply) {
    showClaimedRewards(reply.items);
    setClaimed(reply.awardSign > 0);
}

void UnlockGiftScreen::setClaimed(bool claimed) {
    setClaimButton(child<Button>("Button_1"), claimed ? ClaimState::claimed : ClaimState::claimable,
                   tr("RES_RES_93"), tr("MAILVIEW_GET_OVER"));
}

void Active_100_recharge::init() {
    actId_ = activity_id::unlockGift;
    label("Text_1_5").setText(tr("RES_RES_83"));
    constexpr std::pair<const char*, const char*> line[] = {{"Text_1", "RES_RES_78"},
                                                            {"Text_1_0", "RES_RES_79"},
                                                            {"Text_1_1", "RES_RES_80"},
                                                            {"Text_1_0_0", "RES_RES_81"},
                                                            {"Text_1_1_0", "RES_RES_82"}};
    for (const auto& [name, key] : line) label(name).setText(tr(key));
    bindButton();
    showGift(actId_);
    proxy().rechargeOffers->send_116151(actId_);
}

void Active_100_recharge_1::init() {
    child("Image_4").setVisible(false);
    bindButton();
    // limitedHub can give null, so the title is touched only when there is a hub.
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("");
}

// Sends nothing itself: it stores the activity and dresses the page for it. It has to run before a
// claim, since init leaves actId_ at 0.
void Active_100_recharge_1::send_116151(int actId) {
    actId_ = actId;
    const bool second = actId == activity_id::limitedUnlockGift2;
    label("Text_1_0_0").setText(tr(second ? "RES_GG_38" : "RES_GG_04"));
    // Both images are set either way, so the page can change from one edition to the other and
    // back.
    child("Image_19").setVisible(second);
    child("Image_100_0").setVisible(second);
    label("Text_1_5").setText(tr("RES_GG_06"));
    constexpr std::pair<const char*, const char*> line[] = {{"Text_1", "RES_GG_01"},
                                                            {"Text_1_0", "RES_GG_02"},
                                                            {"Text_1_1", "RES_GG_03"},
                                                            {"Text_1_1_0", "RES_GG_05"}};
    for (const auto& [name, key] : line) label(name).setText(tr(key));
    bindButton();
    showGift(actId_);
}

void Active_100_recharge_1::setData(const HundredGiftReply& reply) {
    UnlockGiftScreen::setData(reply);
    // The time is optional in this reply; without it, the countdown isn't started or restarted.
    if (reply.todayLeftTime)
        countdown_.start(*this, *reply.todayLeftTime, {.show = showOnHub(G_getLimitTimeStr)});
}

void Active_100_recharge_1::update(const HundredGiftClaimReply& reply) {
    UnlockGiftScreen::update(reply);
    countdown_.start(*this, reply.leftTime, {.show = showOnHub(G_getLimitTimeStr)});
}

}  // namespace gb
