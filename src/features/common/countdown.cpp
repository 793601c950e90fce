#include "features/common/countdown.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "features/navigation/navigation.h"

namespace gb {

Callback<int64_t>::Function showOn(Label& label, std::string (*format)(int64_t)) {
    return [&label, format](int64_t seconds) { label.setText(format(seconds)); };
}

void Countdown::start(Node& screen, int64_t seconds, CountdownRules rules) {
    cancel();
    left_ = std::make_shared<int64_t>(std::max<int64_t>(seconds, 0));
    if (rules.show) rules.show(*left_);
    if (seconds <= 0 && rules.atZero == AtZero::askAgain) return;
    auto timer = std::make_shared<Timer>();
    *timer = screen.every(1, [left = left_, timer, rules = std::move(rules)] {
        if (*left > 0) {
            --*left;
            if (rules.show) rules.show(*left);
            if (*left > 0 || rules.holdZero) return;
        }
        timer->cancel();
        if (rules.ended) rules.ended();
        if (rules.atZero == AtZero::goHome) G_mainView();
    });
    timer_ = *timer;
}

void Countdown::cancel() {
    timer_.cancel();
}

}  // namespace gb
