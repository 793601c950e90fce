/*
 * Draws the head, equipment and rune cells of a lineup screen. Each handle finds its cell by a
 * numbered node name and keeps only a reference and the number, so it can be made anew for each
 * use but must not outlive the screen. For equipment and runes, show draws what holds for any
 * player, and setData calls it before adding the hints, glows and locks of the player's own seat.
 */
#include "features/formation/frames.h"

#include "cache/lineup.h"
#include "cache/player.h"
#include "cache/worn.h"
#include "conf/formation/lineup.h"
#include "conf/item.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/formation/lineup_display.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

// This number and selectionGlow's are written out again in FormationView::init, which preloads
// them, so change them together.
constexpr int emptySeatHint = 404808;
constexpr int selectionGlow = 404835;
constexpr int runeFlash = 404856;

/// The name and the level that both kinds of frame have.
void showPlates(Node& cell, const ItemPtr& item, item_property::Id level) {
    cell.child("Plates").setVisible(item != nullptr);
    if (!item) return;
    showItemName(cell.child<Label>("Text_name"), *item);
    cell.child<Label>("Text_level").setText(tr("LINEUP_LEVEL", item->propertys.get(level)));
}

}  // namespace

BattleHead::BattleHead(Node& screen, int seat)
    : cell_(screen.child(fmt::format("Head_{}", seat))), seat_(seat) {}

// A card opens its seat whatever the level. With a lock level of 30, a player at 25 sees an empty
// seat locked, but a filled one open and free to tap.
void BattleHead::setData(const ItemPtr& card) const {
    const int lockLevel = conf().Open->getLockLv(seat_);
    const bool open = card || cache().Player->getLevel() >= lockLevel;
    showCardFace(cell_, card.get());
    cell_.child<ItemCell>("Cell").setCorner({});
    cell_.setTouchable(open);
    cell_.child("Lock").setVisible(!open);
    cell_.child<Label>("Text_lock").setText(fmt::format("LV.{}{}", lockLevel, tr("DUI_DEC_05")));
    Node& hint = cell_.child("Slot_empty");
    hint.setVisible(open && !card);
    setLoopingEffect(hint, hint.visible(), emptySeatHint, 1);
}

void BattleHead::setSelected(bool selected) const {
    Node& mark = cell_.child("Image_selected");
    mark.setVisible(selected);
    setLoopingEffect(mark, selected, selectionGlow);
}

EquipmentFrame::EquipmentFrame(Node& screen, int part)
    : cell_(screen.child(fmt::format("Equipment_{}", part))), part_(part) {}

void EquipmentFrame::show(const ItemPtr& piece) const {
    ItemCell& icon = cell_.child<ItemCell>("Cell");
    icon.setVisible(piece != nullptr);
    if (piece) icon.setItem(piece->mId);
    cell_.child("Empty").setVisible(!piece);
    showPlates(cell_, piece, item_property::strengthenLevel);
}

// The bag is searched only for an empty part. The suit glow depends on the seat as well as on the
// piece.
void EquipmentFrame::setData(const ItemPtr& piece, int seat) const {
    show(piece);
    setBlinking(cell_.child("Image_plus"), !piece && searbypart());
    setLoopingEffect(cell_.child("Cell"), piece && G_isSuitonWear(piece->mId, seat), suitGlow);
}

bool EquipmentFrame::searbypart() const {
    return !G_autoSearchEquipment(part_).empty();
}

RuneFrame::RuneFrame(Node& screen, int slot)
    : cell_(screen.child(fmt::format("Image_1_{}", slot))), slot_(slot) {}

void RuneFrame::show(const ItemPtr& rune) const {
    cell_.child<Sprite>("Image_rune")
        .setImage(rune ? conf().Item->getItemSrcbymid(rune->mId).value_or("") : "");
    showPlates(cell_, rune, item_property::runeLevel);
}

// The lock depends on the card as well as the slot. The plus blinks only if the slot is open,
// empty and the rune check for the card's seat succeeds, while Text_lock shows on every empty
// slot, open or not.
void RuneFrame::setData(const ItemPtr& rune, const ItemRecord& card) const {
    const bool open = isRuneSlotOpen(slot_, card);
    show(rune);
    initlock(open);
    cell_.child("Text_lock").setVisible(!rune);
    setBlinking(cell_.child("Image_plus"), open && !rune && G_isRuneForCard(seatOf(card)));
    setLoopingEffect(cell_.child("Image_rune"), rune && G_isRuneSuit(*rune), suitGlow);
}

// A locked slot takes no touches, so its tap callback is not reached.
void RuneFrame::initlock(bool open) const {
    cell_.setTouchable(open);
    cell_.child("Lock").setVisible(!open);
}

void RuneFrame::flash() const {
    mgr().effect->playOn(cell_, runeFlash);
}

}  // namespace gb
