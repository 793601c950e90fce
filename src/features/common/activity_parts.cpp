/*
 * Helpers that the activity screens share for claim buttons and cells, reward captions, counters
 * and the limited hub's title bar. A claim cell builds on the claim button, and lowering a counter
 * ends with a refresh of the badges. The hub functions look the hub up on each call and do nothing
 * while it is closed.
 */
#include "features/common/activity_parts.h"

#include <fmt/core.h>

#include "conf/activity/item_display.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "message/records.h"

namespace gb {

void setClaimButton(Button& button, ClaimState state, std::string_view caption,
                    std::string_view claimedCaption) {
    const bool claimable = state == ClaimState::claimable;
    button.setEnabled(claimable);
    button.setBright(claimable);
    // A claimed row falls back to `caption` when it has no caption of its own.
    const std::string_view title =
        state == ClaimState::claimed && !claimedCaption.empty() ? claimedCaption : caption;
    if (!title.empty()) button.setTitle(title);
    layouts().restyle(button, claimable ? "primary compact" : "disabled compact");
}

void setClaimCell(Node& cell, ClaimState state, std::string_view caption, LockedCell locked) {
    const bool stillLocked = state == ClaimState::locked;
    Button& button = cell.child<Button>("Button_claim");
    setClaimButton(button, state, caption);
    // A claimed row hides the button in every mode, and a locked one keeps it only with
    // `dimButton`.
    button.setVisible(state == ClaimState::claimable || (stillLocked && locked == LockedCell::dimButton));
    cell.child("Image_claimed").setVisible(state == ClaimState::claimed);
    // `Image_locked` is looked up only in this mode, so other cells need not have one.
    if (locked == LockedCell::stamp) cell.child("Image_locked").setVisible(stillLocked);
}

std::string tenths(int64_t value) {
    if (value % 10 == 0) return std::to_string(value / 10);
    return fmt::format("{}.{}", value / 10, std::abs(value % 10));
}

void setRewardCaption(Label& caption, int mId, int64_t amount) {
    caption.setText(fmt::format("{}x{}", rewardName(mId), amount));
    caption.setTextColor(rewardTextColor(mId));
}

void openRewardTip(int mId) {
    G_openItem(mId);
}

// A negative `by` counts as 0, so the counter never rises here: from 3, a `by` of 5 gives 0 and a
// `by` of -2 leaves 3.
void stepDownCounter(int (PlayerCache::*get)() const, void (PlayerCache::*set)(int), int64_t by) {
    PlayerCache& player = *cache().Player;
    (player.*set)(int(std::max<int64_t>(int64_t{(player.*get)()} - std::max<int64_t>(by, 0), 0)));
    refreshActivityBadges();
}

void tellBagFull(int32_t status) {
    constexpr int32_t bagFull = 21030001;
    if (status == bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
}

LimitedTitleBar* limitedHub() {
    // The cast also gives null when no view is open under that path.
    return dynamic_cast<LimitedTitleBar*>(mgr().ViewMgr->get(nameOf(Screen::limitedHub).path));
}

Callback<int64_t>::Function showOnHub(std::string (*format)(int64_t)) {
    // The hub is looked up at every tick, not captured, so the countdown may outlast it.
    return [format](int64_t seconds) {
        if (LimitedTitleBar* hub = limitedHub()) hub->updateData(format(seconds));
    };
}

void showEndedOnHub() {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData(tr("RICH_RANK_DESC37"));
}

void refreshActivityBadges() {
    PlayerCache& player = *cache().Player;
    player.activityRedPointsChanged();
    player.topRedPointsChanged();
    player.mainRedPointsChanged();
    player.giftEventsChanged();
}

}  // namespace gb
