/*
 * Turns comparison replies into two sides and shows their lineups next to each other. Every kind
 * of reply is first brought to the same side record, which the view keeps because taps on its rows
 * read it later. A tap opens the full lineup of that side, with the request type chosen by how the
 * comparison was opened. Flags in the friend cache, set before opening, decide where closing
 * leads.
 */
#include "features/arena/athletics_compare_view.h"

#include "cache/fight.h"
#include "cache/friend.h"
#include "cache/items.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "features/arena/athletics_view.h"
#include "features/card/pet_detail_view.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/formation/formation_other_view.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr size_t rowsPerSide = 6;
/// The other-lineup screen asks the server for an arena rival's cards by this type, for anybody else's by
/// the other.
constexpr int arenaRivalRequest = 1;
constexpr int playerRequest = 2;
/// Where a card without a seat goes when the lineup is sorted.
constexpr int unseated = 999;

ItemList recordsOf(const std::vector<ItemInfo>& cards) {
    ItemList records;
    for (const ItemInfo& card : cards) records.push_back(makeItem(card));
    return records;
}

// Both a missing seat and one of zero or less become 999, so such cards sort behind the seated
// ones.
int seatOf(const ItemRecord& card) {
    const int seat = card.propertys.get(item_property::battleSlot, unseated);
    return seat > 0 ? seat : unseated;
}

// The two reply types share these field names, so one template reads both. The ids come from the
// caller and are not taken from the reply.
template <class Reply>
std::pair<CompareSide, CompareSide> bothSides(const Reply& reply, Id64 tarAId, Id64 tarBId) {
    return {{reply.tarAName, reply.tarALvl, reply.tarAPower, recordsOf(reply.tarACards),
             recordsOf(reply.tarAXhbs), tarAId},
            {reply.tarBName, reply.tarBLvl, reply.tarBPower, recordsOf(reply.tarBCards),
             recordsOf(reply.tarBXhbs), tarBId}};
}

}  // namespace

std::pair<CompareSide, CompareSide> sidesOf(const CompareReply& reply, Id64 tarAId, Id64 tarBId) {
    return bothSides(reply, tarAId, tarBId);
}

std::pair<CompareSide, CompareSide> sidesOf(const CrossCompareReply& reply, Id64 tarAId, Id64 tarBId) {
    return bothSides(reply, tarAId, tarBId);
}

CompareSide sideOf(const ArenaCompareReply& reply) {
    return {reply.tarName,
            reply.tarLvl,
            reply.tarPower,
            recordsOf(reply.tarCards),
            recordsOf(reply.tarXhbs),
            cache().Fight->curFightId};
}

// Names decide which side is the player's, whichever comes first in the reply. If A bears the
// player's name, A gets the player's id and goes to the left, while B gets `other` and goes to the
// right.
void openComparison(const CompareReply& reply, Id64 other) {
    const Id64 own = cache().Player->getRoleId();
    const std::string& ownName = cache().Player->getName();
    auto [a, b] = sidesOf(reply, own, other);
    a.roleId = a.tarName == ownName ? own : other;
    b.roleId = b.tarName == ownName ? own : other;
    if (a.tarName == ownName) return AthleticsCompareView::open(b, a);
    AthleticsCompareView::open(a, b);
}

std::vector<CompareReceiver*> compareReceivers() {
    const auto open = [](Screen screen) { return mgr().ViewMgr->get(nameOf(screen).path); };
    std::vector<Screen> screens{Screen::contestComparison, Screen::contestGroups, Screen::friendCard};
    // One of the two winner screens is asked, the ranks taking precedence when they are open.
    screens.push_back(open(Screen::contestWinnerRanks) ? Screen::contestWinnerRanks : Screen::contestWinners);
    screens.insert(screens.end(), {Screen::islands, Screen::crossLadderRanks});
    std::vector<CompareReceiver*> receivers;
    for (const Screen screen : screens) {
        // The cast gives null both for a screen that is not open and for one that takes no
        // comparisons, so both drop out here.
        if (auto* receiver = dynamic_cast<CompareReceiver*>(open(screen))) receivers.push_back(receiver);
    }
    return receivers;
}

void AthleticsCompareView::open(const CompareSide& other, const CompareSide& mine, SeatQuery askSeat) {
    // onCloseSelfView reads this flag and then just closes, without going on to the arena's
    // ladder.
    cache().Friend->setOnlyClose(true);
    mgr().ViewMgr->showView(_viewname::ATHLETICS_COMPARE).setData(other, mine, std::move(askSeat));
}

