/*
 * Runs a page with three tabs whose lists show one stage at a time. Choosing a tab sends its query
 * once; the reply is kept in the view, and rebuild() draws from that copy together with the
 * configuration tables. stage_ is the running stage, fixed by the first recharge reply, while
 * shown_ is the one being looked at and never passes stage_. A claim or purchase sends the same
 * message as the query with 1 and an id, so claiming_ tells answered() which of the two a reply
 * belongs to.
 */
#include "features/activity/year_celebrate_view.h"

#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/item_display.h"
#include "conf/item.h"
#include "features/activity/active_proxy.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int rulesText = 31;
constexpr int firstStage = 1;
constexpr int lastStage = 4;
constexpr int diamondMoney = 2;
// Compared with the entries of stateList; a task with another value there, or with no entry,
// counts as unclaimed.
constexpr int claimedTask = 2;
constexpr int soldOutStatus = 21050008;
// Tabs are numbered from 1, in step with the Tab enum and the node names Tab_1 to Tab_3 and List_1
// to List_3.
constexpr int tabCount = 3;

// The caller picks what a missing id means: none sold or no progress passes 0, an untouched
// allowance passes a positive number.
int valueIn(const IntMap& map, int id, int absent) {
    const auto found = map.find(id);
    return found == map.end() ? absent : found->second;
}

/// The rows of one stage, in id order.
template <class Row>
std::vector<const Row*> stageRows(const Table<Row>& table, int stage) {
    // The pointers refer to the table's own rows, so they hold only as long as the table does.
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (yearStageOf(row.id) == stage) rows.push_back(&row);
    return rows;
}

}  // namespace

void YearCelebrateView::init() {
    for (int tab = 1; tab <= tabCount; ++tab)
        onTap(fmt::format("Tab_{}", tab), [this, tab] { selectTab(tab); });
    onTap("Button_rules", [] { mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesText); });
    onTap("Button_left", [this] { moveStage(-1); });
    onTap("Button_right", [this] { moveStage(1); });
    // Hidden until the running stage is known; showStage() decides about both arrows once the
    // recharge reply is in.
    child("Button_right").setVisible(false);
    // Recharge comes first because its reply is the one that sets stage_ and shown_.
    selectTab(recharge);
}

void YearCelebrateView::selectTab(int tab) {
    // tab_ starts at 0, which is no tab, so the call from init() gets past this check.
    if (tab == tab_) return;
    tab_ = tab;
    // Without this, a claim made on the previous tab would make the new tab's first reply pass for
    // a claim, and the countdown would not restart.
    claiming_ = false;
    for (int each = 1; each <= tabCount; ++each) {
        child<Button>(fmt::format("Tab_{}", each)).setHighlighted(each == tab);
        child(fmt::format("List_{}", each)).setVisible(each == tab);
    }
    // A tab already answered is drawn again from its kept reply, for the stage now shown, and
    // nothing is sent. loaded_ has four places so that tabs 1 to 3 index it directly.
    if (loaded_[tab]) return rebuild(tab);
    switch (tab) {
        case recharge: return proxy().Active->send_116182(0, 0);
        case tasks: return proxy().Active->send_116184(0, 0);
        case shop: return proxy().Active->send_116183(0, 0);
    }
}

void YearCelebrateView::add_516182(const YearRechargeReply& reply) {
    recharge_ = reply;
    // The stages that the tables and titles have; a stage beyond them shows the nearest.
    if (stage_ == 0) stage_ = shown_ = std::clamp(reply.step, firstStage, lastStage);
    showStage();
    loaded_[recharge] = true;
    // The player may have moved to another tab while the reply travelled. It is then only kept,
    // and selectTab() draws it on return.
    if (tab_ == recharge) rebuild(recharge);
    answered(recharge, reply.remainTime, reply.itemList, true);
}

void YearCelebrateView::add_516184(const YearTasksReply& reply) {
    tasks_ = reply;
    loaded_[tasks] = true;
    if (tab_ == tasks) rebuild(tasks);
    answered(tasks, reply.remainTime, reply.itemList, true);
}

void YearCelebrateView::add_516183(const YearShopReply& reply) {
    shop_ = reply;
    loaded_[shop] = true;
    if (tab_ == shop) rebuild(shop);
    // A purchase that found the stock gone gives the counts and nothing else.
    answered(shop, reply.remainTime, reply.itemList, reply.status != soldOutStatus);
}

void YearCelebrateView::answered(int, int32_t remainTime, const std::vector<RewardInfo>& items, bool paid) {
    // Only selectTab() clears the flag, so after a first claim the further replies on the same tab
    // count as claims too. That fits, since the tab's query is sent only when it is opened
    // unloaded.
    if (!claiming_) {
        return countdown_.start(*this, remainTime,
                                {.show = showOnHub(G_getCountdownStr), .tickAtOnce = true});
    }
    if (!paid) return;
    cache().Player->mainRedPointsChanged();
    if (!items.empty()) showClaimedRewards(items, {.countInName = true, .unlessOpen = true});
}

