/*
 * Runs the entry page and the rank screen of a timed event with several periods a day. The entry
 * page first draws itself from the local schedule and clock, then asks the server for scores,
 * leaders and time left. Each such reply restarts a one-second tick that counts down, moves the
 * period label on and takes marks off closed periods. The rank screen builds a row per started
 * period with placeholders, which its own reply fills in by hour.
 */
#include <algorithm>

#include "cache/player.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/guessing/cash_proxy.h"
#include "features/guessing/cash_time.h"
#include "features/guessing/cash_views.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int rulesEntry = 32;
/// The rank list is as tall as the periods played so far, from room for its empty note up to this share
/// of the screen; past that it scrolls.
constexpr float rankListShare = 0.62f;
constexpr float rankListLeast = 160;

std::string hourCaption(int hour) {
    return tr("CASH_HOUR", hour);
}

}  // namespace

// Times are seconds since midnight: a start of 37800 gives the minutes 30, and a close of 40500
// gives 11 and 15. The end shown is the close, not the period's end.
std::string cashPeriodLabel(const CashPeriod& period) {
    const int close = period.close();
    return tr("CASH_PERIOD_LABEL", period.hour(), period.hour(), period.start % 3600 / 60, close / 3600,
              close % 3600 / 60);
}

// 39845 seconds reads 11:04:05; the hour is not padded.
std::string cashServerTime(int timeOfDay) {
    return tr("ACTIVE_CASH_2") +
           fmt::format("{}:{:02}:{:02}", timeOfDay / 3600, timeOfDay % 3600 / 60, timeOfDay % 60);
}

// Moves the label on by at most one period, once the labelled one is past its end. The label
// counts from 0 while entryAt counts from 1, hence the + 1. The last period stays labelled, so the
// result can index the periods whenever it differs from the label passed in.
int advancedPeriod(const CashSchedule& schedule, int labelled, int timeOfDay) {
    const CashPeriod* period = entryAt(schedule.periods, labelled + 1);
    if (period && timeOfDay > period->end && period->end < schedule.dayEnd &&
        labelled + 1 < int(schedule.periods.size()))
        return labelled + 1;
    return labelled;
}

// The entry page.

void CashAwardView::init() {
    label("Panel_17/Text_50").setText(tr("ACTIVE_CASH_1"));
    label("Panel_17/Text_51").setText(tr("ACTIVE_CASH_20"));
    label("Panel_17/Text_53").setText(tr("ACTIVE_CASH_21"));
    label("Panel_18/Text_57").setText(tr("ACTIVE_CASH_3"));
    onTap("Panel_17/Button_19", [] { mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry); });
    onTap("Panel_17/Button_20", [this] { openRanks(); });
    onTap("Panel_18/Button_21", [this] { start(); });
    fillCoinTable();
    // Taken before the rows are built and marked, since both steps work from it.
    schedule_ = cashSchedule();
    labelled_ = 0;
    const int now = cashTimeOfDay();
    if (!schedule_.periods.empty()) label("Panel_18/Text_55").setText(cashPeriodLabel(schedule_.periods[0]));
    // Hidden until the day's start; tick() reads this visibility to tell whether the start has
    // been dealt with.
    child("Panel_17/Text_54").setVisible(now >= schedule_.dayStart);
    addPeriodRows();
    markPeriods(now);
    proxy().Cash->send_116190();
}

void CashAwardView::fillCoinTable() {
    auto& list = child<ListView>("Panel_18/ListView_1");
    list.clear();
    for (const CashQuotaRow* row : conf().CashConf->getCashConf()) {
        Node& line = list.appendRow();
        line.setName(fmt::format("Quota_{}", row->id));
        line.child<Label>("Text_62").setText(tr("CASH_QUOTA_ROW", row->quota / 10));
        line.child<Label>("Text_63").setText(tr("CASH_COINS", row->coin_num));
    }
}

