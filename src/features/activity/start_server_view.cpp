/*
 * Shows one day's tasks at a time. init() and chooseDay() send a request, and the reply fills
 * data_ through setData(), from which showDays() and buildLists() redraw the day buttons and the
 * three lists. A claim reply is merged into data_ by setAwardData() and redrawn the same way.
 * selectedDay_ and data_.curDay steer what is highlighted, numbered and open to taps.
 */
#include "features/activity/start_server_view.h"

#include "cache/player.h"
#include "conf/activity/welfare.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr int eventDays = 7;
constexpr int tabCount = 3;
// Day buttons get the tags 11 to 17, clear of the tab buttons' 1 to 3.
constexpr int firstDayTag = 11;

// Gives the sort order of the lists: claimable tasks on top, unfinished ones next, claimed ones
// last.
int groupOf(int state) {
    if (state == newbie_task::claimable) return 0;
    if (state == newbie_task::claimed) return 2;
    return 1;
}

}  // namespace

// state has two meanings: one of the claimable and claimed codes, or else the amount reached so
// far. Once a task is done the amount is no longer in it, so cons stands in and the row reads as
// full. Recharge amounts are kept in tenths: a state of 65 with cons 300 gives "6.5" and "30".
// Tasks whose ctype is not 1 count as a single step, 0 or 1 of 1.
TaskProgress newbieProgress(int kind, int ctype, int cons, int state) {
    const bool done = state == newbie_task::claimable || state == newbie_task::claimed;
    if (ctype != 1) return {done ? "1" : "0", "1", done};
    const int reached = done ? cons : state;
    if (kind == newbie_kind::recharge) return {tenths(reached), std::to_string(cons / 10), done};
    return {std::to_string(reached), std::to_string(cons), done};
}

StartServerProxy::StartServerProxy() {
    add(&StartServerProxy::add_516169);
    add(&StartServerProxy::add_516170);
}

void StartServerProxy::add_516169(const NewbieDayReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The page is looked up, not opened, so a reply that arrives after it was closed changes
    // nothing.
    if (auto* view = mgr().ViewMgr->get(_viewname::STARTSERVERVIEW)) view->setData(reply);
}

void StartServerProxy::add_516170(const NewbieClaimReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::STARTSERVERVIEW)) view->setAwardData(reply);
    // The badge count goes down for a successful claim even if the page is gone.
    stepDownCounter(&PlayerCache::getNewbieRed, &PlayerCache::setNewbieRed);
}

void StartServerView::init() {
    cache().Player->newbieEventSeen();
    // 0 stands for no particular day; selectedDay_ is also 0 at this point, so setData() takes the
    // current day from the reply.
    proxy().StartServer->send_116169(0);
    buildDays();
    for (int tab = 1; tab <= tabCount; ++tab) {
        Button& button = child<Button>(fmt::format("Tab_{}", tab));
        button.setTag(tab);
        // The tabs start with START_SERVER_DESC3 to DESC5. buildLists() replaces these titles when
        // the selected day has names of its own.
        button.setTitle(tr(fmt::format("START_SERVER_DESC{}", tab + 2)));
        button.onTap(bind([this, tab] { chooseTab(tab); }));
    }
    chooseTab(1);
}

void StartServerView::onCloseSelfView() {
    G_mainView();
}

void StartServerView::buildDays() {
    for (int day = 1; day <= eventDays; ++day) {
        Button& button = child<Button>(fmt::format("Days/Day_{}", day));
        button.setTag(firstDayTag + day - 1);
        button.setTitle(std::to_string(day));
        button.onTap(bind([this, day] { chooseDay(day); }));
    }
}

void StartServerView::chooseDay(int day) {
    if (day > data_.curDay) return G_TipsOfstr(tr("START_SERVER_DESC10"));
    // Set before the reply arrives, so that setData() finds a day chosen and does not fall back to
    // the current one.
    selectedDay_ = day;
    proxy().StartServer->send_116169(day);
}

void StartServerView::chooseTab(int tab) {
    tab_ = tab;
    for (int other = 1; other <= tabCount; ++other) {
        child<Button>(fmt::format("Tab_{}", other)).setHighlighted(other == tab);
        child(fmt::format("Panel_{}", other)).setVisible(other == tab);
    }
}

void StartServerView::setData(const NewbieDayReply& reply) {
    data_ = reply;
    // Has to come before showDays() and buildLists(), which both read selectedDay_. Later replies
    // keep the player's choice.
    if (selectedDay_ == 0) selectedDay_ = reply.curDay;
    countdown_.start(*this, reply.leftTime, {.show = showOn(label("Text_time"), G_getCountdownStr)});
    showDays(reply.redMap);
    buildLists();
}

