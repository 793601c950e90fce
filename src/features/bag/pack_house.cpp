/*
 * Moves items between the bag and the warehouse with two screens, each built around an ItemPicker.
 * PackHouse loads its records page by page: requestNextPage sends, setSvrData appends, and the
 * picker's endShown asks again. PackHouseSave lists what may be stored from the bag cache and
 * sends the ticked slots. They meet through the view manager: the storing screen asks the open
 * warehouse for room, adds what it stored to the warehouse's count, and has it reload on closing.
 */
#include "features/bag/pack_house.h"

#include "cache/pack.h"
#include "cache/player.h"
#include "conf/shop/recharge.h"
#include "features/bag/pack_proxy.h"
#include "features/bag/pack_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int kindOfTab[] = {0, pack_type::PRO, pack_type::EQUIPMENT, pack_type::SPRITE};

bool bagHasRoomFor(int count) {
    const bool full = cache().Pack->isOverFlow(count);
    if (full) G_TipsOfstr(tr("SAVE_6"));
    return !full;
}

bool houseHasRoomFor(int count) {
    const PackHouse* house = mgr().ViewMgr->get(_viewname::PACK_HOUSE);
    // Without an open warehouse there is no capacity to test against, so the answer is that there
    // is no room.
    const bool full = !house || house->isOverFlow(count);
    if (full) G_TipsOfstr(tr("SAVE_7"));
    return !full;
}

bool canBeStored(const ItemRecord& item) {
    using namespace item_property;
    const PropertyMap& propertys = item.propertys;
    return item.index < slot_range::wornEquipment && propertys.get(battleSlot) == 0 &&
           propertys.get(partnerSlot) == 0 && !propertys.contains(secondsElapsed) &&
           !propertys.contains(secondsLeft);
}

ItemRecord toRecord(const HouseItem& stored) {
    return {.index = stored.index,
            .mId = stored.mid,
            .amount = stored.amount,
            .propertys = {stored.propMap.begin(), stored.propMap.end()}};
}

}  // namespace

void PackHouse::init() {
    picker_.emplace(child<TableView>("List"), bagHasRoomFor);
    // Not from inside the list's own layout, since a request puts up the veil.
    picker_->endShown.connect(this, [this] { after(0, [this] { requestNextPage(); }); });
    onTap("Button_take", [this] { takeOut(); });
    onTap("Button_row", [this] { picker_->selectRow(); });
    onTap("Button_store", [this] {
        setTaking(false);
        mgr().ViewMgr->showView(_viewname::PACK_HOUSE_SAVE).setData(tab_);
    });
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        loadTab(tab);
        return true;
    });
    // Comes last, because the click runs loadTab, which needs both picker_ and the callback set
    // above.
    tabs_.initClick(1);
}

void PackHouse::setData(int bagTab) {
    bagTab_ = bagTab;
    constexpr int houseCapacity = 40401;
    // Until this runs capacity_ is 0, and isOverFlow refuses even a single item.
    capacity_ = conf().Recharge->getVipLimit(cache().Player->getVip(), houseCapacity);
}

void PackHouse::loadTab(int tab) {
    tab_ = tab;
    pagesReceived_ = 0;
    picker_->setItems({});
    mayAskForMore_ = true;
    requestNextPage();
}

void PackHouse::requestNextPage() {
    // The flag drops as the request goes out, so repeated endShown signals cause one request. With
    // two pages received, it asks for page 3.
    if (std::exchange(mayAskForMore_, false))
        proxy().pack->requestHousePage(pagesReceived_ + 1, kindOfTab[tab_]);
}

void PackHouse::setSvrData(const HousePageReply& reply) {
    // Drops a reply for a kind whose tab has been left, and a page that was already added: once
    // page 1 is in, a second page 1 fails because 2 is expected.
    if (reply.type != kindOfTab[tab_] || reply.page != pagesReceived_ + 1) return;
    houseSize_ = reply.houseSize;
    // Adds nothing; the call redraws the label with the new total.
    setHouseSize(0);
    // An empty page leaves mayAskForMore_ false, which ends the paging until loadTab starts over.
    if (reply.houseItems.empty()) return;
    pagesReceived_ = reply.page;
    mayAskForMore_ = true;
    std::vector<ItemRecord> items;
    std::ranges::transform(reply.houseItems, std::back_inserter(items), toRecord);
    picker_->append(items);
}

void PackHouse::setHouseSize(int added) {
    houseSize_ += added;
    label("Text_size").setText(fmt::format("{}/{}", houseSize_, capacity_));
}

void PackHouse::setTaking(bool taking) {
    picker_->setSelecting(taking);
    child("Button_row").setVisible(taking);
    button("Button_take").setTitle(taking ? tr("SAVE_4") : tr("SAVE_2"));
}

void PackHouse::takeOut() {
    // The first press only brings up the check boxes; the next one sends the request.
    if (!picker_->selecting()) return setTaking(true);
    picker_->selection().empty() ? G_TipsOfstr(tr("SAVE_11"))
                                 : proxy().pack->takeFromHouse(picker_->selection());
}

void PackHouse::onCloseSelfView() {
    // A bagTab_ of 0 means that there is no bag tab to go back to.
    if (bagTab_) mgr().ViewMgr->showView(_viewname::PACK).selectpage(bagTab_);
    closeSelfView();
}

void PackHouseSave::init() {
    picker_.emplace(child<TableView>("List"), houseHasRoomFor);
    picker_->setSelecting(true);
    onTap("Button_row", [this] { picker_->selectRow(); });
    onTap("Button_store", [this] { store(); });
}

void PackHouseSave::setData(int tab) {
    tab_ = tab;
    std::vector<ItemRecord> candidates;
    for (const auto& [index, item] : cache().Pack->getTypePackInfo(kindOfTab[tab])) {
        if (canBeStored(*item)) candidates.push_back(*item);
    }
    std::ranges::stable_sort(
        candidates, {}, [](const ItemRecord& item) { return std::pair(-qualityOf(item.mId), item.mId); });
    picker_->setItems(std::move(candidates));
}

void PackHouseSave::store() {
    picker_->selection().empty() ? G_TipsOfstr(tr("SAVE_11"))
                                 : proxy().pack->storeInHouse(picker_->selection());
}

void PackHouseSave::refreshdata() {
    // Has to come before setData, which empties the selection that this count is taken from.
    if (auto* house = mgr().ViewMgr->get(_viewname::PACK_HOUSE))
        house->setHouseSize(int(picker_->selection().size()));
    stored_ = true;
    setData(tab_);
}

void PackHouseSave::onCloseSelfView() {
    auto* house = mgr().ViewMgr->get(_viewname::PACK_HOUSE);
    // The running count was already adjusted, but the warehouse's list still lacks the stored
    // items, so it loads again from page 1.
    if (house && stored_) house->refreshdata();
    closeSelfView();
}

}  // namespace gb
