/*
 * Fills two lists from which a piece of equipment is chosen. The first gathers what fits one wear
 * position, worn pieces ahead of spares, and sends a wear request for the choice. The second
 * offers pieces of one quality as refining material and hands the choice to the strengthening
 * view, without any request of its own.
 */
#include "features/equipment/equipment_list_view.h"

#include "cache/equipment_stats.h"
#include "cache/items.h"
#include "conf/item.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_message_view.h"
#include "features/equipment/equipment_proxy.h"
#include "features/equipment/strengthen_view.h"

namespace gb {
namespace {

void showPiece(Node& row, const ItemRecord& piece) {
    showPieceRow(row, piece, statsOfPart(conf().Item->getItemPart(piece.mId)));
}

}  // namespace

void EquitmentListView::init() {
    child<CheckBox>("CheckBox_spares").onChange({this, [this](bool ticked) { showList(ticked); }});
}

void EquitmentListView::setData(int pos) {
    pos_ = pos;
    const int part = slotOfWearIndex(pos);
    spare_ = G_autoSearchEquipment(part);
    // The worn pieces are collected anew for each position, from every seat that has something on
    // this part. Only they are sorted here; the spares stay in the order they were found.
    worn_.clear();
    for (const auto& [seat, pieces] : wornEquipment()) {
        if (const ItemPtr piece = itemAt(pieces, part)) worn_.push_back(piece);
    }
    sortBestFirst(worn_);
    showList(child<CheckBox>("CheckBox_spares").selected());
}

void EquitmentListView::showList(bool sparesOnly) {
    ItemList pieces = sparesOnly ? ItemList{} : worn_;
    pieces.insert(pieces.end(), spare_.begin(), spare_.end());
    auto& list = child<TableView>("List");
    // The row callback holds its own copy of the list, because it outlives this call and a change
    // of the check box builds another list.
    list.show(pieces.size(), {this, [this, pieces](Node& row, size_t i) {
                                  showPiece(row, *pieces[i]);
                                  row.child("Button_wear").onTap(bind([this, piece = pieces[i]] {
                                      onHasEquitmentCallBack(*piece);
                                  }));
                              }});
    list.setOffset(0);
}

void EquitmentListView::onHasEquitmentCallBack(const ItemRecord& piece) {
    proxy().Equipment->reqWearEquipment(pos_, piece.index);
    mgr().ViewMgr->closeView(_viewname::EQUIPMENT_MESSAGE);
    closeSelfView();
}

void EquitmentJhListView::setData(ItemList candidates, int quality, const ItemPtr& chosen) {
    std::erase_if(candidates,
                  [quality](const ItemPtr& piece) { return itemQualityOf(piece->mId) != quality; });
    child<TableView>("List").show(
        candidates.size(),
        {this, [this, candidates, chosen](Node& row, size_t i) {
             const ItemPtr& piece = candidates[i];
             showPiece(row, *piece);
             auto& choose = row.child<Button>("Button_choose");
             choose.onTap(bind([this, piece] { onHasEquitmentCallBack(piece); }));
             // The button is disabled only if both slot and item id match, so a different item in
             // the same slot can still be chosen.
             choose.setEnabled(!chosen || chosen->index != piece->index || chosen->mId != piece->mId);
         }});
}

// A raised piece is not handed over: its rebirth is offered instead, with the closing of this list
// as the callback.
void EquitmentJhListView::onHasEquitmentCallBack(const ItemPtr& piece) {
    if (isRaisedPiece(*piece)) return offerRebirth(*piece, false, bind([this] { closeSelfView(); }));
    if (auto* strengthening = mgr().ViewMgr->get(_viewname::EQUIPMENT_QH))
        strengthening->updateLiftFrame(piece);
    closeSelfView();
}

}  // namespace gb