void StartServerView::setAwardData(const NewbieClaimReply& reply) {
    // Overwrites just the tasks named in the reply and keeps the others, whereas redMap is
    // replaced as a whole.
    for (const auto& [task, state] : reply.taskMap) data_.taskMap[task] = state;
    data_.redMap = reply.redMap;
    showDays(reply.redMap);
    showClaimedRewards(reply.items);
    buildLists();
}

void StartServerView::showDays(const IntMap& redMap) {
    for (int day = 1; day <= eventDays; ++day) {
        Button& button = child<Button>(fmt::format("Days/Day_{}", day));
        button.setFaces({tr(day == selectedDay_ ? "START_SERVER_DESC13" : "START_SERVER_DESC12")});
        const auto count = redMap.find(day);
        // Days still ahead show no number even if the map has a count for them, because
        // chooseDay() refuses to open them.
        GUIButton(button).setNumber(day > data_.curDay || count == redMap.end() ? 0 : count->second);
    }
}

void StartServerView::buildLists() {
    const auto& tasks = conf().StartServer->getConfTask();
    std::vector<std::pair<int, int>> ordered(data_.taskMap.begin(), data_.taskMap.end());
    // The sort is stable, so tasks of the same group keep the order they had in taskMap.
    std::ranges::stable_sort(ordered, {}, [](const auto& task) { return groupOf(task.second); });
    // One slot more than there are tabs, so that stype 1 to 3 can be used as the index directly;
    // slot 0 stays unused.
    int claimable[tabCount + 1] = {};
    for (int tab = 1; tab <= tabCount; ++tab) child<ListView>(fmt::format("Panel_{}/List", tab)).clear();
    for (const auto& [taskId, state] : ordered) {
        const NewbieTaskRow* row = tasks.find(taskId);
        // Keeps unknown tasks away from fillTask(), and an stype outside 1 to 3 from indexing past
        // the array or naming a panel that does not exist.
        if (!row || row->stype < 1 || row->stype > tabCount) continue;
        Node& line = child<ListView>(fmt::format("Panel_{}/List", row->stype)).appendRow();
        fillTask(line, taskId, state);
        claimable[row->stype] += state == newbie_task::claimable;
    }
    const NewbieTabsRow* names = conf().StartServer->getConfBtnName().find(selectedDay_);
    for (int tab = 1; tab <= tabCount; ++tab) {
        Button& button = child<Button>(fmt::format("Tab_{}", tab));
        GUIButton(button).setNumber(claimable[tab]);
        if (names) button.setTitle(tab == 1 ? names->name1 : tab == 2 ? names->name2 : names->name3);
    }
}

void StartServerView::fillTask(Node& line, int taskId, int state) {
    // Dereferences the lookup without a check; buildLists() calls this just for tasks it has
    // already found in the table.
    const NewbieTaskRow& row = *conf().StartServer->getConfTask().find(taskId);
    line.setName(fmt::format("Task_{}", taskId));
    const TaskProgress progress = newbieProgress(row.type, row.ctype, row.cons, state);
    // The line is split over three labels so that the reached amount alone can change colour: "(",
    // then "6.5", then "/30)".
    line.child<Label>("Text_desc").setText(row.desc + "(");
    Label& reached = line.child<Label>("Text_reached");
    reached.setText(progress.reached);
    reached.setTextColor(COLOR[progress.done ? 2 : 6]);
    line.child<Label>("Text_target").setText("/" + progress.target + ")");
    fillRewardCells(line.child<RewardRow>("Prizes"), row.awards);
    Button& button = line.child<Button>("Button_go");
    if (state == newbie_task::claimable) {
        button.setTitle(tr("START_SERVER_DESC7"));
        button.setFaces({"ui.button_gold"});
        button.onTap(bind([taskId] { proxy().StartServer->send_116170(taskId); }));
    } else if (state == newbie_task::claimed) {
        button.setTitle(tr("START_SERVER_DESC8"));
        button.setFaces({tr("START_SERVER_DESC11")});
        button.setEnabled(false);
    } else {
        button.setTitle(tr("START_SERVER_DESC6"));
        button.setFaces({tr("START_SERVER_DESC9")});
        // Takes its own copy of the optional url. A task without one keeps its button, but a tap
        // does nothing.
        button.onTap(bind([url = row.url] {
            if (url) G_GoToView(*url);
        }));
    }
}

}  // namespace gb
