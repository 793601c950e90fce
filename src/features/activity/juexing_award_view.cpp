/*
 * Lists the awakening tasks with their claim buttons and keeps them in step with the server.
 * Opening the view loads the table rows in id order and asks for the states; tapping a claim
 * button sends the same message with type 1 and the row's id. Both answers arrive in add_516177,
 * which merges the states, redraws, and then uses the original request to tell a claim from a
 * plain query. Only the query's answer starts the countdown.
 */
#include "features/activity/juexing_award_view.h"

#include <charconv>

#include "conf/activity/active.h"
#include "features/activity/active_proxy.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int claimable = 1;
constexpr int claimed = 2;
constexpr int claimRequest = 1;

/// "<row id>_<state>"; nothing when either part is not a number.
std::optional<std::pair<int, int>> parseState(std::string_view text) {
    // The first underscore splits the text, so "12_2" gives row 12 in state 2. Text without an
    // underscore, such as "12", or with an empty part, such as "_2", gives nothing. A number too
    // large for int is refused as well, since from_chars reports it as an error.
    const size_t cut = text.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    int id = 0, state = 0;
    const std::string_view idPart = text.substr(0, cut), statePart = text.substr(cut + 1);
    if (std::from_chars(idPart.data(), idPart.data() + idPart.size(), id).ec != std::errc{})
        return std::nullopt;
    if (std::from_chars(statePart.data(), statePart.data() + statePart.size(), state).ec != std::errc{})
        return std::nullopt;
    return std::pair{id, state};
}

}  // namespace

void JuexingAwardView::init() {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("");
    // Only pointers are kept, so the configuration table must outlive this view.
    for (const GeneAwakeRow& row : conf().active->getGeneAwake()) rows_.push_back(&row);
    std::ranges::stable_sort(rows_, {}, &GeneAwakeRow::id);
    proxy().Active->send_116177(0, 0);
}

void JuexingAwardView::add_516177(const AwakeningRewardsReply& reply, const AwakeningRewardsRequest& param) {
    // Merged into the known states rather than replacing them, so an answer that names a single
    // row leaves the others as they were. Entries that cannot be parsed are skipped.
    for (const std::string& entry : reply.itemStateList)
        if (const auto parsed = parseState(entry)) states_[parsed->first] = parsed->second;
    redraw();
    if (param.type == claimRequest) {
        stepDownCounter(&PlayerCache::getActAwak, &PlayerCache::setActAwak);
        if (!reply.itemList.empty())
            showClaimedRewards(reply.itemList, {.countInName = true, .unlessOpen = true});
        // A claim's answer ends here and leaves the running countdown alone.
        return;
    }
    countdown_.start(*this, reply.remainTime, {.show = showOnHub(G_getCountdownStr), .tickAtOnce = true});
}

void JuexingAwardView::redraw() {
    auto& list = child<ListView>("List");
    list.clear();
    std::vector<const GeneAwakeRow*> order, done;
    // Splitting the sorted rows in two keeps id order within each group: with ids 1, 2, 3 and row
    // 1 claimed, the order is 2, 3, 1. Indexing states_ adds a 0 for an unknown row, which fillRow
    // shows as locked.
    for (const GeneAwakeRow* row : rows_) (states_[row->id] == claimed ? done : order).push_back(row);
    order.insert(order.end(), done.begin(), done.end());
    for (size_t i = 0; i < order.size(); ++i) {
        Node& cell = list.appendRow();
        fillRow(cell, *order[i], states_[order[i]->id], i + 1 == order.size());
    }
}

void JuexingAwardView::fillRow(Node& cell, const GeneAwakeRow& row, int state, bool last) {
    cell.setName(fmt::format("Task_{}", row.id));
    cell.child<Label>("Text_title").setText(row.title);
    cell.child<Label>("Text_timesCaption").setText(tr("RES_ACT_JUEXING2"));
    cell.child<Label>("Text_times").setText(state == claimed ? "0/1" : tr("RES_ACT_JUEXING3"));
    fillRewardCells(cell.child<RewardRow>("Prizes"), row.awardList);
    cell.child("Image_line").setVisible(!last);
    Button& claim = cell.child<Button>("Button_claim");
    const ClaimState shown = state == claimable ? ClaimState::claimable
                             : state == claimed ? ClaimState::claimed
                                                : ClaimState::locked;
    // The id is copied into the handler, which runs long after this call. The 1 is the type that
    // add_516177 compares with claimRequest.
    claim.onTap(bind([id = row.id] { proxy().Active->send_116177(1, id); }));
    setClaimButton(claim, shown, tr("RES_ACT_JUEXING4"), tr("RES_ACT_JUEXING5"));
}

}  // namespace gb
