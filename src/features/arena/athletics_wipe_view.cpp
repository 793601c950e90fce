/*
 * Appends a row for each sweep result, slides its filled parts in one by one, and then lets a
 * timer ask the arena proxy for the next sweep. The target and the flag from `setData` steer that
 * request, so they must be set before the first result arrives. Closing cancels the timer and ends
 * the sweep at the proxy.
 */
#include "features/arena/athletics_wipe_view.h"

#include "cache/fight.h"
#include "conf/item.h"
#include "features/arena/arena_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/player/level_up_view.h"
#include "features/task/task_banner.h"

namespace gb {
namespace {

using namespace act;

constexpr int itemSlots = 4;
constexpr float slideDistance = 500;
constexpr double slideSeconds = 0.1;
constexpr double pauseBeforeNext = 0.5;

}  // namespace

void AthleticsWipeView::init() {
    holdBannersWhileOpen(*this);
    onTap("Button_collect", [this] { onCloseSelfView(); });
}

void AthleticsWipeView::setData(Id64 target, bool continues) {
    target_ = target;
    continues_ = continues;
}

void AthleticsWipeView::rWipeInfo(const ArenaSweepReply& result) {
    results_.push_back(result);
    ListView& list = child<ListView>("List");
    Node& row = list.appendRow();
    // The result is stored first, so the count is already this row's ordinal: 1 for the first.
    fillRow(row, result, results_.size());
    list.settle();
    list.setOffset(list.maxOffset());

    std::vector<Node*> arriving{&row.child("Panel_badges"), &row.child("Panel_exp")};
    for (int slot = 1; slot <= itemSlots; ++slot) {
        Node& cell = row.child(fmt::format("Slot_{}", slot));
        if (cell.visible()) arriving.push_back(&cell);
    }
    // Each part waits for the one before it. With two item slots filled, four parts start at 0.1,
    // 0.2, 0.3 and 0.4 s, which leaves `start` at 0.5 and the next request at 1.0 s.
    double start = slideSeconds;
    for (Node* part : arriving) {
        part->setOpacity(0);
        // The two moves cancel out, so a part ends at its laid-out place.
        part->run(sequence({delay(start), fadeIn(0), moveBy(0, {-slideDistance, 0}),
                            moveBy(slideSeconds, {slideDistance, 0})}));
        start += slideSeconds;
    }
    if (!continues_ || results_.size() >= seriesLength) return;
    next_.cancel();
    next_ = after(start + pauseBeforeNext, [this] { proxy().arena->continueSweep(target_); });
}

void AthleticsWipeView::fillRow(Node& row, const ArenaSweepReply& result, size_t ordinal) {
    row.child<Label>("Text_ordinal").setText(tr("ATHLET_WIPE_ORDINAL", ordinal));
    row.child<Label>("Panel_badges/Text_amount").setNumber(result.money_hz);
    row.child<Label>("Panel_exp/Text_amount").setNumber(result.exp);
    for (int slot = 1; slot <= itemSlots; ++slot) {
        Node& cell = row.child(fmt::format("Slot_{}", slot));
        const ArenaSweepItem* item = entryAt(result.items, slot);
        cell.setVisible(item && item->index != 0);
        if (!cell.visible()) continue;
        cell.child<ItemCell>("Cell").setItem(item->mId, item->amount);
    }
}

void AthleticsWipeView::onCloseHandler() {
    // A timer left running would ask for another sweep after the series has ended.
    next_.cancel();
    proxy().arena->endSweep();
    BaseView::onCloseHandler();
}

void AthleticsWipeView::onCloseSelfView() {
    G_DelayRoleUp();
    cache().Fight->fightState = fight_state::none;
    closeSelfView();
}

}  // namespace gb
