/*
 * Turns cached or received world data into what the squad and vehicle panels display. A squad is
 * first gathered as a list, from the player's own pack or from a reply, and drawSquad then places
 * it by the position held in the cards' properties. The vehicle panels keep no choice of their
 * own: the two check boxes under the root node are the state, which show sets, tick keeps
 * exclusive and chosenLine reads back. That line is what openVehicleDialog expects, and the
 * activation button leads to a question whose confirmation sends the request.
 */
#include "features/big_world/world_parts.h"

#include "cache/big_world.h"
#include "cache/fortune.h"
#include "cache/items.h"
#include "cache/pack.h"
#include "conf/big_world/big_world.h"
#include "conf/head_code.h"
#include "conf/item.h"
#include "conf/profile/honours.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/vehicle_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

// Bounds both the length of a gathered squad and the slot numbers, so the squad node needs
// children Slot_1 to Slot_6.
constexpr int squadSize = 6;
/// The plane is drawn larger than the sled, and art 5 smaller than the others.
constexpr float planeScale = 0.84f;
constexpr float sledScale = 0.56f;
constexpr int smallArt = 5;

// A missing or out-of-range place falls back to slot 1: 4 stays 4, while 0 and 7 both give 1. The
// node lookup by slot name therefore stays within the existing slots.
int slotOf(const ItemRecord& card) {
    const int place = card.propertys.get(item_property::gridPosition);
    return place >= 1 && place <= squadSize ? place : 1;
}

std::string percent(int64_t value) {
    return fmt::format("{}%", value);
}

}  // namespace

// Null entries and cards without a positive battle property are skipped before counting, so they
// don't use up one of the six places.
ItemList ownSquad() {
    ItemList squad;
    for (const auto& [slot, card] : cache().Pack->getTypePackInfo(pack_type::SPRITE)) {
        if (!card || ItemConf::getBattleProperty(*card) <= 0) continue;
        squad.push_back(card);
        if (squad.size() == squadSize) break;
    }
    return squad;
}

// Builds fresh records holding just the id and the properties; the other fields keep their
// defaults. Cards after the sixth are dropped.
ItemList squadOf(const std::vector<WorldCard>& cards) {
    ItemList squad;
    for (const WorldCard& card : cards) {
        squad.push_back(std::make_shared<ItemRecord>(
            ItemRecord{.mId = card.mId, .propertys = vector2table(card.propertys)}));
        if (squad.size() == squadSize) break;
    }
    return squad;
}

// Clearing comes first, so a shorter squad leaves nothing of the previous one behind. Two cards
// with the same place share a slot, and the later one in the list is what shows.
void drawSquad(Node& squad, const ItemList& cards) {
    for (int slot = 1; slot <= squadSize; ++slot) {
        Node& place = squad.child(fmt::format("Slot_{}", slot));
        place.child<ItemCell>("Cell").clear();
        place.child<Label>("Text_name").setText("");
    }
    for (const ItemPtr& shown : cards) {
        const ItemRecord& card = *shown;
        Node& place = squad.child(fmt::format("Slot_{}", slotOf(card)));
        ItemCell& cell = place.child<ItemCell>("Cell");
        cell.setItem(card.mId, 0, &card.propertys);
        cell.setCorner(fmt::format("Lv.{}", card.propertys.get(property_index::LV, 1)));
        place.child<Label>("Text_name").setText(conf().Item->getName(card));
    }
}

// Sex 1 with a known portrait 7 ends in icon_role_107.png; sex 3 with an unknown portrait is
// clamped to 2 and falls back to 0, giving icon_role_200.png.
std::string portraitImagePath(int sex, int headId) {
    // A code from the server may name a sex or a portrait that there is none of.
    return fmt::format("res/views/ui_res/icon/icon_role_{}{:02}.png", std::clamp(sex, 1, 2),
                       conf().head->getItem(headId) ? headId : 0);
}

std::string baseImagePath(int imgId) {
    const HeadCode head = G_Split_Back(imgId);
    return portraitImagePath(head.sex, head.icon);
}

// Emptying the host first keeps repeated calls from stacking figures. Without a row the host stays
// empty.
void playVehicle(Node& host, int vehicleId, float scale) {
    host.removeAllChildren();
    const VehicleRow* row = conf().BigWorld->planOrFallback(vehicleId);
    if (!row) return;
    // The animation index is derived from the art number, two per art starting at 0: art 1 plays
    // 0, art 3 plays 4.
    Armature& figure = mgr().effect->playOn(host, row->effect, 2 * row->src - 2);
    figure.setScale(row->src == smallArt ? scale * 2 / 3 : scale);
}

// The check box handlers capture this, so the object must stay at the same address while they can
// fire, and the root node must outlive it.
VehiclePanels::VehiclePanels(Node& root, const Owner& owner, std::function<void(int line)> chosen)
    : root_(root), chosen_(std::move(chosen)) {
    for (const int line : {planeLine, sledLine}) {
        root_.child<CheckBox>(line == planeLine ? "Plane/Check" : "Sled/Check")
            .onChange({&owner, [this, line](bool selected) { tick(line, selected); }});
    }
    root_.child("Sled/Button_activate").onTap({&owner, [] { offerSled(); }});
}

