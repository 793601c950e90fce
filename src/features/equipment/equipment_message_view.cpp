/*
 * Shows one piece of equipment with its growth and its suit, and lets the player browse the worn
 * pieces or go on to change, strengthen or refine this one. updatePanel is the centre: it copies
 * the piece into shown_, from which the helpers and buttons work. data_ holds the worn pieces, and
 * serves both for browsing and for counting how much of the suit is worn. selectUpdate looks
 * pieces up there, so setData has to come before it.
 */
#include "features/equipment/equipment_message_view.h"

#include "cache/equipment_stats.h"
#include "cache/items.h"
#include "cache/player.h"
#include "conf/equipment/suit.h"
#include "conf/item.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_list_view.h"
#include "features/equipment/strengthen_view.h"
#include "features/guide/guide_mgr.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

// Colours a suit bonus whose number of pieces is reached; the grey below marks the other bonuses
// and the captions of pieces not worn.
constexpr Color inForce{255, 104, 22};
constexpr Color notYet{175, 172, 172};
constexpr int strengthenGuideStep = 1047;

}  // namespace

void EquipmentMessageView::init() {
    onTap("Button_left", [this] { browse(-1); });
    onTap("Button_right", [this] { browse(1); });
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind([this] { browse(-1); }));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind([this] { browse(1); }));
    onTap("Button_strengthen", [this] { strengthen(); });
    onTap("Button_refine", [this] { refine(); });
    onTap("Button_change", [this] { mgr().ViewMgr->showView(_viewname::EQUIPMENT).setData(shown_.index); });
}

// Emptying data_ leaves nothing to browse and makes every suit piece count as not worn. The suit
// is redrawn from shown_, so a piece must have been set by updatePanel before.
void EquipmentMessageView::setOnlySee() {
    data_.clear();
    for (const char* name :
         {"Button_left", "Button_right", "Button_change", "Button_strengthen", "Button_refine"})
        child(name).setVisible(false);
    addItemList();
}

void EquipmentMessageView::selectUpdate(int seat, int part) {
    // at() would throw for a seat that is absent, hence the test; a missing seat or part leaves
    // the panel as it was.
    if (const ItemPtr piece = data_.contains(seat) ? itemAt(data_.at(seat), part) : nullptr)
        updatePanel(*piece);
}

void EquipmentMessageView::browse(int direction) {
    if (const ItemPtr piece = wornBeside(data_, shown_.index, direction)) updatePanel(*piece);
}

void EquipmentMessageView::updatePanel(const ItemRecord& piece) {
    // The copy comes first because addItemList and showGrowth read shown_ and not the parameter.
    shown_ = piece;
    showItemName(label("Text_name"), piece);
    child<ItemCell>("Cell_piece").setRecord(piece);
    child<Stars>("Stars").setCount(qualityOf(piece.mId));
    addItemList();
    showGrowth("Panel_strengthen", strengthenLevel(piece), strengthenCap(piece, cache().Player->getLevel()),
               strengthenedStats(piece));
    showGrowth("Panel_refine", refineLevel(piece), conf().Item->getMaxJhLv(piece.mId), refineBonus(piece));
    child<ListView>("List").setOffset(0);
}

void EquipmentMessageView::showGrowth(std::string_view name, int level, int cap, const PropertyMap& values) {
    Node& panel = child(name);
    // A piece that cannot grow is never flagged as having reached its cap, even where level and
    // cap are both 0; it gets the note instead.
    showLevel(panel, level, cap, canGrow(shown_) && level >= cap);
    panel.child("Text_note").setVisible(!canGrow(shown_));
    std::vector<int> stats{property_index::POWER};
    std::ranges::copy(statsOfPart(conf().Item->getItemPart(shown_.mId)), std::back_inserter(stats));
    showStatLines(panel.child("Stats"), stats, values, "+");
}

// Looks only at the seat that wears the shown piece, and compares item ids.
bool EquipmentMessageView::isSuitOnCard(int mId) const {
    const auto seat = data_.find(seatOfWearIndex(shown_.index));
    return seat != data_.end() &&
           std::ranges::any_of(seat->second, [mId](const auto& worn) { return worn.second->mId == mId; });
}

void EquipmentMessageView::addItemList() {
    const std::optional<int> suit = itemRowOf(shown_.mId).suit_id;
    child("Panel_suit").setVisible(suit.has_value());
    auto& pieces = child<RewardRow>("Pieces");
    Node& bonuses = child("Bonuses");
    // Both lists are emptied before the early return, or a piece without a suit would keep the
    // entries of the one shown before.
    pieces.removeAllChildren();
    bonuses.removeAllChildren();
    if (!suit) return;

    int worn = 0;
    for (const int mId : conf().Suit->getEquipmentIdList(*suit)) {
        ItemCell& cell = pieces.addReward(mId, 0);
        worn += isSuitOnCard(mId);
        if (!isSuitOnCard(mId)) cell.child<Label>("Text_caption").setTextColor(notYet);
    }
    int needed = SuitConf::fewestPieces - 1;
    for (const std::string& text : conf().Suit->getEquipmentNameList(*suit)) {
        // The count rises before an empty text is skipped. Were fewestPieces 2, the third text
        // would need 4 pieces even if the second were empty; with 3 worn, the lines for 2 and 3
        // would be in force and that for 4 grey.
        ++needed;
        if (text.empty()) continue;
        Node& line = bonuses.adopt(layout().make("Bonus"));
        line.child<Label>("Text_count").setText(fmt::format("{}{}", needed, tr("EQUIPMENT_SUIT")));
        line.child<Label>("Text_bonus").setText(text);
        line.setColor(needed <= worn ? inForce : notYet);
    }
}

void EquipmentMessageView::strengthen() {
    if (!canGrow(shown_)) return G_TipsOfstr(tr("EQUIPMENT_LOWER3QH"));
    openStrengthening(shown_, StrengthenView::strengthenPage);
    mgr().Guide->continueGuide__({strengthenGuideStep});
    // Closing comes last, since shown_ is a member of this view and is passed on by reference.
    closeSelfView();
}

void EquipmentMessageView::refine() {
    // The player's level is tested first, so below it that message appears even for a piece that
    // cannot be refined.
    if (cache().Player->getLevel() < refiningOpenLevel) return G_TipsOfstr(tr("LV20OPEN"));
    if (!canGrow(shown_)) return G_TipsOfstr(tr("EQUIPMENT_LOWER3JL"));
    openStrengthening(shown_, StrengthenView::refinePage);
    closeSelfView();
}

}  // namespace gb