void AthleticsCompareView::init() {}

void AthleticsCompareView::setData(const ArenaCompareReply& other) {
    // Both fields are reset because an earlier comparison may have left them set on this view.
    // They steer what `see` asks for.
    askSeat_ = {};
    twoSides_ = false;
    const PlayerCache& player = *cache().Player;
    left_ = {player.getName(),  player.getLevel(), player.getPower(), cache().Pack->getEquipCards(), {},
             player.getRoleId()};
    right_ = sideOf(other);
    showSide(Side::left, left_);
    showSide(Side::right, right_);
}

void AthleticsCompareView::setData(const CompareSide& other, const CompareSide& mine, SeatQuery askSeat) {
    askSeat_ = std::move(askSeat);
    twoSides_ = true;
    left_ = mine;
    right_ = other;
    showSide(Side::left, left_);
    showSide(Side::right, right_);
}

// Lists the seated cards in the order of the record, not by seat, and stops at the seventh, so six
// rows are filled at most.
void AthleticsCompareView::showSide(Side side, const CompareSide& record) {
    const std::string_view prefix = side == Side::left ? "Left" : "Right";
    Node& panel = child(prefix);
    panel.child<Label>("Text_player").setText(record.tarName);
    panel.child<Label>("Text_player_level").setText(tr("LINEUP_LEVEL", record.tarLvl));
    panel.child<Label>("Text_player_power").setText(tr("ATHLET_DESC8") + std::to_string(record.tarPower));
    ListView& list = panel.child<ListView>("List_cards");
    list.clear();
    size_t shown = 0;
    for (const ItemPtr& card : record.tarCards) {
        if (card->propertys.get(item_property::battleSlot) <= 0) continue;
        if (++shown > rowsPerSide) break;
        Node& row = list.appendRow();
        // The level stands once, beside the name.
        row.child<ItemCell>("Cell").setItem(card->mId, 0, &card->propertys);
        showItemName(row.child<Label>("Text_name"), *card);
        row.child<Label>("Text_level").setText(tr("LINEUP_LEVEL", card->propertys.get(property_index::LV)));
        showRestraintType(row, *card);
        // Carries the card's own index, not the row number, since cards without a seat take no
        // row.
        row.child("Button_see").onTap(bind([this, side, index = card->index] { see(side, index); }));
    }
}

void AthleticsCompareView::see(Side side, int index) {
    const CompareSide& record = side == Side::left ? left_ : right_;
    OtherLineup lineup{.tarName = record.tarName, .tarCards = record.tarCards, .roleId = record.roleId};
    // In an arena comparison the left side is the player and the right one the rival, so just the
    // right uses the rival's type. With two given sides both use the player type.
    lineup.reqType = twoSides_ || side == Side::left ? playerRequest : arenaRivalRequest;
    // Sorts the copy inside `lineup`, so the stored side keeps its order. Seats 2, none, 1 become
    // 1, 2, none, and cards without a seat stay in their order among themselves.
    std::ranges::stable_sort(lineup.tarCards, {}, [](const ItemPtr& card) { return seatOf(*card); });
    FormationOtherView& other = mgr().ViewMgr->showView(_viewname::OTHER_VIEW);
    other.setData(std::move(lineup), askSeat_);
    other.setChoose(index);
}

// The detail view is created and filled before it is shown.
void AthleticsCompareView::onOtherCard(const ArenaCardReply& reply) {
    PetDetailView& detail = mgr().ViewMgr->createView(_viewname::PETDETAIL);
    detail.setData({makeItem(reply.itemInfo)});
    detail.onCompareState();
    detail.selectUpdate(1);
    mgr().ViewMgr->showView(_viewname::PETDETAIL);
}

// Nothing after closeSelfView touches a member of this view. The close-only flag wins over the
// jump flag and is cleared on use; with neither set, the ladder is brought back and refreshed.
// Without pages both flags stay as they are.
void AthleticsCompareView::onCloseSelfView() {
    closeSelfView();
    Pages* scene = pages();
    if (!scene) return;
    FriendCache& flags = *cache().Friend;
    if (flags.getOnlyClose()) return flags.setOnlyClose(false);
    if (flags.getJumpFlag()) return flags.jumpToAthleticComp(false);
    if (auto* arena = scene->changeView(3, _viewname::ATHLETICS)) arena->updateRank();
}

}  // namespace gb
