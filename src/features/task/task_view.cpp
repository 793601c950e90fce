/*
 * Runs the daily task page, the point shop page and the dialog of a single chest. Tapping a tab
 * sends a request, and `setData` or `setData1` later switches the panel and fills it. Chests are
 * created once in `init`, one for each threshold, and are then only moved and redrawn. Task data
 * is read from the cache, while the shop works on its own copy of the last reply, which the
 * countdown and purchases change in place.
 */
#include "features/task/task_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/taskinfo.h"
#include "conf/activity/item_display.h"
#include "conf/item.h"
#include "conf/task/shop.h"
#include "conf/task/task.h"
#include "engine/base/saturate.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "features/shop/goods_cell.h"
#include "features/shop/shop_proxy.h"
#include "features/task/goal_row.h"
#include "features/task/task_proxy.h"

namespace gb {
namespace {

/// It is not listed, but its points and its state still count.
constexpr int hiddenTask = 310011;
// The row layout must have as many children, named Reward_1 to Reward_3.
constexpr size_t rewardSlots = 3;

// Indexed from 1, like the chests: entry 2 is the points that chest 2 needs. Its size also sets
// how many chests `init` makes.
const ConfValue& chestThresholds() {
    return conf().Shop->getValue(shop_setting::hy_need);
}

// Claimed is tested first, since a claimed chest still meets its threshold and would otherwise
// look claimable again. The threshold itself is enough: a chest that needs 60 is claimable at 60
// points and closed at 59.
ChestState stateOfChest(int chest) {
    if (cache().Taskinfo->chestClaimed(chest)) return ChestState::claimed;
    return chestThresholds().at(chest).whole() <= cache().Taskinfo->getHy() ? ChestState::claimable
                                                                            : ChestState::closed;
}

// The sort key: claimable tasks get group -1, other states their own number. Within a group more
// progress comes first, as it is negated, and equal progress falls back to the lower id. Widening
// before the negation keeps the smallest int from overflowing.
auto placeOf(const TaskInfo& record) {
    const int group = record.is_get == TaskState::claimable ? -1 : int(record.is_get);
    return std::tuple(group, -int64_t{record.pass}, record.taskId);
}

void fillRewards(Node& row, const DailyAwardRow* award) {
    std::vector<std::pair<std::string, int>> entries;
    for (const Reward& reward : columnOrEmpty(award, &DailyAwardRow::awards))
        entries.emplace_back(rewardIcon(reward.id), reward.amount);
    // Experience goes in after the rewards, so with three rewards it would be the fourth entry,
    // which is logged and not shown.
    if (award && award->exp) entries.emplace_back("image.EXP", *award->exp);
    if (entries.size() > rewardSlots) log::debug("只能是3个");
    for (size_t i = 0; i < rewardSlots; ++i) {
        Node& slot = row.child(fmt::format("Reward_{}", i + 1));
        // Slots without an entry are hidden too, so a row that is filled again keeps no reward of
        // an earlier task. The check below also keeps `entries[i]` within its range.
        slot.setVisible(i < entries.size());
        if (!slot.visible()) continue;
        slot.child<Sprite>("Image_reward").setImage(entries[i].first);
        slot.child<Label>("Text_amount").setText(G_transFormMoney_w(entries[i].second));
    }
}

void fillTask(Node& row, const TaskInfo& record) {
    // Null when the tables have no such task. The row then has no points text, shows the bare
    // progress without a total, and its button reports the id instead of opening a view.
    const DailyTaskRow* task = conf().task->getTask(record.taskId);
    fillGoalRow(row, record, task);
    fillRewards(row, conf().task->getReward(record.taskId, record.tmpInt));
    row.child<Label>("Text_points").setText(task ? tr("RES_GG_75", task->day_hy) : "");
    row.child<Label>("Text_progress")
        .setText(task ? fmt::format("{}/{}", record.pass, task->total_count) : std::to_string(record.pass));
    Node& go = row.child("Button_go");
    go.setVisible(record.is_get == TaskState::running);
    // The id is copied because `record` lies in `tasks_`, which `setData` replaces while the
    // button can still be tapped.
    go.onTap({&row, [task, id = record.taskId] {
                  task && task->viewid ? G_GoToView(*task->viewid) : conf().task->Error(id);
              }});
}

void openGoodsTip(int mId) {
    // The way back to the shop tab is saved before the item opens, and for materials only.
    if (conf().Item->getType(mId) == pack_type::MATERIAL)
        cache().Player->saveMaterialJumpData({ReturnPoint::Screen::taskview, TaskView::shopTab});
    G_openItem(mId);
}

void fillGood(Node& cell, const GoodsInfo& good) {
    fillShelfCell(cell, good);
    // Both taps hold copies of the values, not the good itself, since the next reply replaces
    // `shop_`.
    cell.child("Cell").onTap({&cell, [mId = good.mId] { openGoodsTip(mId); }});
    const PurchaseRequest purchase{ShopKind::points, good.index, good.mId, 1};
    cell.child("Button_buy").onTap({&cell, [purchase] { proxy().shop->buySend(purchase); }});
}

}  // namespace

void TaskView::init() {
    tabs_.addButton(button("Tab_tasks"));
    tabs_.addButton(button("Tab_shop"));
    tabs_.setBtnCallBack([](int tab, bool) {
        tab == shopTab ? proxy().shop->sendMessage(ShopKind::points)
                       : proxy().task->sendMessagetype(TaskKind::daily);
        return true;
    });
    onTap("Button_refresh", [] { proxy().task->send_105004(ShopRefresh::diamonds); });
    for (int chest = 1; chest <= chestThresholds().size(); ++chest) {
        xiangzi_.push_back(&child("Bar_points").adopt(layout().make("Chest")));
        xiangzi_.back()->setName(fmt::format("Chest_{}", chest));
        // The state is worked out at the tap, not here, so the dialog gets what the cache says at
        // that moment.
        xiangzi_.back()->child("Button_chest").onTap(bind([chest] {
            mgr().ViewMgr->showView(_viewname::TASK_GET_HY).setData(chest, stateOfChest(chest));
        }));
    }
    everySecondOnClock([this] { countDown(); });
    // Comes last, as this tap runs the callback set above and so sends the first request.
    tabs_.initClick(tasksTab);
}

// The only place that changes `packindex_`, which `countDown` and `setCallBack` test to learn the
// page in view.
void TaskView::initAllPanle(Tab page) {
    packindex_ = page;
    child("Panel_tasks").setVisible(page == tasksTab);
    child("Panel_shop").setVisible(page == shopTab);
}

void TaskView::setData() {
    initAllPanle(tasksTab);
    // A copy, so dropping the hidden task leaves it in the cache, where the red number and the
    // activity bar still count it. Order and length must be final before `show`, as the rows are
    // filled by index.
    tasks_ = cache().Taskinfo->getTask();
    std::erase_if(tasks_, [](const TaskInfo& record) { return record.taskId == hiddenTask; });
    std::ranges::sort(tasks_, {}, placeOf);
    auto& list = child<TableView>("List");
    list.show(tasks_.size(), {this, [this](Node& row, size_t i) { fillTask(row, tasks_[i]); }});
    list.setOffset(0);
    showActivityBar();
}

void TaskView::setCallBack() {
    // `setData` switches to the task page, so a push would otherwise pull the player out of the
    // shop.
    if (packindex_ != shopTab) setData();
}

void TaskView::setRedPoint() {
    const auto count =
        std::ranges::count(cache().Taskinfo->getTask(), TaskState::claimable, &TaskInfo::is_get);
    GUIButton(button("Tab_tasks")).setNumber(std::max<int64_t>(count + cache().Player->getGetTaskHy(), 0));
}

void TaskView::showActivityBar() {
    // The bar's full length is the sum of the points of all the day's tasks. With a sum of 150, 60
    // points fill 40 percent, and a chest that needs 75 stands at half.
    int max_all = 0;
    for (const TaskInfo& record : cache().Taskinfo->getTask())
        max_all += conf().task->getDayHy(record.taskId);
    label("Text_hy").setNumber(cache().Taskinfo->getHy());
    child<ProgressBar>("Bar_points")
        .setPercent(max_all > 0 ? std::round(100.0 * cache().Taskinfo->getHy() / max_all) : 0);
    for (int chest = 1; Node * node : xiangzi_) {
        const int need = chestThresholds().at(chest++).whole();
        // A threshold above the sum stays at the bar's end. The inner `max` avoids a division by
        // zero when the sum is 0, where the chests are hidden anyway.
        const Length along{std::min(float(need) / float(std::max(max_all, 1)), 1.f), true};
        node->setVisible(max_all > 0);
        node->setPlacement(std::make_shared<Placement>(Pins{.at = along}));
        node->child<Label>("Text_need").setNumber(need);
    }
    update1();
}

// Also called alone after a chest is claimed, so it must not rely on `setData` having just run. It
// ends with the red number, which a claim changes as well.
void TaskView::update1() {
    for (int chest = 1; chest <= std::ssize(xiangzi_); ++chest) {
        Node& node = *xiangzi_[chest - 1];
        const ChestState state = stateOfChest(chest);
        node.child<Sprite>("Image_chest")
            .setImage(assetAt(state == ChestState::claimed ? "icon.OPENXIANGZI" : "icon.task.chest", chest));
        node.child<Sprite>("Image_marker")
            .setImage(state == ChestState::closed ? "other.MARKER" : "other.OTER_JIAN");
        node.child("Glow").setVisible(state == ChestState::claimable);
    }
    setRedPoint();
}

void TaskView::setData1(const PointShopReply& shop) {
    // The awaited goods have arrived, so `countDown` may ask again when this new time runs out.
    request_ = false;
    shop_ = shop;
    initAllPanle(shopTab);
    // The price of the next refresh: a `todayCount` of 2 reads entry 3, and counts past the
    // table's end keep its last price. The saturated sum stops the largest int from wrapping.
    label("Text_refresh_price")
        .setNumber(conf()
                       .Shop->getValue(shop_setting::hy_ref_cost)
                       .atOrLast(saturatedSum(shop.todayCount, 1))
                       .whole());
    label("Text_countdown").setText(formatNumberToTimeString(std::max(shop.lastTime, 0)));
    showGoods();
}

void TaskView::showGoods() {
    label("Text_coins").setNumber(cache().Fortune->getMoneyHy());
    child<TableView>("Goods").show(
        shop_.hyItems.size(), {this, [this](Node& cell, size_t i) { fillGood(cell, shop_.hyItems[i]); }});
}

void TaskView::updatebuy(const PurchaseRequest& purchase) {
    // Found by the shop index, not by the item id. An unknown index or an amount of 0 changes
    // nothing, but the coins and goods are still redrawn.
    const auto good = std::ranges::find(shop_.hyItems, purchase.index, &GoodsInfo::index);
    if (good != shop_.hyItems.end() && good->amount > 0) --good->amount;
    showGoods();
}

void TaskView::countDown() {
    if (packindex_ != shopTab) return;
    // From 3 the label goes to 2 and then 1. The next tick sends the free refresh, once, because
    // `request_` is then set; later ticks only blank the label until `setData1` clears it.
    if (shop_.lastTime > 1)
        return label("Text_countdown").setText(formatNumberToTimeString(--shop_.lastTime));
    if (std::exchange(request_, true)) return label("Text_countdown").setText("");
    proxy().task->send_105004(ShopRefresh::free);
}

void TaskView::onCloseSelfView() {
    G_mainView();
}

void TaskGetView::init() {
    onTap("Backdrop", [this] { closeSelfView(); });
}

void TaskGetView::setData(int chest, ChestState isget) {
    const ConfValue& awards = conf().Shop->getValue(shop_setting::hy_awards);
    // A chest without an entry of its own shows the first chest's award. In an entry, 1 is the
    // item and 2 its amount.
    const ConfValue& award = awards.at(chest) ? awards.at(chest) : awards.at(1);
    const int mId = award.at(1).whole();
    child<ItemCell>("Cell").setItem(mId, award.at(2).whole());
    label("Text_need").setText(tr("RES_GG_83", chestThresholds().atOrLast(chest).whole()));

    onTap("Button_claim", [this, chest] {
        // The dialog closes without waiting for the reply; `add_513004` then redraws the chests on
        // the task screen.
        proxy().task->send_113004(chest);
        closeSelfView();
    });
    // Closed and claimed chests both disable the button; only the title tells them apart.
    button("Button_claim").setEnabled(isget == ChestState::claimable);
    button("Button_claim")
        .setTitle(isget == ChestState::claimed ? tr("MAILVIEW_GET_OVER") : tr("MAILVIEW_GET"));
}

}  // namespace gb
