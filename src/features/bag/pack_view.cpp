/*
 * Shows the player's items in tabs by kind. setData gathers a sorted list per kind from several
 * caches and counts new pieces and runes for the badges; initAllPanle shows one list, has a
 * PackPanle draw each row, and clears that tab's badge. The items' own isNew marks last until
 * onCloseHandler, so opening a tab does not take away their glow. The lists must be built before a
 * tab is selected, as init does.
 */
#include "features/bag/pack_view.h"

#include "cache/equipment.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/rune.h"
#include "conf/item.h"
#include "features/bag/map_view.h"
#include "features/bag/pack_house.h"
#include "features/bag/pack_panle.h"
#include "features/common/item_cell.h"
#include "features/common/materials_proxy.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/redbag/redbag_proxy.h"

namespace gb {
namespace {

using namespace pack_type;

/// By tab; entry 0 is not used.
constexpr int kindOfTab[] = {0, PRO, EQUIPMENT, SPRITE, RUNE, MATERIAL};
// The bag has equipment at 2 and cards at 3, the atlas the other way round, so bag tab 2 opens
// atlas page 3.
constexpr int atlasPageOfTab[] = {0, 1, 3, 2, 4, 5};

/// Smaller comes first.
std::array<int, 7> orderOf(const ItemRecord& item, int kind) {
    // Keys compare entry by entry, with false before true and values negated where the highest
    // should lead. A new item starts with 0 and an old one with 1; at equal quality a rune of
    // level 12 gives -12 and precedes one of level 5. Entries not given are 0.
    const int isOld = !item.isNew;
    const int quality = -qualityOf(item.mId);
    switch (kind) {
        case EQUIPMENT:
            return {isOld,
                    item.index < slot_range::wornEquipment,
                    conf().Item->getItemPart(item.mId),
                    quality,
                    item.mId,
                    item.index};
        case SPRITE: return {isOld, ItemConf::getBattleProperty(item) == 0, quality, item.mId, item.index};
        case RUNE:
            return {isOld,    item.index < slot_range::wornRunes,
                    quality,  -std::max(ItemConf::getLv(item), 0),
                    item.mId, item.index};
        case PRO: return {isOld, item.sort, quality, item.mId, item.index};
        default: return {isOld, quality, item.mId, item.index};
    }
}

void sortItems(ItemList& items, int kind) {
    std::map<std::array<int, 7>, ItemPtr> ordered;
    // The map keeps one item per key, so a tie would lose an item; `index` closes every key to
    // tell equal items apart.
    for (ItemPtr& item : items) ordered.emplace(orderOf(*item, kind), item);
    items.clear();
    for (auto& [order, item] : ordered) items.push_back(std::move(item));
}

int countNew(const ItemList& items) {
    return int(std::ranges::count_if(items, &ItemRecord::isNew));
}

}  // namespace

void PackView::init() {
    onTap("Button_atlas", [this] { openAtlas(); });
    onTap("Button_house", [this] { openWarehouse(); });
    // It stays where it was scrolled to.
    proxy().Redbag->sent.connect(this, [this] { updateUi(); });
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        pressTab(tab);
        return true;
    });
    for (const int tab : {runesTab, materialsTab})
        tabs_.getButton(tab)->setVisible(globals().g_ios_state != 0);
    setData();
    selectpage(propsTab);
}

void PackView::setData() {
    lists_ = {};
    for (const int kind : {PRO, EQUIPMENT, SPRITE, RUNE}) {
        for (const auto& [index, item] : cache().Pack->getTypePackInfo(kind)) {
            if (kind != EQUIPMENT || item->sort != 0) lists_[kind].push_back(item);
        }
    }
    // Counted before the pieces from cache().Equipment join the list, so the badge leaves them
    // out.
    newEquipment_ = countNew(lists_[EQUIPMENT]);
    for (const auto& [index, piece] : cache().Equipment->getEquitpmentDataInfo())
        lists_[EQUIPMENT].push_back(piece);
    for (const ItemList* runes : {&cache().Rune->getPackinfo(), &cache().Rune->getUseinfo()})
        lists_[RUNE].insert(lists_[RUNE].end(), runes->begin(), runes->end());
    // The rune tab counts the marks of the rune bag alone.
    newRunes_ = countNew(cache().Rune->getPackinfo());
    for (const int kind : {PRO, EQUIPMENT, SPRITE, RUNE}) sortItems(lists_[kind], kind);
    initPageData();
}

void PackView::initPageData() {
    lists_[MATERIAL] = cache().Material->getMaterialData();
    sortItems(lists_[MATERIAL], MATERIAL);
}

void PackView::pressTab(int tab) {
    pageindex_ = tab;
    // While isFirst holds, the request goes out and this path draws nothing. pageindex_ is already
    // set, so the atlas and the warehouse still get the right tab.
    if (tab == materialsTab && cache().Material->isFirst()) return proxy().Materials->reqMaterialInfo();
    initAllPanle(tab);
}

void PackView::initAllPanle(int tab) {
    const int kind = kindOfTab[tab];
    TableView& list = child<TableView>("ListView");
    // The rows work on a copy of the list, so the indexes stay valid if setData rebuilds lists_
    // while it is on show.
    list.show(lists_[kind].size(), {this, [items = lists_[kind]](Node& row, size_t index) {
                                        PackPanle(row, items[index]).fill();
                                    }});
    // Goes back to the top only when the kind changes; drawing the same tab again keeps its place.
    if (std::exchange(shownKind_, kind) != kind) list.setOffset(0);
    label("Text_Num").setNumber(std::ssize(lists_[kind]));

    globals().NEW_ITEM_APCK_AMOUNT[kind] = 0;
    if (kind == EQUIPMENT) newEquipment_ = 0;
    if (kind == RUNE) newRunes_ = 0;
    equipClick_ |= kind == EQUIPMENT;
    cardClick_ |= kind == SPRITE;
    showBadges();
}

void PackView::showBadges() {
    for (int tab = propsTab; tab <= materialsTab; ++tab) {
        const int count = tab == equipmentTab ? newEquipment_
                          : tab == runesTab   ? newRunes_
                                              : globals().NEW_ITEM_APCK_AMOUNT[kindOfTab[tab]];
        GUIButton(*tabs_.getButton(tab)).setNumber(count);
    }
}

void PackView::openAtlas() {
    mgr().ViewMgr->showView(_viewname::PACK_MAP).pageviewChange(atlasPageOfTab[pageindex_]);
}

void PackView::openWarehouse() {
    // Either condition is enough: if the thresholds were VIP 3 and level 50, a player with VIP 0
    // would get in at level 50.
    if (cache().Player->getVip() < res::kai::house_vip && cache().Player->getLevel() < res::kai::house_lv) {
        return G_TipsOfstr(tr("SAVE_10", res::kai::house_vip));
    }
    mgr().ViewMgr->showView(_viewname::PACK_HOUSE).setData(pageindex_);
    // Not onCloseSelfView, which would lead to the main view instead.
    closeSelfView();
}

void PackView::onCloseSelfView() {
    G_mainView();
}

void PackView::onCloseHandler() {
    for (const int kind : {PRO, EQUIPMENT, SPRITE, RUNE, MATERIAL}) {
        // Equipment and cards keep their marks unless their tab was opened; the other kinds lose
        // theirs in any case.
        if ((kind == EQUIPMENT && !equipClick_) || (kind == SPRITE && !cardClick_)) continue;
        for (const ItemPtr& item : lists_[kind]) item->isNew = false;
    }
    BaseView::onCloseHandler();
}

}  // namespace gb
