/*
 * One message type serves both asking for the state and claiming, and setData() receives the
 * request along with the reply to tell the two apart. Either way it recomputes progress_ from the
 * recharge total, rebuilds the list and updates the bar. After a claim it also shows the rewards
 * of the requested day. claimDay() checks progress_ before sending, so setData() has to keep that
 * value current.
 */
#include "features/activity/touzi_view.h"

#include "conf/activity/active.h"
#include "conf/sys.h"
#include "features/activity/active_proxy.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int stateRequest = 1;
constexpr int claimRequest = 2;
// These values double as sort keys in rebuild(), so changing them also changes the order of the
// rows.
constexpr int claimable = 1;
constexpr int claimed = 2;
constexpr int shownRewards = 3;
/// Between the claimable days and the claimed ones.
constexpr double unstatedRank = 1.5;

}  // namespace

void TouZiView::init() {
    target_ = conf().Sys->getValue("act_invest_plan_max_diamond").whole();
    for (const char* key : {"RES_PPP_21", "RES_PPP_23", "RES_PPP_24", "RES_PPP_25", "RES_PPP_26",
                            "RES_PPP_27", "RES_PPP_28", "RES_PPP_29", "RES_PPP_30"})
        label(fmt::format("Text_{}", std::string_view(key).substr(8))).setText(tr(key));
    label("Text_target").setText(std::to_string(target_));
    child<ProgressBar>("Bar").setPercent(0);
    label("Text_progress").setText("0");
    auto& recharge = child<Button>("Button_recharge");
    recharge.setTitle(tr("RES_PPP_33"));
    recharge.onTap(bind([] { G_GoReCharge(); }));
    proxy().Active->send_116171(stateRequest, 0);
}

void TouZiView::setData(const InvestPlanReply& reply, const InvestPlanRequest& request) {
    // A recharge of 600 towards 1000 gives 60. A target of 0 or less counts as reached, which also
    // avoids dividing by zero.
    progress_ = target_ > 0 ? double(reply.totalRecharge) * 100 / double(target_) : 100;
    rebuild(reply);
    // progress_ itself may exceed 100; just the bar is capped.
    child<ProgressBar>("Bar").setPercent(std::min(progress_, 100.0));
    label("Text_progress").setText(fmt::format("{}/{}", reply.totalRecharge, target_));
    if (progress_ >= 100) {
        auto& recharge = child<Button>("Button_recharge");
        recharge.setEnabled(false);
        recharge.setBright(false);
        layouts().restyle(recharge, "disabled");
        recharge.setTitle(tr("RES_PPP_32"));
        // Overwrites the text set above so that it stops at the target: 1500 of 1000 reads
        // "1000/1000".
        label("Text_progress").setText(fmt::format("{}/{}", target_, target_));
    }
    // A plain state reply ends here; the rewards pop up for a claim alone.
    if (request.type != claimRequest) return;
    for (const InvestPlanRow& row : conf().active->getAllPlan()) {
        if (row.day != request.day) continue;
        if (!row.itemList.empty())
            showClaimedRewards(row.itemList, {.countInName = true, .unlessOpen = true});
        return;
    }
}

void TouZiView::rebuild(const InvestPlanReply& reply) {
    std::vector<Day> days;
    for (const InvestPlanRow& row : conf().active->getAllPlan()) {
        const auto state = reply.itemStateList.find(row.day);
        days.push_back(
            {&row, state == reply.itemStateList.end() ? std::nullopt : std::optional(state->second)});
    }
    // A day the reply does not mention is kept apart from one with state 0. If day 1 is claimed,
    // day 2 claimable and day 3 not mentioned, the keys 2, 1 and 1.5 give the order 2, 3, 1. Equal
    // keys are settled by row id.
    const auto rank = [](const Day& day) { return day.state ? double(*day.state) : unstatedRank; };
    std::ranges::stable_sort(days, [&](const Day& a, const Day& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a.row->id < b.row->id;
    });
    auto& list = child<ListView>("List");
    list.clear();
    for (const Day& day : days) fillRow(list.appendRow(), day);
}

void TouZiView::fillRow(Node& cell, const Day& day) {
    const InvestPlanRow& row = *day.row;
    cell.setName(fmt::format("Day_{}", row.day));
    cell.child<Label>("Text_day").setText(row.dec);
    // The row shows at most the first 3 rewards, while the pop-up after a claim receives the full
    // list. The view points into the configuration row and copies nothing.
    const std::span<const Reward> rewards(row.itemList.data(),
                                          std::min<size_t>(row.itemList.size(), shownRewards));
    fillRewardCells(cell.child<RewardRow>("Prizes"), rewards);
    Button& button = cell.child<Button>("Button_claim");
    button.onTap(bind([this, dayNumber = row.day] { claimDay(dayNumber); }));
    // A day without a state counts as 0 here and so appears locked.
    const int state = day.state.value_or(0);
    const ClaimState shown = state == claimable ? ClaimState::claimable
                             : state == claimed ? ClaimState::claimed
                                                : ClaimState::locked;
    setClaimButton(button, shown, tr("DIG_DEC20"), tr("DOUBLE_DEC11"));
}

void TouZiView::claimDay(int day) {
    // Below the target the tap gives a hint instead of a request; at 99.9 the claim is still held
    // back.
    if (progress_ < 100) return G_TipsOfstr(tr("RES_PPP_31"));
    proxy().Active->send_116171(claimRequest, day);
}

}  // namespace gb
