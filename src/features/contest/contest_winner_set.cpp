/*
 * Lets the reigning champion pick a payout type for one day in two steps and sends the choice
 * through the contest proxy. The first step works out the next free day from the cached settings
 * and hands the type and that day to the second, which shows costs and rewards, checks the player
 * and sends. The first step is only hidden meanwhile, and the second one's close handler shows it
 * again. The day is worked out in setData alone, so that has to run again when new settings
 * arrive.
 */
#include "features/contest/contest_winner_set.h"

#include "cache/contest.h"
#include "cache/fortune.h"
#include "conf/contest/lwds.h"
#include "engine/ui/controls.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"

namespace gb {
namespace {

constexpr int rulesId = 5;
/// The reign's days; the day after the last is never offered.
constexpr int lastDay = 5;
constexpr int firstType = 1;
constexpr int lastType = 3;
/// The payout types whose rewards step two lists.
constexpr int firstPaidType = 2;
constexpr int dearestType = 3;

/// The settings have arrived when they name a day of the reign.
bool settingsKnown() {
    return cache().Contest->getSetMsg().currDay > 0;
}

}  // namespace

// Either step may be absent, so each is looked up and closed on its own.
void closeChampionSettings() {
    if (auto* settings = mgr().ViewMgr->get(_viewname::CONTEST_WIN_SET)) settings->onCloseSelfView();
    if (auto* second = mgr().ViewMgr->get(_viewname::CONTEST_WIN_SET_SECOND)) second->onCloseSelfView();
}

void Contest_WinnerSet::init() {
    for (int type = firstType; type <= lastType; ++type) {
        Button& button = child<Button>(fmt::format("Button_type_{}", type));
        button.setTag(type);
        button.setTitle(tr(fmt::format("CONTEST_DEC_{}_1", type)));
        // The type is captured by value, because the loop variable is gone by the time of a tap.
        button.onTap(bind([this, type] { choose(type); }));
    }
    label("Text_explain").setText(tr("CONTEST_TEXT22"));
    onTap("Button_rules", [] { showRules(rulesId); });
}

void Contest_WinnerSet::setData(std::optional<int> zanType) {
    // Runs before the settings check, so a saved type shows its rewards even while the settings
    // are missing. A type without a row shows nothing.
    if (zanType) {
        if (const LwdsWinnerRow* row = conf().Contest->getItemByIndex(*zanType))
            showClaimedRewards(row->reward, {.countInName = true, .unlessOpen = true});
    }
    if (!settingsKnown()) {
        setday_ = 0;
        return label("Text_day").setText("");
    }
    day_ = 1;
    status_ = 0;
    // Finds the latest day with a nonzero type, whatever the order of the awards. With day 1 at
    // type 2, day 2 at type 3 and day 3 at 0, day_ becomes 2 and status_ 3, so setday_ becomes 3.
    for (const auto& [day, type] : cache().Contest->getSetMsg().awards) {
        if (type != 0 && day >= day_) {
            day_ = day;
            status_ = type;
        }
    }
    // With no payout yet the choice is for day 1. Once day 5 has one, setday_ stays at 5 instead
    // of going to 6, and choose() turns further choices down.
    setday_ = day_ == lastDay ? lastDay : status_ == 0 ? day_ : day_ + 1;
    label("Text_day").setText(tr("CONTEST_DEC41", setday_));
}

void Contest_WinnerSet::choose(int type) {
    // A guessed day is never sent: ask again and wait for the settings.
    if (!settingsKnown()) return proxy().Contest->sendSetMsg();
    if (day_ == lastDay && status_ != 0) return G_TipsOfstr(tr("CONTEST_DEC40"));
    mgr().ViewMgr->showView(_viewname::CONTEST_WIN_SET_SECOND).setData(type, setday_);
    // Step two stands in its place until it closes.
    setVisible(false);
}

void Contest_WinnerSetSecView::init() {
    onTap("Button_cancel", [this] { onCloseSelfView(); });
    onTap("Button_sure", [this] { confirm(); });
}

void Contest_WinnerSetSecView::onCloseHandler() {
    // choose() hid the first step; without this it would stay open but invisible.
    if (auto* first = mgr().ViewMgr->get(_viewname::CONTEST_WIN_SET)) first->setVisible(true);
    BaseView::onCloseHandler();
}

void Contest_WinnerSetSecView::setData(int index, int setday) {
    index_ = index;
    setday_ = setday;
    const LwdsWinnerRow* chosen = conf().Contest->getItemByIndex(index);
    label("Text_cost").setText(chosen ? std::to_string(chosen->cost) : "");
    label("Text_gold").setText(chosen ? std::to_string(chosen->zan_jb) : "");
    // The dearest type lists only its own rewards; the dialog closes up over the other group.
    const bool dearest = index == dearestType;
    // Types 1 and 2 list the rewards of types 2 and 3, while type 3 lists its own in the first
    // group.
    showGroup("Group_1", conf().Contest->getItemByIndex(dearest ? dearestType : firstPaidType));
    child("Group_2").setVisible(!dearest);
    if (!dearest) showGroup("Group_2", conf().Contest->getItemByIndex(dearestType));
}

void Contest_WinnerSetSecView::showGroup(std::string_view group, const LwdsWinnerRow* row) {
    Node& node = child(group);
    node.setVisible(row != nullptr);
    if (!row) return;
    node.child<Label>("Text_line").setText(tr("CONTEST_DEC36", row->cost));
    fillRewardCells(node.child<RewardRow>("Rewards"), row->reward);
}

// The first check that fails ends the attempt: being the champion, the row, then the diamonds,
// where a balance equal to the cost is enough.
void Contest_WinnerSetSecView::confirm() {
    if (!cache().Contest->getIsWinner()) return G_TipsOfstr(tr("CONTEST_DEC38"));
    const LwdsWinnerRow* chosen = conf().Contest->getItemByIndex(index_);
    if (!chosen) return;
    if (cache().Fortune->getZs() < chosen->cost) return G_TipsForNoEnough(money_type::diamonds);
    proxy().Contest->sendToset(index_, setday_);
}

}  // namespace gb
