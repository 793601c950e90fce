/*
 * Shows the run of daily gifts and claims today's. Opening the screen asks for the state; the
 * reply passes through the proxy to setData, which stores the day and the sign, starts the
 * countdown and fills the list. A claim reply only switches the sign and redraws, since fillRow
 * works out each row's state from those two fields.
 */
#include "features/activity/every_day_gift_view.h"

#include "conf/activity/active.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

namespace gift_sign {
constexpr int claimable = 1;
constexpr int claimed = 2;
}  // namespace gift_sign

/// The server's count runs out this long before the screen asks again.
constexpr int askAgainAfter = 5;
constexpr int firstScrolledDay = 4;

}  // namespace

EveryDayGiftProxy::EveryDayGiftProxy() {
    add(&EveryDayGiftProxy::giftInfo);
    add(&EveryDayGiftProxy::getRetuen);
}

// Errors show a tip and go no further, so the screen keeps its last good state.
void EveryDayGiftProxy::giftInfo(const DailyGiftReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::EVERYDAYGIFT)) view->setData(reply);
}

void EveryDayGiftProxy::getRetuen(const DailyGiftClaimReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::EVERYDAYGIFT)) view->setGetState(reply.lastAwardTime);
    stepDownCounter(&PlayerCache::getTthlRedpoint, &PlayerCache::_setTthlRedpoint);
    showClaimedRewards(reply.items, {.countInName = true, .closeCaption = tr("HSUI_DESC12")});
}

void EveryDayGiftView::init() {
    proxy().EveryDayGift->sendMessage();
    child("List").setVisible(false);
}

void EveryDayGiftView::setData(const DailyGiftReply& reply) {
    sign_ = reply.sign;
    // The server counts days from 0, so 0 becomes day 1. The sum is made in 64 bits so that the
    // largest int does not overflow before the clamp brings it back into range.
    today_ = int(std::clamp<int64_t>(int64_t{reply.days} + 1, 0, INT32_MAX));
    // With 60 left, the count starts from 65. Its end sends the request again, and the reply
    // starts a new count through setData.
    countdown_.start(*this, int64_t(reply.leftTime) + askAgainAfter,
                     {.show = showOn(label("Text_time"), G_getTimeStr),
                      .ended = [] { proxy().EveryDayGift->sendMessage(); },
                      .atZero = AtZero::askAgain});
    redraw();
    child("List").setVisible(true);
    auto& list = child<TableView>("List");
    if (today_ < firstScrolledDay) return list.setOffset(0);
    // Today's row is the lowest in view, with the days to come below it.
    const float overflow = list.offsetOf(size_t(today_)) - list.size().height;
    // When the rows down to today fit the list, the difference is negative and the list stays at
    // its top.
    list.setOffset(std::max(overflow, 0.0f));
}

void EveryDayGiftView::redraw() {
    child<TableView>("List").show(conf().active->tthlConf.size(),
                                  {this, [this](Node& row, size_t index) { fillRow(row, index); }});
}

void EveryDayGiftView::fillRow(Node& row, size_t index) {
    const int day = int(index) + 1;
    row.setName(fmt::format("Day_{}", day));
    const TthlRow* gift = conf().active->tthlConf.find(day);
    fillRewardCells(row.child<RewardRow>("Prizes"), columnOrEmpty(gift, &TthlRow::gifts));
    row.child<Label>("Text_day").setText(trAt("ACTIVE_TEXT55", day));
    row.child("Image_mark").setVisible(day == 3 || day == 7);
    // On day 3 with today's gift claimed, days 1 to 3 show as claimed and day 4 onwards as locked.
    // Earlier days show as claimed whether or not they were collected.
    const bool past = today_ > 0 && (day < today_ || (day == today_ && sign_ == gift_sign::claimed));
    const bool claimable = day == today_ && sign_ == gift_sign::claimable;
    setClaimCell(row,
                 past        ? ClaimState::claimed
                 : claimable ? ClaimState::claimable
                             : ClaimState::locked,
                 "");
    row.child("Button_claim").onTap(bind([] { proxy().EveryDayGift->sendBuyMessage(); }));
}

void EveryDayGiftView::setGetState(int) {
    // Must be set before the reload, because fillRow reads it to draw today's row as claimed.
    sign_ = gift_sign::claimed;
    child<TableView>("List").reload();
}

}  // namespace gb
