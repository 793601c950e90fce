/*
 * Shows another player's lineup, one page for each fielded card, with its summary, equipment and
 * runes. setData fills the pages and heads from the list given. Turning to a page shows the
 * summary from that list at once and asks for the seat's details, through askSeat_ if given and
 * the card proxy otherwise. setServerBack then fills in the worn items.
 */
#include "features/formation/formation_other_view.h"

#include "cache/card_stats.h"
#include "cache/items.h"
#include "cache/lineup.h"
#include "cache/player.h"
#include "cache/worn.h"
#include "features/common/screen.h"
#include "features/formation/card_proxy.h"
#include "features/formation/frames.h"
#include "features/formation/lineup_display.h"

namespace gb {
namespace {

// A single dot marks a prefix: "s1.Ann" is compared as "Ann". A name without a dot is compared
// whole, and one with several only up to the first, so "a.b.c" gives "a". An empty result never
// matches.
bool isOwnName(std::string_view name) {
    const size_t dot = name.find('.');
    const std::string_view bare =
        std::ranges::count(name, '.') == 1 ? name.substr(dot + 1) : name.substr(0, dot);
    return !bare.empty() && bare == cache().Player->getName();
}

}  // namespace

void FormationOtherView::init() {
    child<PageView>("PageView").onPageTurn({this, [this](size_t page) { pageTurned(page); }});
    onTap("Button_f", [this] { showRunes(!child("Image_10").visible()); });
    child("Button_f").setVisible(globals().g_ios_state != 0);
    clearCardSummary(*this);
    showWorn({}, {});
    showRunes(false);
}

void FormationOtherView::setData(OtherLineup lineup, SeatQuery askSeat) {
    lineup_ = std::move(lineup);
    askSeat_ = std::move(askSeat);
    // Without this, a new lineup opening on the page number last shown would be taken for a repeat
    // and not be loaded.
    lastPage_.reset();
    label("Text_title").setText(lineup_.tarName);

    // Taken from the whole list, before the cards that aren't fielded are dropped below, because
    // partners light bonds too.
    litKinds_ = kindsTakenBy(lineup_.tarCards);
    const bool namesPartners =
        std::ranges::any_of(lineup_.tarCards, [](const ItemPtr& card) { return isPartner(*card); });
    // A list that names no partners is completed from the cache, but only when the lineup is the
    // player's own.
    if (!namesPartners && isOwnName(lineup_.tarName)) litKinds_.merge(kindsTakenBy(partnerCards()));

    battleCards_ = lineup_.tarCards;
    std::erase_if(battleCards_, [](const ItemPtr& card) { return !isFielded(*card); });
    battleCards_.resize(std::min<size_t>(battleCards_.size(), seatCount));
    const auto fillPage = [this](Node& page, size_t index) { showCardPage(page, *battleCards_[index]); };
    child<PageView>("PageView").show(battleCards_.size(), {this, fillPage});
    for (int position = 1; position <= seatCount; ++position) {
        const BattleHead head(*this, position);
        const ItemPtr* card = entryAt(battleCards_, position);
        head.setVisible(card != nullptr);
        if (!card) continue;
        head.setData(*card);
        // Keeps the card's index, not its position, and setChoose looks it up among the current
        // cards.
        head.setCallBack(bind([this, index = (*card)->index] { setChoose(index); }));
    }
}

// Only scrolls; the head's mark and the details follow from pageTurned. An index that isn't in the
// lineup does nothing.
void FormationOtherView::setChoose(int index) {
    const auto found = std::ranges::find(battleCards_, index, &ItemRecord::index);
    if (found != battleCards_.end()) child<PageView>("PageView").scrollToPage(found - battleCards_.begin());
}

void FormationOtherView::pageTurned(size_t page) {
    // Stops a repeated report of one page from sending another request. The range is tested first,
    // so a page out of range doesn't overwrite lastPage_. Pages count from 0 and heads from 1:
    // page 2 selects head 3.
    if (page >= battleCards_.size() || std::exchange(lastPage_, page) == page) return;
    for (int position = 1; position <= seatCount; ++position)
        BattleHead(*this, position).setSelected(position == int(page) + 1);
    const ItemRecord& card = *battleCards_[page];
    showCardSummary(*this, card, litKinds_);
    if (askSeat_) return askSeat_(seatOf(card), lineup_.roleId);
    proxy().card->send_101202({seatOf(card), lineup_.roleId, lineup_.reqType});
}

void FormationOtherView::setServerBack(const OtherSeatReply& reply) {
    showCardSummary(*this, *makeItem(reply.cardInfo), litKinds_);
    // Both maps are keyed by the frame that shows the item. A piece without a part gets key 0,
    // which showWorn never reads, as it starts at 1.
    ItemsBySlot equipment;
    ItemsBySlot runes;
    for (const ItemInfo& piece : reply.equipInfos)
        equipment[itemRowOf(piece.mId).part.value_or(0)] = makeItem(piece);
    for (const ItemInfo& rune : reply.fwInfos) runes[slotOfWearIndex(rune.index)] = makeItem(rune);
    showWorn(equipment, runes);
}

void FormationOtherView::showWorn(const ItemsBySlot& equipment, const ItemsBySlot& runes) {
    // Goes through every part and not just the keys present, so the frames of a card that wears
    // less are updated as well.
    for (int part = 1; part <= partCount; ++part) {
        EquipmentFrame(*this, part).show(itemAt(equipment, part));
        RuneFrame(*this, part).show(itemAt(runes, part));
    }
}

void FormationOtherView::showRunes(bool shown) {
    for (const char* name : {"Heads", "PageView", "Equipment"}) child(name).setVisible(!shown);
    // This image's visibility is the only record of which side is shown; the button reads it to
    // toggle.
    child("Image_10").setVisible(shown);
    button("Button_f").setTitle(shown ? tr("EQUIPMENT_DEC15") : tr("DUI_DEC_09"));
}

}  // namespace gb
