// The part of the formation screen that shows what the selected seat wears.

#include "cache/items.h"
#include "cache/lineup.h"
#include "conf/item.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_list_view.h"
#include "features/equipment/equipment_message_view.h"
#include "features/equipment/equipment_proxy.h"
#include "features/formation/card_proxy.h"
#include "features/formation/formation_view.h"
#include "features/formation/frames.h"
#include "features/guide/guide_mgr.h"
#include "features/rune/rune_msg_view.h"

namespace gb {

// Two flags give three faces: equipment, runes or leader. The leader wins over the runes, but
// showsRunes_ is kept, so selecting a card brings back the side that was open. Only visibility,
// titles, pictures and head marks change here; fillFrames fills the cells.
void FormationView::setFwEq() {
    const bool showsCard = !showsLeader_;
    const bool isFullGame = globals().g_ios_state != 0;
    for (const char* name : {"Panel_sprite", "Equipment", "Features"})
        child(name).setVisible(showsCard && !showsRunes_);
    for (const char* name : {"Leader", "LeaderTitle", "Text_leader", "Panel_clone_0/Image_selected"})
        child(name).setVisible(showsLeader_);
    child("Image_10").setVisible(showsCard && showsRunes_);
    child("Button_2").setVisible(isFullGame);
    child("Button_f").setVisible(showsCard && isFullGame);
    child("Button_y").setVisible(showsCard);

    button("Button_z").setTitle(showsLeader_ ? tr("DEC_NEW_13_1") : tr("DUI_DEC_10"));
    button("Button_f").setTitle(showsRunes_ ? tr("DEC_NEW_10") : tr("DUI_DEC_09"));
    button("Button_y").setTitle(showsRunes_ ? tr("DUI_DEC_64") : tr("DUI_DEC_11"));
    child<Panel>("CardFigures").setBackground(assetAt("image.FORMAT", showsLeader_ ? 1 : 2));
    sprite("Image_caption").setImage(assetAt("font.MESSAGE", showsLeader_ ? 3 : 2));
    // An empty lineup gives seat 0, which matches no head, since heads count from 1.
    for (int seat = 1; seat <= seatCount; ++seat)
        BattleHead(*this, seat).setSelected(showsCard && seat == selectedSeat());
}

// Fills both kinds of frame whichever side is visible, which lets CallbtnFuben switch sides
// without filling them again. Without a card the plain show is used, because the rune lock is
// worked out from a card.
void FormationView::fillFrames() {
    const int seat = selectedSeat();
    for (int part = 1; part <= partCount; ++part) {
        if (showdata_) {
            EquipmentFrame(*this, part).setData(itemAt(equipment_[seat], part), seat);
            RuneFrame(*this, part).setData(itemAt(runes_[seat], part), *showdata_);
        } else {
            EquipmentFrame(*this, part).show(nullptr);
            RuneFrame(*this, part).show(nullptr);
        }
    }
}

// The dot belongs to the equipment side and is lit when checkEquipOne finds pieces for the seat;
// that search is skipped without a card. On the rune side each filled slot flashes instead.
void FormationView::setRedPoint() {
    child("img_hong").setVisible(showdata_ && !showsRunes_ && !checkEquipOne(selectedSeat()).empty());
    for (int slot = 1; showsRunes_ && slot <= partCount; ++slot) {
        if (runes_[selectedSeat()].contains(slot)) RuneFrame(*this, slot).flash();
    }
}

// The leader has neither side to switch, so a tip is shown and the flag stays as it was.
void FormationView::CallbtnFuben() {
    if (showsLeader_) return G_TipsOfstr(tr("ROLE_GONGHUI"));
    showsRunes_ = !showsRunes_;
    setFwEq();
    setRedPoint();
}

// The seat is worked out from the piece's own index, and the entry with that index gets the new
// record. Selecting the same page again then redraws the frames and the summary.
void FormationView::updateEquipment(const ItemPtr& piece) {
    for (auto& [part, worn] : equipment_[seatOfWearIndex(piece->index)]) {
        if (worn->index == piece->index) worn = piece;
    }
    selectCallBack(headpos_);
}

void FormationView::nextStepEquip() {
    const ItemsBySlot& worn = equipment_[selectedSeat()];
    if (!worn.empty()) equipmentTapped(worn.begin()->first);
}

// A filled part opens the details, which receive every seat's equipment and are then turned to
// this one. An empty part opens the list with the wear index that the chosen piece is to take.
void FormationView::equipmentTapped(int part) {
    if (!showdata_) return;
    proxy().card->setToindx(CardProxy::noSeat);
    if (equipment_[selectedSeat()].contains(part)) {
        EquipmentMessageView& details = mgr().ViewMgr->showView(_viewname::EQUIPMENT_MESSAGE);
        details.setData(equipment_);
        details.selectUpdate(selectedSeat(), part);
        mgr().Guide->continueGuide__({1046});
    } else {
        mgr()
            .ViewMgr->showView(_viewname::EQUIPMENT)
            .setData(wearIndex(slot_range::wornEquipment, selectedSeat(), part));
        mgr().Guide->continueGuide__({1039, 1057});
    }
}

// The same wear index names the worn rune to show, or the empty place to fill.
void FormationView::runeTapped(int slot) {
    const int index = wearIndex(slot_range::wornRunes, selectedSeat(), slot);
    if (runes_[selectedSeat()].contains(slot)) {
        proxy().card->setToindx(CardProxy::noSeat);
        return mgr().ViewMgr->showView(_viewname::RUNE_MSG).setSelectIndex(index);
    }
    mgr().ViewMgr->showView(_viewname::RUNE_LIST_VIEW).setWearpos(index);
}

// Works on the list that lights the dot in setRedPoint, and sends one request for each piece. The
// item table gives the part, which with the seat makes the target index; piece->index says which
// piece to move. The snapshot is not changed here.
void FormationView::oneKeyTapped() {
    if (!showdata_) return;
    if (showsRunes_) return mgr().ViewMgr->showView(_viewname::RUNE_PRO_MSG).setData(runes_[selectedSeat()]);
    proxy().card->setToindx(CardProxy::noSeat);
    for (const ItemPtr& piece : checkEquipOne(selectedSeat())) {
        const int part = conf().Item->getItemPart(piece->mId);
        proxy().Equipment->reqWearEquipment(wearIndex(slot_range::wornEquipment, selectedSeat(), part),
                                            piece->index);
    }
}

}  // namespace gb
