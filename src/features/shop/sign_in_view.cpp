/*
 * Fills the sign-in page from the last state reply, kept in state_, whose current day is the base
 * for every offset. dataChanged draws today at offset 0 and rebuilds the list below it for offsets
 * 1 to 6. A tap claims the current day, and getAwardSucc then shows the rewards and swaps the
 * button for the mark.
 */
#include "features/shop/sign_in_view.h"

#include "conf/shop/qiandao.h"
#include "engine/base/clock.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/shop/sign_in_proxy.h"

namespace gb {
namespace {

constexpr int previewedDays = 6;

std::string nameOfDay(int offset) {
    if (offset == 1) return tr("HSUI_DESC30");
    if (offset == 2) return tr("HSUI_DESC31");
    return std::to_string(offset) + tr("HSUI_DESC32");
}

}  // namespace

void SignInView::init() {
    onTap("btn_login_get", [this] {
        if (state_.awardState == SignInState::claimable) proxy().signIn->reqAwardItems(state_.currDay);
    });
    // Compares the date once a second with the one on which the page was set up. The watch cancels
    // itself before asking, so a new day sends one request and not one each second.
    midnightWatch_ = everyOnClock(1, [this, opened = wallClock().now()] {
        if (wallClock().sameDay(opened, wallClock().now())) return;
        midnightWatch_.cancel();
        proxy().signIn->reqSignInfo();
    });
}

void SignInView::dataChanged(const SignInStateReply& state) {
    state_ = state;
    fillDay(child("Today"), 0);
    setAwardState(state.awardState);
    auto& list = child<ListView>("List");
    list.clear();
    for (int offset = 1; offset <= previewedDays; ++offset) {
        Node& row = list.appendRow();
        row.child<Label>("Text_day").setText(nameOfDay(offset));
        fillDay(row, offset);
    }
}

std::span<const Reward> SignInView::awardsOf(int offset) const {
    return columnOrEmpty(conf().qiandao->get1DayData(state_.currDay, offset), &SignInRow::awards);
}

void SignInView::fillDay(Node& row, int offset) {
    const SignInRow* day = conf().qiandao->get1DayData(state_.currDay, offset);
    fillRewardCells(row.child<RewardRow>("Prizes"), awardsOf(offset));
    // A day without a row hides this mark and leaves Image_vip as it was.
    row.child("Double").setVisible(day && globals().g_ios_state != 0);
    if (day) row.child<Sprite>("Image_vip").setImage(assetAt("font.VIP", day->vip_lvl));
}

void SignInView::setAwardState(SignInState state) {
    state_.awardState = state;
    // Once claimed, the mark stands alone in place of the button and the words beside it.
    const bool claimable = state == SignInState::claimable;
    Node& today = child("Today");
    for (const std::string_view part : {"btn_login_get", "Text_today", "Text_double"})
        today.child(part).setVisible(claimable);
    child("btn_alreadyGot").setVisible(!claimable);
}

void SignInView::getAwardSucc(const SignInReply& reply) {
    // A reply without items shows no pop-up; the fresh state it asks for redraws the page.
    if (reply.items.empty()) return proxy().signIn->reqSignInfo();
    // Tested before setAwardState overwrites the state, so a repeated success shows no second
    // pop-up.
    if (state_.awardState == SignInState::claimable)
        showClaimedRewards(reply.items, {.unlessOpen = true, .closeCaption = tr("HSUI_DESC1")});
    setAwardState(SignInState::claimed);
}

void SignInView::onCloseSelfView() {
    G_mainView();
}

}  // namespace gb
