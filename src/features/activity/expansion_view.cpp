/*
 * Lists the expansion tiers with their claim states and sends the claim for a tapped one. The
 * request with 0, 0 asks for the state and the one with 1 and an id claims a tier; add_516179
 * tells the replies apart by type. Either reply carries the states, so both end in setData, which
 * rebuilds the list.
 */
#include "features/activity/expansion_view.h"

#include "conf/activity/active.h"
#include "features/activity/active_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int claimReply = 1;

// Only 1 and 2 have a meaning here; a tier the server does not mention, or gives another number,
// counts as locked.
ClaimState stateOf(const IntMap& states, int id) {
    const auto found = states.find(id);
    if (found == states.end()) return ClaimState::locked;
    switch (found->second) {
        case 1: return ClaimState::claimable;
        case 2: return ClaimState::claimed;
        default: return ClaimState::locked;
    }
}

}  // namespace

void ExpansionView::init() {
    label("Text_level").setText(std::to_string(cache().Player->getLevel()));
    label("Text_time").setText(G_getTimeStr(0));
    proxy().Active->send_116179(0, 0);
}

void ExpansionView::add_516179(const ExpansionRewardsReply& reply) {
    if (reply.type == claimReply) {
        stepDownCounter(&PlayerCache::getExpansion, &PlayerCache::setExpansion);
        // A claim reply without items opens no pop-up, but the counter has gone down and the tiers
        // are still redrawn below.
        if (!reply.itemList.empty())
            showClaimedRewards(reply.itemList, {.countInName = true, .unlessOpen = true});
    } else {
        // Only a state reply restarts the countdown; a claim leaves the running one alone.
        countdown_.start(*this, reply.remainTime,
                         {.show = showOn(label("Text_time"), G_getTimeStr),
                          .ended =
                              [] {
                                  // Cleared before the badges are refreshed, so that the entry
                                  // does not keep a badge for an event that is over.
                                  cache().Player->setExpansion(0);
                                  refreshActivityBadges();
                                  G_mainView();
                                  G_setMaintopinit();
                              },
                          .atZero = AtZero::stay,
                          .holdZero = true});
    }
    setData(reply);
}

void ExpansionView::setData(const ExpansionRewardsReply& reply) {
    // Tiers hold pointers to the table's rows, so the table must outlive them.
    tiers_.clear();
    for (const ExpansionRow& row : conf().active->getExpansionCof())
        tiers_.push_back({&row, stateOf(reply.itemStateList, row.id)});
    std::ranges::stable_sort(tiers_, {}, [](const Tier& tier) { return tier.row->id; });
    orderByClaim(tiers_, [](const Tier& tier) { return tier.state; });
    auto& list = child<TableView>("List");
    // Read before show and put back afterwards, so that a claim does not move the list under the
    // player's finger.
    const float offset = list.offset();
    list.show(tiers_.size(), {this, [this](Node& cell, size_t index) { fillRow(cell, index); }});
    list.setOffset(offset);
}

void ExpansionView::fillRow(Node& cell, size_t index) {
    const Tier& tier = tiers_[index];
    cell.setName(fmt::format("Tier_{}", tier.row->id));
    fillRewardCells(cell.child<RewardRow>("Prizes"), tier.row->awardList);
    cell.child<Label>("Text_condition").setText(tr("ACTIVE_EXPANS_DEC3", tier.row->count));
    Button& claim = cell.child<Button>("Button_claim");
    // The tap keeps the tier's id rather than its index, because a later reply can reorder tiers_.
    claim.onTap(bind([id = tier.row->id] { proxy().Active->send_116179(1, id); }));
    setClaimButton(claim, tier.state, tr("HSUI_DESC1"), tr("HSUI_DESC2"));
}

}  // namespace gb
