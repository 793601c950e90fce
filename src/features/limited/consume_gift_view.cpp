/*
 * Asks the server for the spend gifts' state and draws the tiers as a list whose claim buttons
 * send a tier back. Replies reach the proxy, which looks the view up by name and hands them on, so
 * a reply that finds no view changes no list. The view joins two sources: the tier rows loaded
 * once in init, and the claim signs, which each reply replaces. init must therefore run before
 * setData, which only reorders the rows already held. When the countdown ends, the same request
 * goes out again and the cycle restarts.
 */
#include "features/limited/consume_gift_view.h"

#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

// Signs are keyed by the tier's quota, not by its id. A quota without an entry reads -1.
int32_t tierState(const IntMap& signs, const QuotaGiftRow& tier) {
    const auto found = signs.find(tier.quota);
    return found == signs.end() ? -1 : found->second;
}

}  // namespace

ConsumeGiftProxy::ConsumeGiftProxy() {
    add(&ConsumeGiftProxy::onState);
    add(&ConsumeGiftProxy::onClaimed);
}

void ConsumeGiftProxy::onState(const ConsumeGiftReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CONSUMEGIFT)) view->setData(reply);
}

// The counter and the reward pop-up stand outside the view check, so a claim that succeeds is
// counted and shown even when the view is gone.
void ConsumeGiftProxy::onClaimed(const ConsumeGiftClaimReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CONSUMEGIFT)) view->setGetState(reply);
    stepDownCounter(&PlayerCache::getXfhlRedpoint, &PlayerCache::_setXfhlRedpoint);
    showClaimedRewards(reply.items, {.closeCaption = tr("HSUI_DESC12")});
}

void ConsumeGiftView::init() {
    proxy().ConsumeGift->sendMessage();
    tiers_ = conf().active->getXfhl();
    // The list stays hidden until setData has signs to fill it with.
    child("ListView_item").setVisible(false);
}

void ConsumeGiftView::hideTitle() {
    for (const char* name : {"Image_27_22", "Text_7_11", "Text_6_8"})
        child("Panel_1/" + std::string(name)).setVisible(false);
}

void ConsumeGiftView::setData(const ConsumeGiftReply& reply) {
    awardSigns_ = reply.awardSigns;
    countdown_.start(*this, reply.leftTime,
                     {.show = [this](int64_t seconds) { showTime(seconds); },
                      .ended = [] { proxy().ConsumeGift->sendMessage(); },
                      .atZero = AtZero::askAgain});
    label("Panel_1/Text_2").setText(std::to_string(reply.dayCostZs));
    // Needs the new signs, so it follows their assignment. Claimed tiers sink to the end, and the
    // stable form keeps the order within both groups.
    std::ranges::stable_partition(tiers_, [this](const QuotaGiftRow* tier) {
        return tierState(awardSigns_, *tier) != spend_tier::claimed;
    });
    auto& list = child<TableView>("ListView_item");
    list.setVisible(true);
    list.show(tiers_.size(), {this, [this](Node& row, size_t index) { fillRow(row, index); }});
}

void ConsumeGiftView::setGetState(const ConsumeGiftClaimReply& reply) {
    awardSigns_ = reply.awardSigns;
    const auto claimed =
        std::ranges::find_if(tiers_, [&](const QuotaGiftRow* tier) { return tier->id - 1 == reply.gotType; });
    // Moves the one claimed tier to the end and shifts the later ones up: with ids 1, 2, 3, 4 and
    // gotType 1, id 2 matches and the order becomes 1, 3, 4, 2. The check matters because claimed
    // + 1 is invalid at the end.
    if (claimed != tiers_.end()) std::rotate(claimed, claimed + 1, tiers_.end());
    child<TableView>("ListView_item").reload();
}

void ConsumeGiftView::fillRow(Node& row, size_t index) {
    const QuotaGiftRow& tier = *tiers_[index];
    row.setName(fmt::format("Tier_{}", tier.id));
    fillRewardCells(row.child<RewardRow>("Prizes"), tier.gifts);
    const int32_t state = tierState(awardSigns_, tier);
    row.child<Label>("Text_32").setText(state == spend_tier::claimed ? "0" : "1");
    row.child<Label>("Text_33").setText("/1");
    row.child<Label>("Text_31").setText(tr("ACTIVE_TEXT58"));
    row.child<Label>("Text_limited").setText(tr("ACTIVE_TEXT59", tier.quota));
    Button& claim = row.child<Button>("cha");
    // Captures the id by value rather than the index, since claims reorder tiers_ and an index
    // would then name another tier.
    claim.onTap(bind([id = tier.id] { proxy().ConsumeGift->sendBuyMessage(id - 1); }));
    if (state == spend_tier::claimable)
        setClaimButton(claim, ClaimState::claimable, tr("HSUI_DESC1"));
    else if (state == spend_tier::claimed)
        setClaimButton(claim, ClaimState::claimed, tr("HSUI_DESC1"), tr("HSUI_DESC2"));
    else
        setClaimButton(claim, ClaimState::locked, tr("HSUI_DESC1"));
}

// Writes the time to the view's own label, one of the three that hideTitle hides, and also to the
// limited hub's title when there is one.
void ConsumeGiftView::showTime(int64_t seconds) {
    const std::string time = G_getTimeStr(seconds);
    label("Panel_1/Text_7_11").setText(time);
    if (auto* hub = limitedHub()) hub->updateData(time);
}

}  // namespace gb
