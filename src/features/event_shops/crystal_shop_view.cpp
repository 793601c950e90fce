/*
 * Shows a shop whose rows come from configuration and whose progress comes from server replies.
 * Opening the view requests the state and sorts the configured rows into members; each reply then
 * rebuilds the award lists from those rows, and the exchange list as well when the reply carries
 * exchange counts. Claim buttons send their request directly, whereas an exchange button first
 * opens a second view to pick an amount. That view sends the request itself and closes, and the
 * answer comes back through the proxy to the shop view.
 */
#include "features/event_shops/crystal_shop_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/event_shops/event_shops_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// The first award id of the second tab: 1999 still goes to the first tab, 2000 to the second.
constexpr int secondTabFrom = 2000;

namespace award_state {
constexpr int claimable = 1;
constexpr int claimed = 2;
}  // namespace award_state

// An id absent from the map gives 0. For awards that reads as locked, for exchanges as none made
// yet.
int stateOf(const IntMap& states, int id) {
    const auto found = states.find(id);
    return found == states.end() ? 0 : found->second;
}

// Values other than the two named states, including the 0 that stateOf gives for an absent id,
// count as locked.
ClaimState claimOf(int state) {
    if (state == award_state::claimable) return ClaimState::claimable;
    return state == award_state::claimed ? ClaimState::claimed : ClaimState::locked;
}

// With a count of 5 and 2 made, 3 are left. The result goes negative when more were made than the
// row allows, so callers test for <= 0 and clamp it before display.
int64_t leftOf(const CrystalExchangeRow& row, const IntMap& made) {
    return int64_t{row.count} - stateOf(made, row.id);
}

}  // namespace

std::vector<const CrystalAwardRow*> orderAwards(std::vector<const CrystalAwardRow*> rows,
                                                const IntMap& states) {
    // Sorting by id comes first, so that grouping by claim state starts from rows already in id
    // order.
    std::ranges::stable_sort(rows, {}, &CrystalAwardRow::id);
    orderByClaim(rows, [&](const CrystalAwardRow* row) { return claimOf(stateOf(states, row->id)); });
    return rows;
}

void CrystalsShopView::init() {
    proxy().eventShops->send_116194(crystal_shop::state, 0, 0);
    label("Text_crystals").setNumber(cache().Fortune->getCrystal());
    for (int tab = 1; tab <= 3; ++tab) {
        Button& button = this->button(fmt::format("Tab_{}", tab));
        button.setTitle(trAt("ACTIVE_CRYSTALS_1", tab));
        button.onTap(bind([this, tab] { chooseTab(tab); }));
    }
    // The tab a row lands in also decides which request type its claim button sends, since
    // add_516194 pairs each of the two vectors with its own type.
    for (const CrystalAwardRow* row : conf().active->getCrystalAwards())
        (row->id < secondTabFrom ? first_ : second_).push_back(row);
    exchanges_ = conf().active->getCrystalExhange();
    std::ranges::stable_sort(exchanges_, {}, &CrystalExchangeRow::id);
    chooseTab(1);
}

// Only visibility and highlight change here. The lists keep their rows, so switching tabs sends no
// request.
void CrystalsShopView::chooseTab(int tab) {
    for (int other = 1; other <= 3; ++other) {
        button(fmt::format("Tab_{}", other)).setHighlighted(other == tab);
        child(fmt::format("List_{}", other)).setVisible(other == tab);
    }
}

void CrystalsShopView::add_516194(const CrystalShopReply& reply) {
    countdown_.start(*this, reply.leftTime, {.show = showOn(label("Text_time"), G_getTimeStr), .ended = [] {
                                                 G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
                                             }});
    label("Text_crystals").setNumber(cache().Fortune->getCrystal());
    buildAwards("List_1", first_, reply.czSignMap1, crystal_shop::claimFirstTab);
    buildAwards("List_2", second_, reply.czSignMap2, crystal_shop::claimSecondTab);
    // An empty exchange map leaves List_3 as it stands, while both award lists are rebuilt on
    // every reply.
    if (!reply.exechangeMap.empty()) buildExchanges(reply.exechangeMap);
    if (!reply.items.empty()) showClaimedRewards(reply.items);
    refreshActivityBadges();
}

void CrystalsShopView::buildAwards(std::string_view name, const std::vector<const CrystalAwardRow*>& rows,
                                   const IntMap& states, int reqType) {
    auto& list = child<ListView>(name);
    list.clear();
    for (const CrystalAwardRow* row : orderAwards(rows, states)) {
        Node& cell = list.appendRow();
        cell.setName(fmt::format("Award_{}", row->id));
        cell.child<Label>("Text_day").setText(trAt("ACTIVE_TEXT55", row->day));
        fillRewardCells(cell.child<RewardRow>("Prizes"), row->items);
        const int state = stateOf(states, row->id);
        cell.child("Button_claim").onTap({&cell, [reqType, id = row->id] {
                                              proxy().eventShops->send_116194(reqType, id, 0);
                                          }});
        setClaimCell(
            cell, claimOf(state),
            tr(state == award_state::claimable ? "ACTIVE_CRYSTALS_CLAIM" : "ACTIVE_CRYSTALS_NOT_YET"));
    }
}

