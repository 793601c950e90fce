/*
 * Fills two dialogs that spend currencies of the cross-server contests. The rune exchange builds
 * its rows once in init, and setData then renews only the fragment count. The shop builds its rows
 * anew on each setData and notes which item each row sells, so that a finished purchase, known by
 * its row id, can be shown as a reward. Both read the balance from the cache, so the cache must be
 * up to date before setData or updateSh is called.
 */
#include "features/cross/cross_spend_view.h"

#include <algorithm>

#include "cache/cross.h"
#include "cache/fortune.h"
#include "conf/cross/cross.h"
#include "conf/item.h"
#include "conf/task/shop.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/cross/cross_proxy.h"
#include "features/shop/shop_proxy.h"

namespace gb {
namespace {

/// The share of the screen that the goods may take before they scroll.
constexpr float goodsShare = 0.7f;

}  // namespace

void CrossXinDuiView::init() {
    // Stands at 0 until setData brings the count from the cache.
    label("Text_fragments").setText(tr("RES_RES_13") + "0");
    std::vector<const FragmentExchangeRow*> rows = conf().Cross->getAllItem();
    // Only the pointers are sorted; the configuration's own rows keep their order.
    std::ranges::stable_sort(rows, {}, &FragmentExchangeRow::id);
    ListView& list = child<ListView>("List");
    for (const FragmentExchangeRow* row : rows) {
        Node& line = list.appendRow();
        line.child<ItemCell>("Item").setItem(row->fw_id);
        line.child<Label>("Text_name").setText(conf().Item->getName(row->fw_id));
        line.child<Label>("Text_cost").setNumber(row->cost);
        line.child<Stars>("Stars").setCount(qualityOf(row->fw_id));
        // The handler holds the row's id and not the item's, as the exchange request expects.
        line.child("Button_exchange").onTap(bind([id = row->id] { proxy().Cross->send_122006(id); }));
    }
}

void CrossXinDuiView::setData() {
    label("Text_fragments").setText(tr("RES_RES_13") + std::to_string(cache().Cross->getSpNum()));
}

void CrossSHshop::init() {
    label("Text_coins").setText("0");
}

void CrossSHshop::setData() {
    ListView& list = child<ListView>("List");
    // The rows and the map are emptied together, or a second call would list the goods twice and
    // could keep ids that are no longer sold.
    list.clear();
    items_.clear();
    std::vector<const SoulGoodsRow*> rows;
    for (const SoulGoodsRow& row : conf().Shop->getShShop()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &SoulGoodsRow::id);
    for (const SoulGoodsRow* row : rows) {
        Node& line = list.appendRow();
        // An amount of 1 or less is passed as 0, a larger one as it is: 1 becomes 0, 5 stays 5.
        line.child<ItemCell>("Item").setItem(row->mid, row->amount > 1 ? row->amount : 0);
        Label& name = line.child<Label>("Text_name");
        name.setText(conf().Item->getName(row->mid));
        name.setTextColor(COLOR[qualityOf(row->mid)]);
        line.child<Label>("Text_price").setNumber(row->cost_soul);
        line.child("Button_buy").onTap(bind([id = row->id] { proxy().shop->send_105005(id); }));
        items_[row->id] = row->mid;
    }
    // The dialog is as tall as its goods, up to the share of the screen that it may take.
    list.fitRows(0, screenSize().height * goodsShare);
    updateSh();
}

void CrossSHshop::updateSh(int64_t) {
    label("Text_coins").setNumber(cache().Fortune->getSh());
}

// The id is that of a shop row. If the map does not know it, for instance because setData has not
// run yet, a plain message takes the place of the reward window.
void CrossSHshop::buySuccess(int id) {
    const auto found = items_.find(id);
    if (found == items_.end()) return G_TipsOfstr(tr("BUY_SUCCESS"));
    showClaimedRewards({RewardEntry(found->second, 1)}, {.countInName = true, .unlessOpen = true});
}

}  // namespace gb
