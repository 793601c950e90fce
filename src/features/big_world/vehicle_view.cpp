/*
 * Fills the vehicle dialog with a level on the left and the next one on the right, and asks the
 * server for the upgrade. setData() settles the drawing scale before showSide() draws either
 * vehicle, since both use it. A level without a successor leaves just the left side and a dead
 * button. upgrade() works on the level that setData() kept last.
 */
#include "features/big_world/vehicle_view.h"

#include "conf/big_world/big_world.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/world_map_view.h"
#include "features/big_world/world_parts.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int smallArt = 5;
constexpr size_t shownPrices = 2;

std::string moneyIcon(int type) {
    switch (type) {
        case world_money::diamonds: return "image.ZS";
        case world_money::badges: return "image.BADGE";
        case world_money::dataSources: return "image.SJY";
        case world_money::fragments: return "image.SKSP";
        default: return "image.GOLD";
    }
}

}  // namespace

void DWorldAirView::init() {
    onTap("Button_upgrade", [this] { upgrade(); });
}

void DWorldAirView::setData(const VehicleShown& shown) {
    planId_ = shown.planId;
    const bigworldmapConf& tables = *conf().BigWorld;
    const VehicleRow* current = tables.getPlan(planId_);
    const VehicleRow* next = tables.getPlan(planId_ + 1);
    if ((current && current->src == smallArt) || (next && next->src == smallArt)) scale_ = 1;
    showSide("Left", planId_);
    const bool top = next == nullptr;
    child("Right").setVisible(!top);
    child("Image_arrow").setVisible(!top);
    child("Price").setVisible(!top);
    label("Left/Text_heading").setText(tr(top ? "RES_BIG_108" : "RES_BIG_50"));
    // this-> is needed here: the local variable hides the method of the same name.
    Button& button = this->button("Button_upgrade");
    button.setEnabled(!top);
    button.setBright(!top);
    if (top) return;
    showSide("Right", planId_ + 1);
    // The price of a step stands in the row of the level that it starts from, not in the next
    // one's.
    showPrice(current ? current->cost_res : std::vector<MoneyPair>{});
}

void DWorldAirView::showSide(std::string_view side, int vehicleId) {
    Node& root = child(side);
    const VehicleRow* row = conf().BigWorld->getPlan(vehicleId);
    root.child<Label>("Text_name").setText(row ? row->name : "");
    root.child<Label>("Text_speed").setText(fmt::format("{}%", row ? row->prcent : 0));
    const bool bonus = row && row->collect_percent;
    root.child("Row_bonus").setVisible(bonus);
    if (bonus) root.child<Label>("Text_bonus").setText(fmt::format("{}%", *row->collect_percent));
    playVehicle(root.child("Art"), vehicleId, scale_);
}

void DWorldAirView::showPrice(const std::vector<MoneyPair>& price) {
    for (size_t slot = 0; slot < shownPrices; ++slot) {
        // Slots count from 0, the layout's nodes from 1.
        Node& pair = child(fmt::format("Price/Cost_{}", slot + 1));
        pair.setVisible(slot < price.size());
        if (slot >= price.size()) continue;
        pair.child<Sprite>("Image_money").setImage(moneyIcon(price[slot].type));
        pair.child<Label>("Text_amount").setText(G_transFormMoney(price[slot].amount));
    }
}

void DWorldAirView::upgrade() {
    // Without a cell, getFly() just tells whether the player's own march is in flight, with no
    // message or question of its own.
    if (DWorldMainView* map = mgr().ViewMgr->get(_viewname::DWORLD_MAIN); map && map->getFly())
        return G_TipsOfstr(tr("RES_BIG_109"));
    if (const VehicleRow* row = conf().BigWorld->getPlan(planId_)) {
        // The costs are checked in order, and the first that G_BuyAnything() turns down ends the
        // upgrade before anything is sent.
        for (const MoneyPair& cost : row->cost_res)
            if (!G_BuyAnything(cost.type, cost.amount)) return;
    }
    proxy().BigWorld->send_128007({.planId = int(vehicleLine(planId_))});
}

}  // namespace gb
