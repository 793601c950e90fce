/*
 * Runs the cumulative, single and daily recharge screens of the main hub. Each asks its own proxy
 * for the state on opening and draws the reply in setGiftInfo, which also starts the countdown.
 * When that ends the screen asks again, and the new reply starts the next round. Claims from all
 * three go through the CrazyFeedBack proxy, told apart by tier_kind, and come back through
 * getAwardSucc.
 */
#include "features/recharge/recharge_tier_views.h"

#include "engine/base/clock.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "features/recharge/recharge_proxies.h"

namespace gb {
namespace {

namespace daily_state {
// Here 0 means claimable, while in the daily single recharge 1 does, so the two sets of constants
// can't be shared.
constexpr int claimable = 0;
constexpr int claimed = 1;
}  // namespace daily_state

// Both editions claim through the same proxy; the tier_kind they send brings the answer back to
// the right screen.
const TierEdition cumulative{
    .rule = TierRule::cumulative,
    .thresholdText = "HSUI_DESC3",
    .rowLabel = "ACTIVE_TEXT3",
    .claim = [](int id) { proxy().CrazyFeedBack->reqGetAward(tier_kind::cumulative, id); }};
const TierEdition single{
    .rule = TierRule::single, .thresholdText = "HSUI_DESC8", .rowLabel = "ACTIVE_TEXT3", .claim = [](int id) {
        proxy().CrazyFeedBack->reqGetAward(tier_kind::single, id);
    }};

}  // namespace

/// An activity that runs longer than this has no end that a player waits for.
constexpr int64_t lasting = 366 * secondsADay;

void MainTierScreen::startCountdown(std::string_view name, int64_t seconds) {
    // An activity that runs for years says that it lasts, without counting.
    if (Node* lead = find("Text_timeLead")) lead->setVisible(seconds <= lasting);
    if (seconds > lasting) {
        // An earlier reply may have started a countdown, whose next tick would write over the
        // lasting text.
        countdown_.cancel();
        label(name).setText(tr("ACTIVE_TIME_LASTING"));
        return;
    }
    countdown_.start(
        *this, seconds,
        {.show = showOn(label(name), G_getTimeStr), .ended = [this] { ask(); }, .atZero = AtZero::askAgain});
}

ChargeCountView::ChargeCountView() : MainTierScreen(cumulative) {}

void ChargeCountView::init() {
    label("Text_6").setText(tr("ACTIVE_TEXT1"));
    label("Text_5").setText(tr("ACTIVE_TEXT2"));
    // Blank until the reply brings the sum, so that the layout's own text doesn't show.
    label("Text_19").setText("");
    ask();
}

void ChargeCountView::ask() {
    proxy().ChargeCount->reqGiftInfo();
}

void ChargeCountView::setGiftInfo(const ChargeCountInfoReply& reply) {
    showLines(tierLines(copyTiers(conf().ChargeCount->getData()), TierRule::cumulative, reply.awards));
    startCountdown("Text_7", reply.lastTime);
    // The sum arrives in tenths of the unit shown: 300 reads as 30.
    label("Text_19").setText(tr("HSUI_DESC7", reply.sumMoney / 10));
}

CrazyFeedBackView::CrazyFeedBackView() : MainTierScreen(single) {}

void CrazyFeedBackView::init() {
    label("Text_5_6").setText(tr("ACTIVE_TEXT5"));
    label("Text_6_8").setText(tr("ACTIVE_TEXT1"));
    ask();
}

void CrazyFeedBackView::ask() {
    proxy().CrazyFeedBack->reqGiftInfo();
}

void CrazyFeedBackView::setGiftInfo(const CrazyFeedBackInfoReply& reply) {
    // The single rule also needs canAwards, which the cumulative list does without.
    showLines(tierLines(copyTiers(conf().CrazyFeedBack->getData()), TierRule::single, reply.awards,
                        reply.canAwards));
    startCountdown("Text_7_11", reply.lastTime);
}

void ChargePerDayView::init() {
    label("Text_5_14").setText(tr("ACTIVE_TEXT4"));
    label("Text_6_16").setText(tr("ACTIVE_TEXT45"));
    // Hidden until setGiftInfo knows whether the gift can be claimed.
    child("Button_get").setVisible(false);
    onTap("Button_get", [] { proxy().CrazyFeedBack->reqGetAward(tier_kind::daily, 1); });
    proxy().ChargrPerDay->reqDateInfo();
}

void ChargePerDayView::setGiftInfo(const ChargePerDayInfoReply& reply) {
    child("Button_get").setVisible(true);
    setClaim(reply.isGet);
    // The gift's panel has room for two rows of four on the screen: the items of a longer list would stand
    // below its edge.
    constexpr size_t room = 8;
    const std::span<const RewardInfo> items = reply.items;
    // span::first must not ask for more than there is, hence the min: 11 items show 8, and 3 show
    // 3. The span only views the reply's items, so it must not outlive this call.
    fillRewardCells(child<RewardRow>("Panel_item"), items.first(std::min(items.size(), room)));
    countdown_.start(*this, reply.lastTime,
                     {.show = showOn(label("Text_7_18"), G_getTimeStr),
                      .ended = [] { proxy().ChargrPerDay->reqDateInfo(); },
                      .atZero = AtZero::askAgain});
}

// There is a single gift, so the reply's index isn't needed to find the button.
void ChargePerDayView::getAwardSucc(const RechargeAwardReply&) {
    setClaim(daily_state::claimed);
}

void ChargePerDayView::setClaim(int isGet) {
    // A value other than 0 and 1 locks the button, so an unknown state can't be claimed.
    const ClaimState state = isGet == daily_state::claimable ? ClaimState::claimable
                             : isGet == daily_state::claimed ? ClaimState::claimed
                                                             : ClaimState::locked;
    setClaimButton(child<Button>("Button_get"), state, tr("HSUI_DESC1"), tr("HSUI_DESC2"));
}

}  // namespace gb
