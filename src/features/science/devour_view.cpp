/*
 * Shows the cards of one star with a row of slots for the selected card, and lets the player
 * choose a copy to feed. Progress is a single step number per card in the science cache, and
 * slots, markers, box and sums are all derived from it. Feeding and taking out go through the
 * science proxy; its reply stores the new step and then calls updateCurrshow, which redraws. The
 * views and their tap handlers keep pointers or references to configuration rows, so those rows
 * must outlive them.
 */
#include "features/science/devour_view.h"

#include "cache/pack.h"
#include "cache/player.h"
#include "cache/science.h"
#include "conf/item.h"
#include "conf/science/science_core.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "features/science/science_core_proxy.h"
#include "features/science/science_core_view.h"

namespace gb {
namespace {

constexpr Color unearned{175, 172, 172};
constexpr int emptySlotOpacity = 90;
constexpr int greenQuality = 2;

int stepOf(const ScienceCardRow& card) {
    return cache().Science->getallStepOneByMid(card.id);
}

// The box waits from the moment all slots are filled until the step reaches claimedStep. With 3
// slots, step 2 is too early and step 3 is enough.
bool boxWaits(const ScienceCardRow& card) {
    return stepOf(card) >= card.slotCount() && stepOf(card) < ScienceCardRow::claimedStep;
}

ItemList copiesFor(const ScienceCardRow& card, int slot) {
    ItemList copies;
    for (const auto& [index, held] : cache().Pack->getTypePackInfo(pack_type::SPRITE)) {
        if (card.accepts(*held, slot)) copies.push_back(held);
    }
    return copies;
}

std::string bonusLines(const ScienceCardRow& card, int slot) {
    const auto* bonuses = entryAt(card.property_before, slot);
    if (!bonuses) return "";
    std::string lines;
    for (const auto& [stat, value] : *bonuses)
        lines += fmt::format("{}{}+{}", lines.empty() ? "" : "\n", trAt("DEC_NEW_03", stat), value);
    // Removes every space, including those inside the stat names.
    std::erase(lines, ' ');
    return lines;
}

}  // namespace

void DevourView::init() {
    onTap("Button_box", [this] {
        if (selected_) mgr().ViewMgr->showView(_viewname::DEVOURREWARD).setData1(*selected_);
    });
}

void DevourView::setData(const ScienceStarRow& star, int openlv) {
    // Both conditions must hold: the star is among the open ones and the player has its level. A
    // closed star still shows its cards, but offers no feeding and no red dots.
    open_ = openlv >= star.id && cache().Player->getLevel() >= star.lv;
    cardList_ = conf().ScienceCore->cardsOf(star.id);
    sprite("Image_title").setImage(assetAt("kjhx.LISTITEM4", star.id));
    label("Text_star").setText(trAt("KJHX_DEC_2", star.id));
    if (!cardList_.empty()) updateCurrshow(cardList_.front()->id);
}

void DevourView::updateCurrshow(int cardId) {
    const auto card = std::ranges::find(cardList_, cardId, &ScienceCardRow::id);
    // A reply may concern a card that is not in this star's list. The selection then stays as it
    // is.
    if (card != cardList_.end()) setCurrShow(**card);
    checkCradList();
}

void DevourView::setCurrShow(const ScienceCardRow& card) {
    // Has to be set before the list is shown, because setIteminfo compares addresses with it to
    // place the ring.
    selected_ = &card;
    Node& slots = child("Slots");
    slots.removeAllChildren();
    for (int slot = 1; slot <= card.slotCount(); ++slot)
        showSlot(slots.adopt(layout().make("Slot")), card, slot);
    label("Text_box").setText(tr("RES_GG_24", nameInSlot(card, card.slotCount())));
    label("Text_box").setTextColor(COLOR[qualityOf(card.id)]);
    showScienceBox(child("Button_box"), card.star(), boxWaits(card),
                   stepOf(card) >= ScienceCardRow::claimedStep);
    child<TableView>("List").show(cardList_.size(), {this, [this](Node& entry, size_t index) {
                                                         setIteminfo(entry, *cardList_[index]);
                                                     }});
}

void DevourView::showSlot(Node& view, const ScienceCardRow& card, int slot) {
    // Slots count from 1 and the step is the last filled one. With step 2 of 4 on an open star,
    // slots 1 and 2 are filled, slot 3 can be fed and slot 4 stays dim. The figure in a slot has
    // stage slot - 1, so the first one shows stage 0.
    const int step = stepOf(card);
    const bool filled = slot <= step;
    const bool next = open_ && slot == step + 1;
    const std::string name = nameInSlot(card, slot);
    view.setTag(slot);
    auto& figure = view.child("Stand").add<PetUi>(card.id, PropertyMap{{item_property::stage, slot - 1}});
    figure.setAnchor({0.5, 0});
    figure.setScale(res::card::petdetail);
    figure.setOpacity(filled ? 255 : emptySlotOpacity);
    view.child<Label>("Text_name").setText(name);
    view.child<Label>("Text_name").setTextColor(COLOR[qualityOf(card.id)]);
    view.child<Label>("Text_bonus").setText(bonusLines(card, slot));
    view.child<Label>("Text_bonus").setTextColor(filled ? COLOR[greenQuality] : unearned);
    view.child("Image_arrow").setVisible(slot < card.slotCount());
    view.child<Label>("Text_prompt").setText(next ? tr("RES_GG_20", name) : "");

    view.child("Button_feed").setVisible(next);
    setBlinking(view.child("Image_feed"), next, 0.5);
    // The copies are gathered at the tap, so the choice reflects the bag as it is then.
    view.child("Button_feed").onTap(bind([&card, slot] {
        mgr().ViewMgr->showView(_viewname::DEVOUR_CHOOSE).setData(copiesFor(card, slot));
    }));
    // Copies come out in reverse order, as the button appears just on the last filled slot. At
    // step 0 no slot matches.
    view.child("Button_out").setVisible(slot == step);
    view.child("Button_out").onTap(bind([this, &card] {
        ask(tr("RES_GG_27"), bind([&card] { proxy().ScienceCore->send_127004(card.id); }));
    }));
}

void DevourView::setIteminfo(Node& entry, const ScienceCardRow& card) {
    const int step = stepOf(card);
    entry.setTag(card.id);
    entry.child<ItemCell>("Cell").setItem(card.id);
    entry.child("Ring").setVisible(&card == selected_);
    // The dot means that something can be done: a box waits or a copy for the next slot is in the
    // bag. The slot count is tested first, so that copiesFor is not asked about a slot past the
    // end.
    entry.child("RedDot").setVisible(
        open_ && (boxWaits(card) || (step < card.slotCount() && !copiesFor(card, step + 1).empty())));
    for (int slot = 1; Node * marker : entry.child("Markers").children()) {
        marker->setVisible(slot <= card.slotCount());
        // The increment belongs in this last use, as the lines above need the same number. With 3
        // slots and step 1, three markers show and the first is lit.
        marker->child("Lit").setVisible(slot++ <= step);
    }
    entry.onTap(bind([this, &card] { setCurrShow(card); }));
}

void DevourView::checkCradList() {
    PropertyMap sums;
    // Adds up all cards of the star, not just the selected one. Each line in the layout carries
    // the id of its stat as its tag.
    for (const ScienceCardRow* card : cardList_) card->addBonuses(stepOf(*card), sums);
    for (Node* line : child("Bonuses").children())
        line->child<Label>("Text_sum").setText(fmt::format("+{}", sums.get(line->tag())));
}

void DevourViewChoos::setData(ItemList cards) {
    // Read before the list is moved into the callback below; argument evaluation order is not
    // fixed, so a size taken inside the call could be that of an emptied list.
    const size_t count = cards.size();
    child<TableView>("List").show(count, {this, [this, cards = std::move(cards)](Node& row, size_t index) {
                                              showCard(row, cards[index]);
                                          }});
}

void DevourViewChoos::showCard(Node& row, const ItemPtr& card) {
    showCandidateRow(row, *card);
    // The id and bag index together name the copy to feed. The screen closes at once, and the
    // outcome reaches DevourView through the proxy.
    row.child("Button_choose").onTap(bind([this, card] {
        proxy().ScienceCore->send_127002(card->mId, card->index);
        onCloseSelfView();
    }));
}

}  // namespace gb