void YearCelebrateView::showStage() {
    // Title and caption follow shown_, the stage looked at, not the running one.
    child<Sprite>("Image_title").setImage(tr("ACTIVE_EXCHANGE_18", shown_));
    label("Text_stage").setText(trAt("ACTIVE_EXCHANGE_TITLETIME", shown_));
    child("Button_left").setVisible(shown_ > firstStage);
    child("Button_right").setVisible(shown_ < stage_);
}

void YearCelebrateView::moveStage(int step) {
    const int next = shown_ + step;
    // Before the first recharge reply stage_ is 0, so a step to 1 is refused here and nothing is
    // drawn for an unknown stage.
    if (next < firstStage || next > stage_) return;
    shown_ = next;
    showStage();
    rebuild(tab_);
}

void YearCelebrateView::rebuild(int tab) {
    auto& list = child<ListView>(fmt::format("List_{}", tab));
    list.clear();
    // Each entry pairs a sort group with the call that fills the row. The nodes are made only
    // after sorting, so they are appended in their final order.
    std::vector<std::pair<int, std::function<void(Node&)>>> rows;
    const activeConf& tables = *conf().active;
    switch (tab) {
        case recharge:
            if (!recharge_) break;
            for (const YearRechargeRow* goods : stageRows(tables.getSingleCharge(), shown_)) {
                // An id missing from awards counts as not exhausted; fillRecharge() puts the full
                // count in its place.
                const bool exhausted = valueIn(recharge_->awards, goods->id, 1) <= 0;
                // Group 1 can be claimed now, 2 is still waiting and 3 is used up. With awards 2
                // and canAwards 1 a row gets 1; with awards 2 and no canAwards entry it gets 2;
                // with awards 0 it gets 3 whatever canAwards says.
                const int group = exhausted ? 3 : valueIn(recharge_->canAwards, goods->id, 0) >= 1 ? 1 : 2;
                rows.emplace_back(group, [this, goods](Node& row) { fillRecharge(row, *goods); });
            }
            break;
        case tasks:
            if (!tasks_) break;
            for (const YearTaskRow* task : stageRows(tables.getLimitTask(), shown_)) {
                const bool claimed = valueIn(tasks_->stateList, task->id, 0) == claimedTask;
                // Claimed is tested first, because a claimed task has usually reached its count as
                // well and would otherwise rise to the top.
                const int group = claimed ? 3 : valueIn(tasks_->countMap, task->id, 0) >= task->count ? 1 : 2;
                rows.emplace_back(group, [this, task](Node& row) { fillTask(row, *task); });
            }
            break;
        case shop:
            if (!shop_) break;
            for (const YearShopRow* goods : stageRows(tables.getLimitShop(), shown_)) {
                // Either limit closes the row: the stock sold in all, or the player's own
                // purchases. With count 100 and person_count 2, a player who bought 2 finds it
                // closed even at 40 sold.
                const bool soldOut = valueIn(shop_->countMap, goods->id, 0) >= goods->count ||
                                     valueIn(shop_->perCountMap, goods->id, 0) >= goods->person_count;
                // In an earlier stage every row falls into group 2, so the sort leaves the table's
                // order as it is.
                const int group = soldOut || yearStageOf(goods->id) != stage_ ? 2 : 1;
                rows.emplace_back(group, [this, goods](Node& row) { fillShop(row, *goods); });
            }
            break;
    }
    // The sort has to be stable to keep the table's order inside each group.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.first; });
    for (size_t i = 0; i < rows.size(); ++i) {
        Node& row = list.appendRow();
        rows[i].second(row);
        // The dividing line is left out under the last row: of three rows, i = 2 gives 3 < 3,
        // which is false.
        row.child("Image_line").setVisible(i + 1 < rows.size());
    }
    list.setOffset(0);
}

// Reads recharge_ without a check; rebuild() calls it only after making sure that the reply is
// there.
void YearCelebrateView::fillRecharge(Node& row, const YearRechargeRow& goods) {
    row.setName(fmt::format("Recharge_{}", goods.id));
    fillRewardCells(row.child<RewardRow>("Prizes"), goods.awardList);
    // Whole-number division: a gold of 65 shows as 6.
    row.child<Label>("Text_gold").setText(tr("ACTIVE_EXCHANGE_16", goods.gold / 10));
    row.child<Label>("Text_leftCaption").setText(tr("ACTIVE_EXCHANGE_10"));
    // Without an entry nothing has been used yet: a count of 3 shows as 3/3.
    const int left = valueIn(recharge_->awards, goods.id, goods.count);
    const bool exhausted = left <= 0;
    const bool claimable = !exhausted && valueIn(recharge_->canAwards, goods.id, 0) >= 1;
    row.child<Label>("Text_left").setText(fmt::format("{}/{}", exhausted ? 0 : left, goods.count));
    Button& claim = row.child<Button>("Button_claim");
    // The id is copied because the handler runs long after this call. claiming_ is set before
    // sending, so that the reply is taken as a claim.
    claim.onTap(bind([this, id = goods.id] {
        claiming_ = true;
        proxy().Active->send_116182(1, id);
    }));
    setClaimButton(claim,
                   claimable   ? ClaimState::claimable
                   : exhausted ? ClaimState::claimed
                               : ClaimState::locked,
                   tr("ACTIVE_EXCHANGE_11"), tr("ACTIVE_EXCHANGE_19"));
    markPast(row, exhausted);
}

