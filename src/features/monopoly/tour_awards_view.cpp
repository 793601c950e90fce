/*
 * Shows the lap rewards of the dice board and lets the player claim them. Each reply from the
 * server goes through setData, which sorts the table's rows by state, rebuilds the list and then
 * shows whatever rewards the reply carries. A tap on a claim button just sends a request; the rows
 * keep their state until setData gets another reply. The lap count comes from the open board view,
 * not from the reply.
 */
#include "features/monopoly/tour_awards_view.h"

#include "conf/activity/active.h"
#include "conf/lottery/monopoly.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

namespace tour_state {
// The states 0 and 1 are the values the reply's map holds for a row, while 2 stands for a row that
// the map lacks.
constexpr int claimed = 0;
constexpr int ready = 1;
constexpr int notEarned = 2;
}  // namespace tour_state

constexpr Color progressYellow{255, 232, 80};

}  // namespace

// The order within a group is that of `rows`, so id order depends on the table. With rows 1, 2, 3
// and awards {1: 0, 3: 1} the result is 3 ready, 2 not earned, 1 claimed.
std::vector<std::pair<const TourAwardRow*, int>> tourAwardOrder(const std::vector<const TourAwardRow*>& rows,
                                                                const IntMap& awards) {
    std::vector<std::pair<const TourAwardRow*, int>> ordered;
    // Goes over the rows once per state, so the order of the three calls below is the order of the
    // groups on screen.
    const auto pass = [&](auto matches, int state) {
        for (const TourAwardRow* row : rows) {
            const auto found = awards.find(row->id);
            if (matches(found)) ordered.emplace_back(row, state);
        }
    };
    pass([&](auto found) { return found != awards.end() && found->second == 1; }, tour_state::ready);
    pass([&](auto found) { return found == awards.end(); }, tour_state::notEarned);
    pass([&](auto found) { return found != awards.end() && found->second == 0; }, tour_state::claimed);
    return ordered;
}

void TourAwardsView::init() {
    label("Panel_1/Text_1").setText(tr("NONO_TOUR_DESC1"));
    label("Panel_1/Text_1_0").setText(tr("NONO_TOUR_DESC2"));
    label("Panel_1/Text_desc").setText(tr("NONO_TOUR_DESC3"));
    onTap("Button_close", [this] { onBtnClose(); });
}

void TourAwardsView::setData(const MonopolyTourReply& reply) {
    lines_.clear();
    for (const auto& [row, state] : tourAwardOrder(conf().Monopoly->getTourAward(), reply.awards))
        lines_.push_back({row, state});
    initListView();
    severCallBackAwards(reply.items);
}

void TourAwardsView::initListView() {
    // With the board closed the laps count as 0, which affects the progress text but not the
    // buttons, as these follow the reply's state.
    const ActiveMonopolyView* board = mgr().ViewMgr->get(_viewname::ACT_MONOPOLY_VIEW);
    const int laps = board ? board->getTourTimes() : 0;
    auto& list = child<ListView>("ListView_1");
    // Read before the list is cleared and put back after settle(), so that a claim does not throw
    // the player back to the top.
    const float offset = list.offset();
    const auto thresholds = conf().active->getTourAwards();
    list.clear();
    for (const Line& line : lines_) {
        Node& row = list.appendRow();
        row.setName(fmt::format("Tour_{}", line.row->id));
        // The activity's own threshold for the same id goes before the one in the row, which
        // serves when the activity has none.
        const auto same = std::ranges::find(thresholds, line.row->id, &TourAwardRow::id);
        const int needed = same == thresholds.end() ? line.row->tour_amount : (*same)->tour_amount;
        row.child<Label>("Panel_3_9/Text_num").setText(line.row->desc);
        auto& progress = row.child<Label>("Panel_3_9/Text_progress");
        // Caps the count at the goal: 12 laps of 10 needed show as 10 of 10.
        progress.setText(tr("CARD_104", std::min(laps, needed), needed));
        progress.setTextColor(progressYellow);
        row.child<RewardRow>("Panel_icon").setRewards(line.row->awards);
        auto& claim = row.child<Button>("Button_get");
        claim.setTitle(tr("DUI_DEC_80"));
        claim.setTag(line.row->id);
        // Captures the id by value, since the loop variable is gone when the tap comes.
        claim.onTap(bind([this, id = line.row->id] { onClickEReceiveBtn(id); }));
        claim.setVisible(line.state != tour_state::claimed);
        row.child("Image_completed").setVisible(line.state == tour_state::claimed);
        setClaimButton(claim, line.state == tour_state::ready ? ClaimState::claimable : ClaimState::locked,
                       tr("DUI_DEC_80"));
    }
    list.settle();
    list.setOffset(offset);
}

void TourAwardsView::severCallBackAwards(const std::vector<RewardInfo>& items) {
    if (items.empty()) return;
    showClaimedRewards(items, {.closeCaption = tr("HSUI_DESC12")});
}

void TourAwardsView::onClickEReceiveBtn(int id) {
    proxy().Monopoly->send_116216(1, id);
}

void TourAwardsView::onBtnClose() {
    G_refreshMonoView();
    closeSelfView();
}

}  // namespace gb