void VehiclePanels::show(int planeId, int sledId, int lineInUse, bool own) {
    const bigworldmapConf& tables = *conf().BigWorld;
    const bool active = sledId > 0;
    const VehicleRow* plane = tables.getPlan(planeId);
    // A sled id of 0 or less means not activated; the row for level 0 of the sled line then serves
    // as a preview.
    const VehicleRow* sled = tables.getPlan(active ? sledId : int(vehicleId(sledLine, 0)));

    playVehicle(root_.child("Plane/Art"), planeId, planeScale);
    root_.child<Label>("Plane/Chosen/Text_name").setText(plane ? plane->name : "");
    playVehicle(root_.child("Sled/Art"), active ? sledId : int(vehicleId(sledLine, 0)), sledScale);
    root_.child<Label>("Sled/Chosen/Text_name").setText(sled ? sled->name : "");
    root_.child("Sled/Chosen").setVisible(active);
    root_.child("Sled/Offer").setVisible(!active);
    root_.child("Sled/Button_activate").setVisible(!active && own);
    root_.child<Label>("Sled/Offer/Text_cost")
        .setText(std::to_string(tables.setting(world_setting::sledActiveCost).whole()));
    root_.child("Plane/Chosen/Check").setVisible(own);
    root_.child("Sled/Chosen/Check").setVisible(own);
    root_.child<CheckBox>("Plane/Check").setSelected(lineInUse != sledLine);
    root_.child<CheckBox>("Sled/Check").setSelected(lineInUse == sledLine);

    // The preview sled adds nothing: a plane of 20 with an active sled of 15 shows 35%, with an
    // inactive one 20%.
    const int speed = (plane ? plane->prcent : 0) + (active && sled ? sled->prcent : 0);
    root_.child<Label>("Speed/Text_speed").setText(percent(speed));
    // Points into the table row, and is null unless an active sled has this bonus, which hides
    // both the label and the value.
    const int* bonus = active && sled && sled->collect_percent ? &*sled->collect_percent : nullptr;
    root_.child("Speed/Text_bonus_label").setVisible(bonus != nullptr);
    root_.child("Speed/Text_bonus").setVisible(bonus != nullptr);
    if (bonus) root_.child<Label>("Speed/Text_bonus").setText(percent(*bonus));
}

// Returns 0 when neither box is ticked, which openVehicleDialog answers with a tip.
int VehiclePanels::chosenLine() const {
    if (root_.child<CheckBox>("Plane/Check").selected()) return planeLine;
    if (root_.child<CheckBox>("Sled/Check").selected()) return sledLine;
    return 0;
}

void VehiclePanels::tick(int line, bool selected) {
    CheckBox& box = root_.child<CheckBox>(line == planeLine ? "Plane/Check" : "Sled/Check");
    // The pair always has one ticked: clearing it ticks it again, and asks nothing.
    if (!selected) return box.setSelected(true);
    // Relies on setSelected not firing onChange: otherwise unticking the other box would come back
    // here and tick it again.
    root_.child<CheckBox>(line == planeLine ? "Sled/Check" : "Plane/Check").setSelected(false);
    // Called after both boxes are settled, so a listener that asks chosenLine gets the new line.
    if (chosen_) chosen_(line);
}

bool openVehicleDialog(int chosenLine) {
    const BigWorldcache& world = *cache().BigWorld;
    if (chosenLine == planeLine) {
        mgr().ViewMgr->showView(_viewname::DWORLD_AIR_MSG).setData({.planId = world.getPland()});
        return true;
    }
    if (chosenLine != sledLine) {
        G_TipsOfstr(tr("RES_BIG_132"));
        return false;
    }
    if (world.getSledId() <= 0) {
        G_TipsOfstr(tr("RES_BIG_133"));
        return false;
    }
    // The sled dialog also receives the current plane's id, unlike the plane dialog, which gets a
    // single id.
    mgr()
        .ViewMgr->showView(_viewname::DWORLD_AIR_MSG)
        .setData({.planId = world.getSledId(), .oldplanId = world.getPland()});
    return true;
}

// Balance and cost are read when the question opens, and the confirmation compares those captured
// values; holding exactly the cost is enough. Being static, it ties the callback to the proxy
// instead of a panel.
void VehiclePanels::offerSled() {
    const int64_t held = cache().Fortune->getSksp();
    const int64_t cost = conf().BigWorld->setting(world_setting::sledActiveCost).whole();
    const Color white{255, 255, 255};
    ask(DialogRecord::Text{{tr("GUILD_DEC24"), white, 24.0f},
                           {.image = "image.SKSP"},
                           {std::to_string(cost), COLOR[2], 24.0f},
                           {tr("RES_BIG_135"), white, 24.0f}},
        Callback<>{proxy().BigWorld.get(), [held, cost] {
                       if (held < cost) return G_TipsOfstr(tr("NO_ENOUGH_SKSP"));
                       proxy().BigWorld->send_128019(
                           {.chooseId = sledLine, .reqType = vehicle_line::activate});
                   }});
}

}  // namespace gb
