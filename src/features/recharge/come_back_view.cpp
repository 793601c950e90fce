/*
 * Shows the recharge rebate and sends the claims of its two parts, the diamonds and the gifts.
 * Opening the view asks the ComeBack proxy for the state, and the proxy hands the answer to
 * setData, which redraws the whole page. A claim's answer comes to getAwardSucc, which changes one
 * button and does not ask for the state again. The proxy also uses mergedById, to shorten the
 * claimed items before it shows them.
 */
#include "features/recharge/come_back_view.h"

#include "conf/shop/recharge.h"
#include "engine/ui/controls.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "features/recharge/recharge_proxies.h"

namespace gb {
namespace {

constexpr double rebateRate = 1.5;

namespace claim_part {
constexpr int diamonds = 0;
constexpr int gifts = 1;
}  // namespace claim_part

void setPart(Button& button, bool claimable) {
    setClaimButton(button, claimable ? ClaimState::claimable : ClaimState::claimed, tr("HSUI_DESC1"),
                   tr("HSUI_DESC2"));
}

}  // namespace

// Looks each item up in the result so far, which keeps the order of first appearance. Item 5 x3,
// item 7 x1, item 5 x2 becomes item 5 x5, item 7 x1. The search is linear, which suits short
// reward lists.
std::vector<RewardInfo> mergedById(const std::vector<RewardInfo>& items) {
    std::vector<RewardInfo> merged;
    for (const RewardInfo& item : items) {
        const auto first = std::ranges::find(merged, item.mId, &RewardInfo::mId);
        if (first == merged.end()) {
            merged.push_back(item);
        } else {
            // Adds in 64 bits, because two int32 amounts can overflow, and clamps before
            // narrowing: 2000000000 twice gives 2147483647, not a negative amount.
            const int64_t sum = int64_t{first->amount} + item.amount;
            first->amount = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        }
    }
    return merged;
}

void ComeBackView::init() {
    child<Button>("Button_9").setEnabled(false);
    child<Button>("Button_9_0").setEnabled(false);
    label("Panel_2/Text_1").setText(tr("ACTIVE_TEXT6"));
    child("Panel_2").setVisible(false);
    constexpr const char* explanation[] = {"Text_7",   "Text_8",     "Text_9",
                                           "Text_7_0", "Text_7_0_0", "Text_7_0_0_0"};
    // The position in the array picks the text: Text_7 takes ACTIVE_TEXT7 and Text_7_0_0_0 takes
    // ACTIVE_TEXT12, so the order of the names matters.
    for (int line = 0; line < std::ssize(explanation); ++line)
        label(explanation[line]).setText(tr(fmt::format("ACTIVE_TEXT{}", 7 + line)));
    label("Text_23").setText(tr("ACTIVE_TEXT13"));
    label("Text_23_0").setText(tr("ACTIVE_TEXT14"));
    onTap("Button_get", [] { proxy().ComeBack->reqGetAward(claim_part::diamonds); });
    onTap("Button_get_0", [] { proxy().ComeBack->reqGetAward(claim_part::gifts); });
    proxy().ComeBack->reqGiftInfo();
}

void ComeBackView::setData(const ComeBackInfoReply& reply) {
    label("Text_24").setText(std::to_string(reply.czZs));
    label("Text_22").setText(numberText(reply.czZs * rebateRate));
    showVipProgress(reply);
    const int sign = reply.gotSign;
    // gotSign names what was claimed so far, so each part stays claimable while the sign is
    // nothing or the other part. Another value shows both as claimed.
    const bool giftsClaimable = sign == rebate_sign::nothing || sign == rebate_sign::diamonds;
    setPart(child<Button>("Button_get_0"), giftsClaimable);
    setPart(child<Button>("Button_get"), sign == rebate_sign::nothing || sign == rebate_sign::gifts);
    // Must follow the setPart calls: with no gifts it locks Button_get_0, whatever the sign gave
    // it.
    showGifts(reply.awards);
}

void ComeBackView::showVipProgress(const ComeBackInfoReply& reply) {
    const int top = conf().Recharge->getVipcount();
    // Level 0 counts as 1, so a new player is measured against level 2.
    const int target = std::min(std::clamp(reply.vipLevel, 1, std::max(top, 1)) + 1, top);
    const int needed = conf().Recharge->getNextExp(target).value_or(0);
    // The need shown is never below the experience: 500 against a need of 300 reads 500/500 and
    // fills the bar. A level without a configured need counts as 0 and ends the same way.
    const int shownNeed = needed > reply.vipExp ? needed : reply.vipExp;
    label("Text_exp").setText(fmt::format("{}/{}", reply.vipExp, shownNeed));
    child<ProgressBar>("zLoadingBar_exp").setShare(reply.vipExp, shownNeed);
    // With 0/0 there is no share to work out, so the bar is set to full directly.
    if (shownNeed <= 0) child<ProgressBar>("zLoadingBar_exp").setPercent(100);
    child<Sprite>("Image_35").setImage(fmt::format("icon.VIP.{}", std::clamp(reply.vipLevel, 0, top)));
}

void ComeBackView::showGifts(const IntMap& awards) {
    auto& gifts = child<RewardRow>("ListView");
    gifts.removeAllChildren();
    child("Panel_2").setVisible(awards.empty());
    if (awards.empty()) {
        setClaimButton(child<Button>("Button_get_0"), ClaimState::locked, tr("HSUI_DESC1"));
        return;
    }
    std::vector<Reward> list;
    for (const auto& [mId, amount] : awards) list.push_back({mId, amount});
    fillRewardCells(gifts, list);
}

void ComeBackView::getAwardSucc(const ComeBackClaimReply& reply) {
    setPart(child<Button>(reply.gotType == claim_part::gifts ? "Button_get_0" : "Button_get"), false);
}

}  // namespace gb