void CashAwardView::addPeriodRows() {
    auto& list = child<ListView>("Panel_18/ListView_2");
    list.clear();
    // Emptied together with the list, so that an index in rows_ matches the row on the page.
    // trackedMark_ is such an index.
    rows_.clear();
    for (const CashPeriod& period : schedule_.periods) {
        Node& row = list.appendRow();
        row.setName(fmt::format("Period_{}", period.hour()));
        row.child<Label>("Text_26").setText(hourCaption(period.hour()));
        row.child<Label>("Text_27").setText(tr("ACTIVE_CASH_16"));
        row.child<Label>("Text_28").setText(tr("ACTIVE_CASH_18"));
        row.child<Label>("Text_29").setText(tr("CASH_FIRST_PRIZE"));
        rows_.push_back({row, period});
    }
}

// Shows the rows of periods that have started, and the mark of those not yet closed. The last row
// that is both is remembered, so that tick() can take its mark off at the close without going
// through the rows.
void CashAwardView::markPeriods(int timeOfDay) {
    trackedMark_.reset();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Node* row = rows_[i].node.get();
        // The row's node may be gone while its entry remains.
        if (!row) continue;
        const CashPeriod& period = rows_[i].period;
        row->setVisible(period.started(timeOfDay));
        const bool open = timeOfDay < period.close();
        row->child("Text_28").setVisible(open);
        if (period.started(timeOfDay) && open) trackedMark_ = i;
    }
}

void CashAwardView::add_516190(const CashInfoReply& reply) {
    label("Panel_17/Text_52").setText(std::to_string(reply.curScore));
    label("Panel_17/Text_54").setText(fmt::format("1-{}", reply.curMaxValue));
    label("Panel_18/Text_59").setText(std::to_string(reply.leftFree));
    label("Panel_18/Text_61").setText(std::to_string(reply.coinNum));
    // The server's figure replaces the local countdown, which corrects any drift.
    seconds_ = reply.leftTime;
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData(G_getLimitTimeStr(seconds_));
    const int now = cashTimeOfDay();
    if (!reply.rankInfo.empty()) {
        for (const PeriodRow& row : rows_) {
            Node* node = row.node.get();
            if (!node) continue;
            for (const CashLeader& leader : reply.rankInfo) {
                // Leaders are matched to rows by hour, so their order in the reply does not matter
                // and periods without a leader keep the placeholder.
                if (leader.hour != row.period.hour()) continue;
                node->child<Label>("Text_26").setText(std::to_string(leader.hour) + tr("ACTIVE_CASH_17"));
                node->child<Label>("Text_27").setText(leader.name);
            }
        }
        markPeriods(now);
    }
    showTime(now);
    // Jumps straight to the right period, however many have passed; tick() moves on one at a time
    // from there.
    if (const auto latest = schedule_.latestStartedBefore(now)) labelled_ = *latest;
    if (const CashPeriod* period = entryAt(schedule_.periods, labelled_ + 1))
        label("Panel_18/Text_55").setText(cashPeriodLabel(*period));
    // This reply can come more than once, and a second tick beside the first would count two
    // seconds down in one.
    tick_.cancel();
    tick_ = everySecondOnClock([this] { tick(); });
}

void CashAwardView::showTime(int timeOfDay) {
    label("Panel_18/Text_56").setText(cashServerTime(timeOfDay));
}

void CashAwardView::tick() {
    LimitedTitleBar* hub = limitedHub();
    // The event is over: the tick stops before the page is left, and nothing below runs.
    if (--seconds_ <= 0) {
        tick_.cancel();
        if (hub) hub->updateData(tr("RICH_RANK_DESC37"));
        return G_mainView();
    }
    const int now = cashTimeOfDay();
    Node& range = child("Panel_17/Text_54");
    // Becoming visible also serves as the flag, so the new figures are asked for once when the day
    // starts and not every second after.
    if (now >= schedule_.dayStart && !range.visible()) {
        proxy().Cash->send_116190();
        range.setVisible(true);
    }
    const int advanced = advancedPeriod(schedule_, labelled_, now);
    if (advanced != labelled_) {
        labelled_ = advanced;
        label("Panel_18/Text_55").setText(cashPeriodLabel(schedule_.periods[size_t(labelled_)]));
    }
    if (trackedMark_ && now >= rows_[*trackedMark_].period.close()) {
        if (Node* row = rows_[*trackedMark_].node.get()) row->child("Text_28").setVisible(false);
        // Forgotten once the mark is off, so this runs a single time for a period.
        trackedMark_.reset();
    }
    showTime(now);
    if (hub) hub->updateData(G_getLimitTimeStr(seconds_));
}

