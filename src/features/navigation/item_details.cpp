/*
 * Opens the detail screen that suits an item's kind, and brings the player back to the place from
 * which a search for a material began. An item known by its id alone is shown from the tables; a
 * held one passes its record on where its kind has such a screen. Ways into the bag share openBag,
 * which can fail, so what follows it must check the result.
 */
#include "features/navigation/item_details.h"

#include "cache/player.h"
#include "cache/rune_stats.h"
#include "conf/activity/activity_ids.h"
#include "conf/item.h"
#include "features/bag/get_item_view.h"
#include "features/bag/map_view.h"
#include "features/bag/pack_view.h"
#include "features/bag/pro_message_view.h"
#include "features/card/pet_detail_view.h"
#include "features/common/screen.h"
#include "features/contest/contest_winner_set.h"
#include "features/equipment/equipment_message_view.h"
#include "features/formation/card_proxy.h"
#include "features/formation/formation_view.h"
#include "features/navigation/navigation.h"
#include "features/rune/rune_msg_view.h"
#include "features/task/task_view.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// Null when the bag cannot be opened.
PackView* openBag(int tab) {
    G_setMaintopinit();
    constexpr int bagPage = 7;
    // Null without a page scene or when the page change yields no view; the tab is selected only
    // on a bag that did open.
    PackView* bag = pages() ? pages()->changeView(bagPage, _viewname::PACK) : nullptr;
    if (bag) bag->selectpage(tab);
    return bag;
}

}  // namespace

void G_openItem(int mId) {
    const ItemRecord bare{.mId = mId};
    // An item without a type counts as 0, and a type with no case here opens nothing.
    switch (conf().Item->getType(mId).value_or(0)) {
        case pack_type::EQUIPMENT: return G_OpenEquip(bare, true);
        case pack_type::SPRITE: return G_OpenCard(bare, true);
        case pack_type::PRO:
        case pack_type::MATERIAL: return G_OpenMaterial(bare);
        case pack_type::RUNE: return G_OpenRun(G_CalculateRunePro(bare, 0));
    }
}

void G_OpenEquip(const ItemRecord& item, bool bare) {
    EquipmentMessageView& view = mgr().ViewMgr->showView(_viewname::EQUIPMENT_MESSAGE);
    // Bare drops all but the id, so the fields of a held piece do not show.
    view.updatePanel(bare ? ItemRecord{.mId = item.mId} : item);
    view.setOnlySee();
}

void G_OpenRun(const ItemRecord& rune) {
    // Sets the card proxy to no seat before the rune's view opens, so the view is not tied to a
    // seat chosen earlier.
    proxy().card->setToindx(CardProxy::noSeat);
    mgr().ViewMgr->showView(_viewname::RUNE_MSG).updateinfo(rune, true);
}

void G_OpenMaterial(const ItemRecord& item) {
    mgr().ViewMgr->showView(_viewname::PRO_TIPS).setData(item, true);
}

void showHeldItem(const ItemRecord& item) {
    const ItemRow* row = conf().Item->getItemConf(item.mId);
    if (!row) return;
    // A fragment is replaced by the item in arg1 before its own type is looked at, and that item
    // is shown bare, since the player holds the fragment and not the product.
    if (row->sp_type > 0 && row->args) return G_openItem(row->args->arg1);
    switch (row->type.value_or(0)) {
        case pack_type::PRO: return mgr().ViewMgr->showView(_viewname::PRO_TIPS).setData(item);
        case pack_type::EQUIPMENT: return G_OpenEquip(item);
        case pack_type::SPRITE: return G_OpenCard(item);
        // The other kinds pass on their id alone, so a held rune is shown by its table values.
        default: return G_openItem(item.mId);
    }
}

void G_GotoPack(const std::string& question) {
    ask(question, {&mgr(), [] {
                       mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
                       // The two screens are closed only once the player agrees, and before the
                       // bag opens.
                       closeChampionSettings();
                       openBag(PackView::cardsTab);
                   }});
}

void G_BackToMaterial() {
    const std::optional<ReturnPoint> point = cache().Player->getJumpData();
    // Without a stored return point the player stays on the current screen.
    if (!point) return;
    switch (point->screen) {
        case ReturnPoint::Screen::packView: openBag(point->selectedPage); break;
        case ReturnPoint::Screen::mapView:
            // The map lies over the bag and is shown only if the bag opened; both get the same
            // page number.
            if (openBag(point->selectedPage))
                mgr().ViewMgr->showView(_viewname::PACK_MAP).pageviewChange(point->selectedPage);
            break;
        case ReturnPoint::Screen::formationView: returnToFruitRecipe(*point); break;
        case ReturnPoint::Screen::Evolution: openLimitedActivity(activity_id::limitedPalace); break;
        case ReturnPoint::Screen::taskview:
            G_setMaintopinit();
            // A tab that refuses to open skips what would follow it.
            if (TaskView* tasks = pages()->changeView(0, _viewname::TASK)) {
                tasks->setOnlyPageIndex(TaskView::shopTab);
                mgr().Sound->playViewRW();
            }
            break;
    }
}

}  // namespace gb
