/*
 * Lists the daily single-recharge tiers with the claims left on each. Opening the view sends a
 * query, and the answers to both queries and claims come to add_516178, where the request's type
 * tells them apart. The reply is kept in reply_, from which redraw builds the list anew each time.
 */
#include "features/recharge/every_day_single_view.h"

#include "conf/activity/active.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/recharge/recharge_proxies.h"

namespace gb {
namespace {

namespace tier_state {
constexpr int claimable = 1;
constexpr int claimed = 2;
}  // namespace tier_state

constexpr int queryType = 0;
constexpr int claimType = 1;

// Callers choose what a missing id means: for awards the tier's full count, for canAwards 0, which
// shows as locked.
int entry(const IntMap& map, int id, int absent) {
    const auto found = map.find(id);
    return found == map.end() ? absent : found->second;
}

}  // namespace

void EveryDaySingleView::init() {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("");
    label("Text_20").setText(tr("ACTIVE_EVERY_DAY_DEC2"));
    // tiers_ keeps pointers to the configured rows, so those rows must stay in place while the
    // view lives.
    for (const EveryDayRechargeRow& tier : conf().active->getEveryDayRecharge()) tiers_.push_back(&tier);
    std::ranges::sort(tiers_, {}, &EveryDayRechargeRow::id);
    proxy().rechargeOffers->send_116178(queryType, 0);
}

void EveryDaySingleView::add_516178(const EverySingleReply& reply, const EverySingleRequest& param) {
    reply_ = reply;
    auto& list = child<ListView>("ListView_1");
    // Read before redraw, which empties the list. A claim puts the player back at this place,
    // while a query goes to the top.
    const float offset = list.offset();
    redraw();
    if (param.type == queryType) {
        list.setOffset(0);
        // Only a query starts the countdown; after a claim the running one goes on.
        countdown_.start(*this, reply.remainTime, {.show = showOnHub(G_getCountdownStr), .tickAtOnce = true});
        return;
    }
    list.setOffset(offset);
    stepDownCounter(&PlayerCache::getEverySingle, &PlayerCache::setEverySingle);
    showClaimedRewards(reply.itemList, {.countInName = true, .unlessOpen = true});
}

void EveryDaySingleView::redraw() {
    child<ListView>("ListView_1").clear();
    std::vector<const EveryDayRechargeRow*> usedUp;
    for (const EveryDayRechargeRow* tier : tiers_) {
        // Tiers with nothing left go below the others, both groups in id order: if tier 1 of 1, 2,
        // 3 is used up, the rows read 2, 3, 1.
        if (entry(reply_.awards, tier->id, tier->count) == 0) {
            usedUp.push_back(tier);
            continue;
        }
        addRow(*tier, entry(reply_.canAwards, tier->id, 0));
    }
    for (const EveryDayRechargeRow* tier : usedUp) addRow(*tier, tier_state::claimed);
    auto& rows = child<ListView>("ListView_1").content().children();
    // The last row goes without its Image_41. This has to wait until the used-up rows are in, and
    // back() needs a list that isn't empty.
    if (!rows.empty()) rows.back()->child("Image_41").setVisible(false);
}

void EveryDaySingleView::addRow(const EveryDayRechargeRow& tier, int state) {
    Node& row = child<ListView>("ListView_1").appendRow();
    row.setName(fmt::format("Tier_{}", tier.id));
    row.child<Label>("Text_17").setText(tr("RES_ACT_JUEXING2"));
    row.child<Label>("Text_16").setText(tr("ACTIVE_EVERY_DAY_DEC1", tenths(tier.gold)));
    fillRewardCells(row.child<RewardRow>("Panel_7"), tier.awardList);
    const int left = entry(reply_.awards, tier.id, tier.count);
    const bool usedUp = state == tier_state::claimed;
    // The count is split over two labels: with 2 of 3 left, Text_21 holds "2/" and Text_22 holds
    // "3".
    row.child<Label>("Text_21").setText(usedUp ? "0/" : fmt::format("{}/", left));
    row.child<Label>("Text_22").setText(std::to_string(tier.count));
    Button& button = row.child<Button>("Button_12");
    const ClaimState shown = state == tier_state::claimable ? ClaimState::claimable
                             : usedUp                       ? ClaimState::claimed
                                                            : ClaimState::locked;
    setClaimButton(button, shown, tr("RES_ACT_JUEXING4"), tr("RES_ACT_JUEXING5"));
    // The id is captured by value, since the tap comes after this call has ended.
    button.onTap(bind([id = tier.id] { proxy().rechargeOffers->send_116178(claimType, id); }));
}

}  // namespace gb