// Checks the level, then the day's start, then the period, and shows the tip for the first that
// fails. The game opens only while more than closesEarlyBy seconds remain before the period's end.
void CashAwardView::start() {
    const int now = cashTimeOfDay();
    const CashPeriod* period = entryAt(schedule_.periods, labelled_ + 1);
    const int openLevel = conf().CashConf->setting(cash_setting::open_level);
    if (cache().Player->getLevel() < openLevel) return G_TipsOfstr(tr("ACTIVE_CASH_4", openLevel));
    if (now < schedule_.dayStart) return G_TipsOfstr(tr("ACTIVE_CASH_9"));
    if (!period || now + CashPeriod::closesEarlyBy >= period->end) return G_TipsOfstr(tr("ACTIVE_CASH_8"));
    // The time left is copied before another view is shown and handed to the game, and this page
    // closes last.
    const int64_t seconds = seconds_;
    CashGameView& game = mgr().ViewMgr->showView(_viewname::ACTIVE_CASH_GAME);
    game.setData(seconds);
    closeSelfView();
}

void CashAwardView::openRanks() {
    if (cashTimeOfDay() < schedule_.dayStart) return G_TipsOfstr(tr("ACTIVE_CASH_9"));
    mgr().ViewMgr->showView(_viewname::ACTIVE_CASH_RANK);
}

// The rank screen.

void CashRankView::init() {
    label("Panel_1/Text_25").setText(tr("ACTIVE_CASH_22"));
    proxy().Cash->send_116193();
    const CashSchedule schedule = cashSchedule();
    const int now = cashTimeOfDay();
    auto& list = child<ListView>("Panel_1/ListView_1");
    // Goes through the schedule backwards, so the latest period that has started stands on top.
    for (auto period = schedule.periods.rbegin(); period != schedule.periods.rend(); ++period) {
        if (!period->started(now)) continue;
        Node& row = list.appendRow();
        row.setName(fmt::format("Period_{}", period->hour()));
        row.child<Label>("Text_4").setText(std::to_string(period->hour()) + tr("ACTIVE_CASH_17"));
        row.child<Label>("Text_5").setText(tr("ACTIVE_CASH_19"));
        row.child("Text_5").setVisible(now <= period->close());
        Node& places = row.child("Places");
        for (int place = 1; place <= 3; ++place) {
            Node& line = places.adopt(layout().make("Panel_3"));
            // add_516193 finds the lines again by these names.
            line.setName(fmt::format("Place_{}", place));
            line.child<Label>("Text_1").setText(std::to_string(place));
            line.child<Label>("Text_2").setText(tr("ACTIVE_CASH_16"));
            line.child<Label>("Text_3").setText(tr("CASH_SCORE", 0));
        }
        rows_.emplace_back(period->hour(), row);
    }
    // On a screen 1000 high the list grows to at most 620 and scrolls beyond that.
    list.fitRows(rankListLeast, screenSize().height * rankListShare);
}

void CashRankView::onCloseSelfView() {
    closeSelfView();
    // Asks for the entry page's figures again, as they may have changed while the ranks were open.
    proxy().Cash->send_116190();
}

// Fills the first three places of each period. Places are counted in the order of the reply, which
// is not sorted here. An empty reply leaves the placeholders.
void CashRankView::add_516193(const CashRankReply& reply) {
    if (reply.rankInfo.empty()) return;
    for (const auto& [hour, node] : rows_) {
        Node* row = node.get();
        if (!row) continue;
        int place = 0;
        for (const CashRanked& ranked : reply.rankInfo) {
            // The place goes up only when the hour matches, because the test stops at the first
            // true part. For hours 10, 12, 10, the row of 10 gets places 1 and 2; a fourth match
            // is skipped.
            if (ranked.hour != hour || ++place > 3) continue;
            Node& line = row->child(fmt::format("Places/Place_{}", place));
            line.child<Label>("Text_2").setText(ranked.name);
            line.child<Label>("Text_3").setText(tr("CASH_SCORE", ranked.score));
        }
    }
}

}  // namespace gb
