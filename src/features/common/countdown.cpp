#include "features/common/countdown.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/pages.h"

namespace gb {

Callback<int64_t>::Function showOn(Label& label, std::string (*format)(int64_t)) {
    return [&label, format](int64_t seconds) { label.setText(format(seconds)); };
}

namespace {

/// Takes a second off the count and shows it; false once the count is over.
bool stepDown(int64_t& left, const CountdownRules& rules) {
    if (left <= 0) return false;
    --left;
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
        if (!stepDown(*left_, rules)) return finish(rules);
    } else if (rules.show) {
        rules.show(*left_);
    }
    if (idle) return;
    auto timer = std::make_shared<Timer>();
    *timer = screen.every(1, [left = left_, timer, rules = std::move(rules)] {
        if (stepDown(*left, rules)) return;
        timer->cancel();
        finish(rules);
    });
    timer_ = *timer;
}

void Countdown::cancel() {
    timer_.cancel();
}

}  // namespace gb
