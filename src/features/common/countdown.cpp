#include "features/common/countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/pages.h"

namespace gb {

Callback<int64_t>::Function showOn(Label& label, std::string (*format)(int64_t)) {
    return [&label, format](int64_t seconds) { label.setText(format(seconds)); };
}

ClockSeconds::ClockSeconds() : count_(std::make_shared<Count>(Count{.start = wallClock().preciseNow()})) {}

int64_t ClockSeconds::passed() const {
    // To the nearest second: a beat of the clock comes a moment before or after the clock's own reading.
    Count& count = *count_;
    return count.passed =
               std::max<int64_t>(count.passed, std::llround(wallClock().preciseNow() - count.start));
}

namespace {

/// Brings the count down to what the clock says is left and shows it; false once the count is over.
bool stepDown(int64_t& left, int64_t now, const CountdownRules& rules) {
    if (left <= 0) return false;
    left = std::max<int64_t>(now, 0);
    if (rules.show) rules.show(left);
    return left > 0 || rules.holdZero;
}

void finish(const CountdownRules& rules) {
    if (rules.ended) rules.ended();
    if (rules.atZero != AtZero::goHome) return;
    if (Pages* city = pages()) city->changePageView(Pages::cityPage);
}

}  // namespace

void Countdown::start(Node& screen, int64_t seconds, CountdownRules rules) {
    cancel();
    left_ = std::make_shared<int64_t>(std::max<int64_t>(seconds, 0));
    const bool idle = seconds <= 0 && rules.atZero == AtZero::askAgain;
    if (rules.tickAtOnce && !idle) {
        if (!stepDown(*left_, *left_ - 1, rules)) return finish(rules);
    } else if (rules.show) {
        rules.show(*left_);
    }
    if (idle) return;
    auto timer = std::make_shared<Timer>();
    *timer = screen.everyOnClock(
        1, [left = left_, from = *left_, clock = ClockSeconds(), timer, rules = std::move(rules)] {
            if (stepDown(*left, from - clock.passed(), rules)) return;
            timer->cancel();
            finish(rules);
        });
    timer_ = *timer;
}

void Countdown::cancel() {
    timer_.cancel();
}

}  // namespace gb