void YearCelebrateView::fillTask(Node& row, const YearTaskRow& task) {
    row.setName(fmt::format("Task_{}", task.id));
    fillRewardCells(row.child<RewardRow>("Prizes"), task.awardList);
    const int progress = valueIn(tasks_->countMap, task.id, 0);
    const bool claimed = valueIn(tasks_->stateList, task.id, 0) == claimedTask;
    // Progress past the goal shows as the goal; a task's prize is claimed once.
    row.child<Label>("Text_title")
        .setText(fmt::format("{}({}/{})", task.title, std::min(progress, task.count), task.count));
    row.child<Label>("Text_leftCaption").setText(tr("ACTIVE_EXCHANGE_10"));
    row.child<Label>("Text_left").setText(claimed ? "0/1" : "1/1");
    Button& claim = row.child<Button>("Button_claim");
    claim.onTap(bind([this, id = task.id] {
        claiming_ = true;
        proxy().Active->send_116184(1, id);
    }));
    // The same order of tests as in rebuild(), so that the button agrees with the group the row
    // was sorted into.
    const ClaimState state = claimed                  ? ClaimState::claimed
                             : progress >= task.count ? ClaimState::claimable
                                                      : ClaimState::locked;
    setClaimButton(claim, state, tr("ACTIVE_EXCHANGE_11"), tr("ACTIVE_EXCHANGE_19"));
    markPast(row, claimed);
}

void YearCelebrateView::fillShop(Node& row, const YearShopRow& goods) {
    row.setName(fmt::format("Goods_{}", goods.id));
    // Only the first reward stands for the goods; an empty list falls back to item 0.
    const int item = goods.awardList.empty() ? 0 : goods.awardList.front().id;
    row.child<ItemCell>("Cell_item").setItem(item, 0);
    row.child<Label>("Text_name").setText(rewardName(item));
    row.child<Label>("Text_name").setTextColor(rewardTextColor(item));
    row.child<Label>("Text_desc").setText(conf().Item->getItemDescribe(item));
    const int sold = valueIn(shop_->countMap, goods.id, 0);
    const int bought = valueIn(shop_->perCountMap, goods.id, 0);
    const bool soldOut = sold >= goods.count || bought >= goods.person_count;
    // Kept from going below zero: with a count of 5 and 7 reported sold it shows 0.
    row.child<Label>("Text_stock").setText(tr("ACTIVE_EXCHANGE_13", std::max(goods.count - sold, 0)));
    // Shows 0 also when the common stock is gone although the player has purchases of their own
    // left.
    row.child<Label>("Text_own").setText(std::to_string(soldOut ? 0 : goods.person_count - bought));
    row.child<Label>("Text_ownCaption").setText(tr("ACTIVE_EXCHANGE_15"));
    row.child<Label>("Text_priceCaption").setText(tr("ACTIVE_EXCHANGE_14"));
    row.child<Label>("Text_price").setText(fmt::format("X{}", goods.gold));
    Button& buy = row.child<Button>("Button_claim");
    buy.onTap(bind([this, id = goods.id, price = goods.gold] {
        // When this returns false nothing is sent and claiming_ stays as it was.
        if (!G_BuyAnything(diamondMoney, price)) return;
        claiming_ = true;
        proxy().Active->send_116183(1, id);
    }));
    setClaimButton(buy, soldOut ? ClaimState::locked : ClaimState::claimable, tr("ACTIVE_EXCHANGE_12"));
    // stageRows() let through only rows of shown_, so this gives the same answer as the test in
    // markPast().
    const bool past = yearStageOf(goods.id) != stage_;
    for (const char* price : {"Panel_price", "Panel_own"}) row.child(price).setVisible(!past);
    markPast(row, false);
}

void YearCelebrateView::markPast(Node& row, bool done) {
    // In a past stage the stamp takes the place of the button, which is how claiming from it is
    // prevented. The image is changed only for a finished row; other rows keep the one they have.
    const bool past = shown_ != stage_;
    row.child("Button_claim").setVisible(!past);
    auto& stamp = row.child<Sprite>("Image_stamp");
    stamp.setVisible(past);
    if (past && done) stamp.setImage(tr("ACTIVE_EXCHANGE_25"));
}

}  // namespace gb
