/*
 * Lists configured exchanges with the number still allowed, and lets the player pick how many to
 * make. The first view requests the state, redraws itself from each reply and opens the second
 * view for a chosen row; the second sends the order and closes. Replies carry no distinction the
 * code uses between state and result, so mode_ tells them apart.
 */
#include "features/event_shops/exchange_view.h"

#include "cache/pack.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/item.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/event_shops/event_shops_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// The pack is searched by item type; an item without a configured type is looked up as PRO.
int64_t tokensHeld(const Reward& cost) {
    const int kind = conf().Item->getType(cost.id).value_or(pack_type::PRO);
    return cache().Pack->getItemAmountByMid(kind, cost.id);
}

}  // namespace

// Returns just the count, with 0 for a row absent from the map. Callers compare it with the row's
// limit themselves.
int madeOn(const LimitedExchangeReply& reply, int id) {
    const auto found = reply.countMap.find(id);
    return found == reply.countMap.end() ? 0 : found->second;
}

void ExchangeView::init() {
    mode_ = 0;
    rows_ = conf().active->getYearLimit();
    std::ranges::stable_sort(rows_, {}, &YearLimitRow::id);
    proxy().eventShops->send_116186(0, 0, 0);
}

void ExchangeView::add_516186(const LimitedExchangeReply& reply) {
    data_ = reply;
    auto& list = child<ListView>("List");
    // The scroll position has to be read before redraw, which clears the list.
    const float offset = list.offset();
    redraw();
    // After an exchange the player stays at the same place in the list, limited to its new length:
    // an offset of 500 with a maximum of 420 becomes 420. The early return leaves the running
    // countdown untouched.
    if (mode_ == 1) {
        list.settle();
        list.setOffset(std::min(offset, list.maxOffset()));
        cache().Player->mainRedPointsChanged();
        showClaimedRewards(reply.itemList, {.unlessOpen = true});
        return;
    }
    countdown_.start(*this, reply.remainTime, {.show = showOnHub(G_getCountdownStr), .tickAtOnce = true});
}

void ExchangeView::redraw() {
    auto& list = child<ListView>("List");
    list.clear();
    std::vector<const YearLimitRow*> held;
    for (const YearLimitRow* row : rows_) {
        // Used-up rows are held back and appended last. One pass over the sorted rows keeps both
        // groups in id order.
        if (madeOn(data_, row->id) >= row->count)
            held.push_back(row);
        else
            fillRow(list.appendRow(), *row);
    }
    for (const YearLimitRow* row : held) fillRow(list.appendRow(), *row);
    const auto& cells = list.content().children();
    // The last cell gets no divider. With no cells the loop body does not run, so back() is not
    // called on an empty list.
    for (Node* cell : cells) cell->child("Divider").setVisible(cell != cells.back());
}

void ExchangeView::fillRow(Node& cell, const YearLimitRow& row) {
    cell.setName(fmt::format("Exchange_{}", row.id));
    const int made = madeOn(data_, row.id);
    const bool exhausted = made >= row.count;
    cell.child<Label>("Text_title").setText(row.title);
    cell.child<Label>("Text_price").setText(fmt::format("X{}", row.costItem.amount));
    // With 2 of 5 made the label reads 3/5; the clamp keeps it at 0 if more were made than
    // allowed.
    const int64_t left = std::max<int64_t>(int64_t{row.count} - made, 0);
    cell.child<Label>("Text_left").setText(fmt::format("{}/{}", exhausted ? 0 : left, row.count));
    fillRewardCells(cell.child<RewardRow>("Prizes"), row.awardList);
    Button& button = cell.child<Button>("Button_exchange");
    button.onTap({&cell, [this, &row] { exchange(row); }});
    button.setEnabled(!exhausted);
    button.setTitle(tr(exhausted ? "ACTIVE_EXCHANGE_4" : "ACTIVE_EXCHANGE_1"));
    layouts().restyle(button, exhausted ? "disabled compact" : "primary compact");
}

void ExchangeView::exchange(const YearLimitRow& row) {
    // Set before the token check, so replies after any press count as results, even if that press
    // only led to the question. Only init resets it.
    mode_ = 1;
    if (tokensHeld(row.costItem) < row.costItem.amount) {
        return ask(tr("ACTIVE_EXCHANGE_6"), bind([] { openLimitedActivity(activity_id::yearCelebration); }));
    }
    const int64_t left = std::max<int64_t>(int64_t{row.count} - madeOn(data_, row.id), 0);
    mgr()
        .ViewMgr->showView(_viewname::ACTIVE_MSG_EXHANGE)
        .setData({.type = 1, .index = row.id, .conf = row, .amount = 1, .left = left});
}

void ExchangeMsgView::init() {
    child("Second").setVisible(false);
    onTap("Button_cancel", [this] { closeSelfView(); });
    onTap("Button_sure", [this] { buy(); });
}

// The order is copied first, as the picker's callbacks read order_. With 35 tokens at a price of
// 10, three exchanges are affordable; a price of zero sets no limit.
void ExchangeMsgView::setData(const Order& order) {
    order_ = order;
    const Reward* award = entryAt(order.conf.awardList, 1);
    child<ItemCell>("Cell").setItem(award ? award->id : 0);
    const int64_t price = order.conf.costItem.amount;
    picker_.bind(
        child("Steps"),
        {.left = [this] { return order_.left; },
         .affordable = [this,
                        price] { return price > 0 ? tokensHeld(order_.conf.costItem) / price : INT64_MAX; },
         .noneLeft = tr("ACTIVE_EXCHANGE_8"),
         .cannotPay = tr("ACTIVE_EXCHANGE_7"),
         .changed =
             [this, price](int amount) {
                 label("Text_count").setNumber(amount);
                 label("Text_total").setNumber(price * amount);
             }});
}

void ExchangeMsgView::buy() {
    proxy().eventShops->send_116186(order_.type, order_.index, picker_.amount());
    closeSelfView();
}

}  // namespace gb
