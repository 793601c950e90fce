/*
 * Shows the candidates that the workshop offers and hands the chosen one back to it. setData
 * stores the offer before it simulates the tab tap, because the tab callback registered in init
 * fills the table from offer_ through listAt.
 */
#include "features/compose/compse_choose_view.h"

#include "cache/equipment_stats.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "features/compose/compose_view.h"

namespace gb {
namespace {

enum Tab { cardsTab = 1, equipmentTab, crystalsTab };

}  // namespace

void CompseChooseView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        const ItemList items = listAt(tab).value_or(ItemList{});
        auto& list = child<TableView>("List");
        list.show(items.size(), {this, [this, items](Node& row, size_t i) { fillRow(row, items[i]); }});
        list.setOffset(0);
        return true;
    });
}

const std::optional<ItemList>& CompseChooseView::listAt(int tab) const {
    return tab == cardsTab ? offer_.cards : tab == equipmentTab ? offer_.equipment : offer_.crystals;
}

void CompseChooseView::setData(Offer offer) {
    offer_ = std::move(offer);
    for (const int tab : {cardsTab, equipmentTab, crystalsTab})
        tabs_.getButton(tab)->setVisible(listAt(tab).has_value());
    tabs_.initClick(offer_.cards ? cardsTab : offer_.equipment ? equipmentTab : crystalsTab);
}

void CompseChooseView::fillRow(Node& row, const ItemPtr& item) {
    showCandidateRow(row, *item);
    // Each slot that a record fills leaves one fewer, counted by bag index: a stack of 5 in two
    // slots leaves 3, and a single item already placed leaves 0, which disables its button.
    const int64_t left = item->amount - std::ranges::count(offer_.placed, item->index, &ItemRecord::index);
    if (itemRowOf(item->mId).type == pack_type::PRO)
        row.child<ItemCell>("Cell").setCorner(std::to_string(left));
    auto& button = row.child<Button>("Button_choose");
    button.onTap(bind([this, item] { choose(item); }));
    button.setEnabled(left > 0);
}

void CompseChooseView::choose(const ItemPtr& item) {
    // An item that fails isUntouched is not handed to the workshop; a rebirth is offered instead.
    if (!isUntouched(*item)) return offerRebirth(*item, true, bind([this] { closeSelfView(); }));
    if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE)) workshop->chooseCallback(item);
    closeSelfView();
}

}  // namespace gb