void CrystalsShopView::buildExchanges(const IntMap& made) {
    auto& list = child<ListView>("List_3");
    list.clear();
    // The sort works on a copy, so exchanges_ keeps its id order for the next reply.
    std::vector<const CrystalExchangeRow*> rows = exchanges_;
    // The key is a bool and false sorts before true, which moves used-up rows to the end. Being
    // stable, the sort keeps ids in order within both groups: rows 1, 2, 3 with 2 used up become
    // 1, 3, 2.
    std::ranges::stable_sort(rows, {},
                             [&](const CrystalExchangeRow* row) { return leftOf(*row, made) <= 0; });
    for (const CrystalExchangeRow* row : rows) {
        const int64_t left = leftOf(*row, made);
        Node& cell = list.appendRow();
        cell.setName(fmt::format("Exchange_{}", row->id));
        cell.child<Label>("Text_title").setText(row->title_name);
        cell.child<Label>("Text_price").setNumber(row->price);
        cell.child<Label>("Text_diamonds").setNumber(row->cost_diamond);
        cell.child<Label>("Text_cost").setNumber(row->cost_crystal);
        cell.child<Label>("Text_left").setText(tr("ACTIVE_CRYSTALS_12", std::max<int64_t>(left, 0)));
        cell.child<Sprite>("Image_disc")
            .setImage(fmt::format("res/views/ui_res/imagefont/youhui_{}.png", row->disc));
        if (const Reward* award = entryAt(row->awardList, 1))
            cell.child<ItemCell>("Cell").setItem(award->id, award->amount);
        Button& exchange = cell.child<Button>("Button_exchange");
        exchange.setVisible(left > 0);
        cell.child("Image_sold_out").setVisible(left <= 0);
        // The number left is captured when the row is built, so the amount view gets the limit
        // from the reply that last rebuilt this list.
        exchange.onTap({&cell, [this, row, left] { this->exchange(*row, left); }});
    }
}

void CrystalsShopView::exchange(const CrystalExchangeRow& row, int64_t left) {
    // A player at exactly the row's level passes: for level 30, 29 is refused and 30 goes on.
    if (row.level > cache().Player->getLevel()) return G_TipsOfstr(tr("ACTIVE_CRYSTALS_3"));
    const Reward* award = entryAt(row.awardList, 1);
    mgr()
        .ViewMgr->showView(_viewname::ACTIVE_CEXHANGE)
        .setData({.cost_crystal = row.cost_crystal,
                  .cost_diamond = row.cost_diamond,
                  .count = left,
                  .itemId = award ? award->id : 0,
                  .index = row.id});
}

void CExchangeMsgView::init() {
    onTap("Button_cancel", [this] { closeSelfView(); });
    onTap("Button_sure", [this] { confirm(); });
}

// The order is stored before the picker is bound, because the picker's callbacks read data_
// through this view.
void CExchangeMsgView::setData(const Data& data) {
    data_ = data;
    child<ItemCell>("Cell").setItem(data.itemId);
    // A price of zero or less sets no limit, which also avoids dividing by zero.
    const auto perPurse = [](int64_t held, int64_t price) { return price > 0 ? held / price : INT64_MAX; };
    picker_.bind(child("Steps"), {.left = [this] { return data_.count; },
                                  .affordable =
                                      [this, perPurse] {
                                          const FortuneCache& purse = *cache().Fortune;
                                          // The scarcer currency decides. With 250 crystals at 100
                                          // each and 90 diamonds at 20 each, the purse covers
                                          // min(2, 4) = 2 exchanges. It is read at each call, so a
                                          // changed balance counts.
                                          return std::min(perPurse(purse.getCrystal(), data_.cost_crystal),
                                                          perPurse(purse.getZs(), data_.cost_diamond));
                                      },
                                  .noneLeft = tr("ACTIVE_CRYSTALS_5"),
                                  .cannotPay = tr("ACTIVE_CRYSTALS_4"),
                                  .changed = [this](int amount) { showTotals(amount); }});
}

void CExchangeMsgView::showTotals(int amount) {
    label("Text_count").setNumber(amount);
    label("Text_diamonds").setNumber(data_.cost_diamond * amount);
    label("Text_crystals").setNumber(data_.cost_crystal * amount);
}

// Both checks compare the purse with the price of one exchange; the limit on the amount is handed
// to the picker in setData. Diamonds are tested first, so a player short of both is asked about
// recharging. In either case the view closes only inside the question's callback.
void CExchangeMsgView::confirm() {
    const FortuneCache& purse = *cache().Fortune;
    if (data_.cost_diamond > purse.getZs()) {
        return ask(tr("ACTIVE_CRYSTALS_10"), bind([this] {
                       G_GoReCharge();
                       closeSelfView();
                   }));
    }
    if (data_.cost_crystal > purse.getCrystal()) {
        return ask(tr("ACTIVE_CRYSTALS_9"), bind([this] {
                       openActivity(activity_id::crystalShop);
                       closeSelfView();
                   }));
    }
    // The index is the configured row's id, carried over from CrystalsShopView::exchange. The view
    // closes without waiting for the answer, which updates the shop view instead.
    proxy().eventShops->send_116194(crystal_shop::exchange, data_.index, picker_.amount());
    closeSelfView();
}

}  // namespace gb
