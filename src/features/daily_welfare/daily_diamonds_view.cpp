/*
 * Shows the next diamond exchange and counts down the wait before it can be made. Opening the page
 * asks for the state; the reply lands in setData, which stores it, redraws the schedule and runs
 * one tick at once. After that tick runs every second, holds the button until the wait is over,
 * and asks for the state again when the server's day changes.
 */
#include "features/daily_welfare/daily_diamonds_view.h"

#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/base/clock.h"
#include "engine/text/label.h"
#include "features/common/screen.h"
#include "features/daily_welfare/daily_welfare_proxy.h"

#include <utility>

namespace gb {
namespace {

constexpr int exchangesADay = 3;
constexpr int lastDay = 7;

int64_t dayTotal(const DiamondDayRow& row) {
    int64_t total = 0;
    for (const DiamondExchange& exchange : row.costStatus) total += exchange.received;
    return total;
}

}  // namespace

void Active_tianZS::init() {
    label("Text_1").setText(tr("RES_RES_85"));
    label("Text_1_0").setText(tr("RES_RES_86"));
    label("Text_1_0_1").setText(tr("RES_RES_87"));
    button("Button_1").setTitle(tr("RES_RES_88"));
    label("Text_1_0_2").setText("");
    label("Text_1_1").setText("");
    child("Done").setVisible(false);
    onTap("Button_1", [] { proxy().dailyWelfare->send_116147(); });
    everySecondOnClock([this] { tick(); });
    proxy().dailyWelfare->send_116146();
}

void Active_tianZS::setData(const DailyDiamondsReply& reply) {
    constexpr int exchanged = 2;
    // Comes before showSchedule, which overwrites shownReceived_ with the next exchange; the tip
    // must name the amount just received.
    if (reply.type == exchanged) G_TipsOfstr(tr("RES_RES_91", shownReceived_));
    reference_ = cache().Player->getSeverTime();
    data_ = reply;
    remainTime_ = reply.remainTime;
    showSchedule();
    tick();
}

void Active_tianZS::showSchedule() {
    // Outside the schedule's seven days the page shows the last day, done.
    const int day = data_->day >= 1 && data_->day <= lastDay ? data_->day : lastDay;
    // When the day was replaced above, the reply's count no longer fits and the day counts as used
    // up: day 9 with count 1 becomes day 7 with count 3, and entry 4 is looked up.
    const int count = data_->day == day ? data_->count : exchangesADay;
    const DiamondDayRow* today = conf().active->getDayItem(day);
    const DiamondDayRow* tomorrow = conf().active->getDayItem(day + 1);
    label("Text_1_0_0").setNumber(today ? dayTotal(*today) : 0);
    child("Tomorrow").setVisible(tomorrow != nullptr);
    label("Text_1_0_0_0").setText(tomorrow ? fmt::format("{}!", dayTotal(*tomorrow)) : "");
    const DiamondExchange* next = today ? entryAt(today->costStatus, int64_t{count} + 1) : nullptr;
    // With today's exchanges used up, the page already offers tomorrow's first one.
    if (!next && tomorrow) next = entryAt(tomorrow->costStatus, 1);
    if (!next) return showDone();
    child("Done").setVisible(false);
    for (const char* name : {"Image_8", "Image_8_0", "Image_20", "Button_1"}) child(name).setVisible(true);
    child<DigitLabel>("AtlasLabel_1").setText(std::to_string(next->price));
    child<DigitLabel>("AtlasLabel_1_3").setText(std::to_string(next->received));
    shownReceived_ = next->received;
}

void Active_tianZS::showDone() {
    for (const char* name : {"Image_8", "Image_8_0", "Image_20", "Button_1"}) child(name).setVisible(false);
    label("Text_1_0_2").setText("");
    label("Text_1_1").setText("");
    child("Done").setVisible(true);
}

void Active_tianZS::tick() {
    // The timer starts in init, before the first reply has come.
    if (!data_) return;
    const int64_t now = cache().Player->getSeverTime();
    if (!wallClock().sameDay(now, reference_)) {
        // A new day is asked for once, however many seconds one slow frame caught up on.
        if (std::exchange(askedAt_, clockTimers().time()) < clockTimers().time())
            proxy().dailyWelfare->send_116146();
        return;
    }
    Button& exchange = button("Button_1");
    // Counts down before showing, so a wait of 1 shows zero on the reply's own tick and opens the
    // button a second later, while 0 opens it at once.
    if (--remainTime_ < 0) {
        // Back to 0, so later ticks take this same branch instead of counting further below zero.
        remainTime_ = 0;
        label("Text_1_0_2").setText("");
        label("Text_1_1").setText("");
        exchange.setEnabled(true);
        layouts().restyle(exchange, "primary");
        return;
    }
    exchange.setEnabled(false);
    layouts().restyle(exchange, "disabled");
    label("Text_1_0_2").setText(tr("RES_RES_89"));
    label("Text_1_1").setText(G_getHmsStr(remainTime_));
}

}  // namespace gb
