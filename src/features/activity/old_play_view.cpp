/*
 * A good state reply opens the page and passes it the current day and the state of the days;
 * setData() sorts the days and fills the table through fillRow(). A claim reply goes through the
 * same setData() and then shows the rewards. A clock callback asks for the state again shortly
 * after midnight, so a page left open moves on to the next day.
 */
#include "features/activity/old_play_view.h"

#include "conf/activity/gifts.h"
#include "engine/base/clock.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int claimed = 1;

/// The second after midnight at which a screen left open asks for the new day.
constexpr int askAtSecond = 5;

}  // namespace

OldPlayProxy::OldPlayProxy() {
    add(&OldPlayProxy::add_516167);
    add(&OldPlayProxy::add_516168);
}

// The reply, not the request, brings up the page. A failing status is dropped without a message.
void OldPlayProxy::add_516167(const ComebackReply& reply) {
    if (reply.status != status::ok) return;
    mgr().ViewMgr->showView(_viewname::OLDPLAY).setData(reply.comeBackDay, reply.itemStateList);
}

void OldPlayProxy::add_516168(const ComebackClaimReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::OLDPLAY)) view->set_516168(reply);
    // Runs even if the page was closed before the reply came, because the badge lies outside the
    // page.
    cache().Player->setOldPlayerRed(0);
    refreshActivityBadges();
}

void OldPlayView::init() {
    // The list stays hidden until setData() has states to show.
    child("List").setVisible(false);
    everyOnClock(1, [this] { tick(); });
}

void OldPlayView::setData(int comeBackDay, const std::vector<int32_t>& states) {
    states_ = states;
    comeBackDay_ = comeBackDay;
    order_.clear();
    // The state of a day that the table does not have names nothing the page can show.
    const size_t days = conf().OldPlayer->getData().size();
    // Two passes put unclaimed days before claimed ones and keep day order within both groups:
    // states {1, 0, 1, 0} give the order 2, 4, 1, 3. A state other than 0 or 1 adds no entry to
    // order_.
    for (const int wanted : {0, claimed})
        for (size_t day = 1; day <= std::min(states_.size(), days); ++day)
            if (states_[day - 1] == wanted) order_.push_back(int(day));
    auto& list = child<TableView>("List");
    // The table counts rows from 0 and fillRow() counts positions from 1.
    list.show(days, {this, [this](Node& cell, size_t index) { fillRow(cell, index + 1); }});
    list.setVisible(true);
}

void OldPlayView::fillRow(Node& cell, size_t position) {
    // The table has a row for each configured day, even if fewer states came. Positions past the
    // end of order_ show the day of the same number, so with 5 sorted days row 6 shows day 6.
    const int day = position <= order_.size() ? order_[position - 1] : int(position);
    cell.setName(fmt::format("Day_{}", day));
    const ComebackDayRow* row = conf().OldPlayer->getData().find(day);
    static const std::vector<Reward> none;
    fillRewardCells(cell.child<RewardRow>("Prizes"), row ? row->itemList : none);
    cell.child<Label>("Text_day").setText(trAt("ACT_OLDPLAY_DESC3", day));
    // Sends the current day rather than the row's own. The two agree on the one row that is shown
    // as claimable, and comeBackDay_ is read at the tap, not when the row is filled.
    cell.child("Button_claim").onTap(bind([this] { proxy().OldPlay->send_116168(comeBackDay_); }));
    // Guards the index into states_ below; a day without a state gets its rewards and caption but
    // no claim state.
    if (day < 1 || size_t(day) > states_.size()) return;
    // Claimed is tested first, so today's row stops being claimable once its state is 1.
    const bool done = states_[day - 1] == claimed;
    const bool today = !done && day == comeBackDay_;
    setClaimCell(cell, done ? ClaimState::claimed : today ? ClaimState::claimable : ClaimState::locked, "");
}

void OldPlayView::set_516168(const ComebackClaimReply& reply) {
    setData(reply.comeBackDay, reply.itemStateList);
    const ComebackDayRow* row = conf().OldPlayer->getData().find(reply.comeBackDay);
    if (!row || row->itemList.empty()) return;
    showClaimedRewards(row->itemList, {.countInName = true, .closeCaption = tr("HSUI_DESC12")});
}

void OldPlayView::tick() {
    const Date date = wallClock().toDate(wallClock().now());
    // Matching one exact second limits this to a single request a night, and it relies on a tick
    // falling within that second.
    if (date.hour == 0 && date.minute == 0 && date.second == askAtSecond) proxy().OldPlay->send_116167();
}

}  // namespace gb
