/*
 * Lists the config items of one kind per tab and opens an item's details on a tap. init only wires
 * and titles the tab buttons; the list is filled when a tab is clicked, which pageviewChange does
 * from outside. A click reads the config table again through listedItems, so no list is kept from
 * tab to tab.
 */
#include "features/bag/map_view.h"

#include "cache/player.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"

namespace gb {
namespace {

constexpr int kindOfTab[] = {
    0, pack_type::PRO, pack_type::SPRITE, pack_type::EQUIPMENT, pack_type::RUNE, pack_type::MATERIAL};
constexpr int runesTab = 4;
constexpr int materialsTab = 5;

std::vector<const ItemRow*> listedItems(int kind) {
    std::vector<const ItemRow*> rows;
    for (const ItemRow& row : conf().Item->getall()) {
        if (row.type == kind && row.no_tujian != 1) rows.push_back(&row);
    }
    // Highest colour first. Equipment is then grouped by suit and ordered by part, with suitless
    // pieces last: at colour 5, suit 3 gives (-5, 3, part) and no suit gives (-5, 10000000, part).
    std::ranges::stable_sort(rows, {}, [kind](const ItemRow* row) {
        constexpr int noSuit = 10'000'000;
        const bool equipment = kind == pack_type::EQUIPMENT;
        return std::tuple(-row->color.value_or(0), equipment ? row->suit_id.value_or(noSuit) : 0,
                          equipment ? row->part.value_or(0) : 0);
    });
    return rows;
}

void openEntry(const ItemRow& row) {
    if (row.type == pack_type::MATERIAL)
        cache().Player->saveMaterialJumpData({ReturnPoint::Screen::mapView, materialsTab});
    G_openItem(row.id);
}

}  // namespace

void mapView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        showTab(tab);
        return true;
    });
    for (int tab = 1; tab <= materialsTab; ++tab) {
        tabs_.getButton(tab)->setTitle(trAt("PACKE_MAP_TITLE", tab));
        tabs_.getButton(tab)->setVisible(tab < runesTab || globals().g_ios_state != 0);
    }
}

void mapView::showTab(int tab) {
    const std::vector<const ItemRow*> rows = listedItems(kindOfTab[tab]);
    TableView& list = child<TableView>("List");
    // The row filler holds its own copy of the pointers, because the list can call it after
    // showTab has returned.
    list.show(rows.size(), {this, [this, rows](Node& slot, size_t index) {
                                const PropertyMap firstStage;
                                ItemCell& cell = slot.child<ItemCell>("Cell");
                                cell.setItem(rows[index]->id, 0, &firstStage);
                                cell.onTap(bind([row = rows[index]] { openEntry(*row); }));
                            }});
    list.setOffset(0);
}

}  // namespace gb
