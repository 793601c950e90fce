/*
 * Two screens for the lineup's partners: the slots with the bonds they light, and the list from
 * which a slot is filled. A tap on an empty slot opens the list, and one on a taken slot opens the
 * card's details with actions to replace it or take it off. Each path ends in a partner request
 * through the card proxy. Its reply comes back to updateInfo, which redraws the slots and
 * announces new bonds.
 */
#include "features/formation/card_friend.h"

#include "cache/lineup.h"
#include "cache/player.h"
#include "conf/item.h"
#include "features/card/pet_detail_view.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/formation/card_proxy.h"
#include "features/formation/lineup_display.h"

namespace gb {
namespace {

constexpr Color bondGold{255, 192, 0};
/// How far above the centre each tip of the bond pop-up starts.
constexpr std::array tipHeights{0, 50, -50, 100, -100, 150};

std::string partnerCell(int slot) {
    return fmt::format("Partner_{}", slot);
}

// The slot is still taken when the list opens, so a pick there is sent as a replacement.
void giveSlotToAnother(const ItemRecord& partner) {
    mgr().ViewMgr->showView(_viewname::CRADFRIEND_LIAS).setPos(partnerSlotOf(partner));
}

void takeOffPartner(const ItemRecord& partner) {
    proxy().card->send_104008({partnerSlotOf(partner), partner.index, PartnerOp::takeOff});
}

}  // namespace

void CardFriend::init() {
    for (int slot = 1; slot <= seatCount; ++slot) {
        Node& cell = child(partnerCell(slot));
        const bool open = isPartnerSlotOpen(slot, cache().Player->getLevel());
        cell.onTap(bind([this, slot] { slotTapped(slot); }));
        // showPartner reads this flag again to tell an open slot from a locked one, so it must be
        // set before setData runs.
        cell.setTouchable(open);
        cell.child("Lock").setVisible(!open);
        cell.child<Label>("Text_lock").setText(tr("RES_GG_11", partnerSlotLevel(slot)));
    }
}

void CardFriend::setData() {
    label("Text_power").setText(G_FormatPower(cache().Player->getPower()));
    showBattleCards();
    // Asked once for all the slots; showPartner then narrows it to the slots that can be filled.
    const bool hints = G_CheckFriend();
    for (int slot = 1; slot <= seatCount; ++slot) showPartner(slot, hints);
}

void CardFriend::showBattleCards() {
    int total = 0;
    for (const ItemPtr& card : battleCards()) {
        // A place outside the six is drawn at the nearest one: 0 goes to Place_1 and 9 to Place_6.
        Node& cell = child(fmt::format("Place_{}/Card", std::clamp(placeOf(*card), 1, seatCount)));
        const int lit = G_CountQM(card->mId);
        total += lit;
        cell.setVisible(true);
        cell.child<Label>("Text_count").setNumber(lit);
        showItemName(cell.child<Label>("Text_name"), *card);
        showFigure(cell.child("Stand"), *card, res::card::petdetail);
        showUltimateBadge(cell, card->mId);
    }
    label("Text_total").setNumber(total);
}

void CardFriend::showPartner(int slot, bool hints) {
    Node& cell = child(partnerCell(slot));
    const ItemPtr card = partnerIn(slot);
    showCardFace(cell, card.get());
    cell.child("Text_name").setVisible(card != nullptr);
    if (card) showItemName(cell.child<Label>("Text_name"), *card);
    // The plus blinks only on a slot that is empty and unlocked, and only while there is a hint to
    // give.
    setBlinking(cell.child("Image_plus"), hints && !card && cell.touchable(), 0.5);
}

void CardFriend::slotTapped(int slot) {
    const ItemPtr card = partnerIn(slot);
    // The slot's card is looked up at the tap, so the choice follows the current lineup and not
    // the one last drawn.
    if (!card) return mgr().ViewMgr->showView(_viewname::CRADFRIEND_LIAS).setPos(slot);
    PetDetailView& detail = mgr().ViewMgr->showView(_viewname::PETDETAIL);
    detail.setData({card});
    detail.setFrienddata();
    detail.setPlaceActions({{&mgr(), giveSlotToAnother}, {&mgr(), takeOffPartner}});
    detail.selectUpdate(1);
}

void CardFriend::updateInfo(int packIndex) {
    // Redraws whatever the request did. After a take-off the card is no longer among the partners,
    // so the loop below finds nothing to announce.
    setData();
    for (const ItemPtr& card : partnerCards()) {
        if (card->index == packIndex) announceBonds(card->mId);
    }
}

// One tip for each bond, all at the same time, told apart by their starting heights.
void CardFriend::announceBonds(int mId) {
    size_t shown = 0;
    for (const LitBond& bond : bondsLitBy(mId)) {
        Node& tip = layout().adopt(layout().make("BondTip"));
        tip.child<Label>("Text_tip")
            .setRuns({{fmt::format("[{}]", conf().Item->getName(bond.battleCardId)), bondGold},
                      {tr("RES_GG_14")},
                      {fmt::format("[{}]", bond.name), bondGold},
                      {tr("RES_GG_15")}});
        // The tip's position is read and shifted next, so the layout has to be settled first.
        settle();
        // The index moves on only while the table has entries: the third bond starts at -50, and a
        // seventh or later one at the centre.
        tip.setPosition(tip.position() + Vec2{0, shown < tipHeights.size() ? tipHeights[shown++] : 0});
        // The tip is opaque after 0.5 s, stops rising after 1 s and removes itself at 1.5 s, so no
        // one has to keep track of it.
        tip.run(act::sequence({act::parallel({act::fadeIn(0.5), act::moveBy(1, {0, 100})}), act::delay(0.5),
                               act::removeSelf()}));
    }
}

void CardFriendList::init() {
    // The bonds are counted once per card here, since both the sort and the rows need the number.
    for (const ItemPtr& card : freeCards()) candidates_.push_back({card, int(bondsLitBy(card->mId).size())});
    // Descending on every key: two bonds at quality 3 come before one bond at quality 5. Power and
    // then mId settle what is still equal.
    std::ranges::stable_sort(candidates_, std::greater(), [](const Candidate& candidate) {
        const ItemRecord& card = *candidate.card;
        return std::tuple(candidate.bonds, qualityOf(card.mId), ItemConf::getPower(card), card.mId);
    });
    child<TableView>("List").show(candidates_.size(),
                                  {this, [this](Node& row, size_t i) { fillRow(row, candidates_[i]); }});
}

void CardFriendList::fillRow(Node& row, const Candidate& candidate) {
    showCardFace(row, candidate.card.get());
    showItemName(row.child<Label>("Text_name"), *candidate.card);
    Label& about = row.child<Label>("Text_about");
    about.setText(tr("RES_GG_16", candidate.bonds));
    about.setTextColor(candidate.bonds > 0 ? bondGold : colors::white);
    // Reads slot_ only at the tap, so setPos may follow init.
    row.child("Button_field").onTap(bind([this, card = candidate.card] { send_shang(*card); }));
}

void CardFriendList::send_shang(const ItemRecord& card) {
    // Whether this puts or replaces depends on the slot's state at this moment. The list closes at
    // once, and the result shows when the proxy gets the reply.
    proxy().card->send_104008({slot_, card.index, partnerIn(slot_) ? PartnerOp::replace : PartnerOp::put});
    onCloseSelfView();
}

}  // namespace gb
