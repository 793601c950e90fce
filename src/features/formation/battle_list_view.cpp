/*
 * Lists the cards that can go into the lineup and sends the player's choice. setData stores the
 * target and the operation, then showList gathers and sorts the cards, and a tap on a row's button
 * ends in pick. The check box rebuilds the list with or without the cards already fielded.
 */
#include "features/formation/battle_list_view.h"

#include "cache/card_stats.h"
#include "cache/lineup.h"
#include "conf/item.h"
#include "features/card/pet_detail_view.h"
#include "features/common/card_display.h"
#include "features/common/screen.h"
#include "features/formation/card_proxy.h"
#include "features/formation/change_formation_view.h"
#include "features/formation/lineup_display.h"
#include "features/guide/guide_mgr.h"

namespace gb {

void BattleListView::init() {
    const ViewMgr& views = *mgr().ViewMgr;
    // Decided once, by which screens are open when this one is created.
    child("Filter").setVisible(!views.get(_viewname::CHANGE_FORMATION) && !views.get(_viewname::PETDETAIL));
    child<CheckBox>("CheckBox").onChange({this, [this](bool) { showList(); }});
}

void BattleListView::setData(int pos, LineupOp type) {
    pos_ = pos;
    type_ = type;
    showList();
}

void BattleListView::showList() {
    shown_ = freeCards();
    // Unticked, the box adds the fielded cards to the free ones; ticked, it leaves only the free
    // ones.
    if (!child<CheckBox>("CheckBox").selected()) std::ranges::copy(battleCards(), std::back_inserter(shown_));
    // false sorts before true, so fielded cards lead, then the strongest, then the lowest mId. A
    // fielded card of power 900 stands before a free one of 5000. Power is widened before it is
    // negated, so no int value overflows.
    std::ranges::stable_sort(shown_, {}, [](const ItemPtr& card) {
        return std::tuple(!isFielded(*card), -int64_t{ItemConf::getPower(*card)}, card->mId);
    });
    TableView& list = child<TableView>("List");
    list.show(shown_.size(), {this, [this](Node& row, size_t i) { fillRow(row, shown_[i]); }});
    list.setOffset(0);
}

void BattleListView::fillRow(Node& row, const ItemPtr& card) {
    showCardFace(row, card.get());
    showItemName(row.child<Label>("Text_name"), *card);
    showRestraintType(row, *card);
    row.child<Label>("Text_about").setText(conf().Item->getItemDescribe(card->mId));
    row.child<Label>("Text_hp").setNumber(card->propertys.get(property_index::MAX_HP));
    row.child<Label>("Text_attack").setNumber(card->propertys.get(property_index::ATK));
    row.child("Fielded").setVisible(isFielded(*card));

    Button& action = row.child<Button>("Button_field");
    layouts().restyle(action, isFielded(*card) ? "secondary compact" : "primary compact");
    action.setTitle(isFielded(*card) ? tr("BATTLE_DEC1") : tr("BATTLE_DEC2"));
    // Captures the card itself, not its row number, so a list sorted anew can't change what this
    // button acts on.
    action.onTap(bind([this, card] { pick(*card); }));
}

void BattleListView::pick(const ItemRecord& card) {
    // Taking a card off ignores type_ and pos_, since takeOff looks up the card's own place.
    isFielded(card) ? proxy().card->takeOff(card) : proxy().card->reqBattle(card, type_, pos_);
    mgr().Guide->continueGuide__({1010});
    onCloseSelfView();
}

}  // namespace gb
