/*
 * Steps an amount between 1 and a cap that is worked out afresh from the rules at each step up.
 * The buttons go through `stepDown` or `up`, and both end in `setAmount`, which reports the amount
 * to `changed`.
 */
#include "features/common/amount_picker.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "features/common/tips.h"

namespace gb {
namespace {

constexpr int bigStep = 10;
constexpr float pressed = 0.8f;

}  // namespace

int stepDown(int amount, int by) {
    return amount - by > 0 ? amount - by : 1;
}

// With a `by` of 10 and a cap of 50, 4 gives 10, 12 gives 22 and 45 gives 50. With a cap of 12, 4
// gives 12, as 14 would pass it.
int stepUp(int amount, int by, int64_t cap) {
    if (by == 1) return int(std::min<int64_t>(int64_t{amount} + 1, cap));
    if (int64_t{amount} + by < cap) return amount < bigStep ? bigStep : amount + by;
    return int(cap);
}

void AmountPicker::bind(Node& steps, Rules rules) {
    rules_ = std::move(rules);
    for (const auto& [name, by] : {std::pair{"Button_less10", -bigStep},
                                   {"Button_less", -1},
                                   {"Button_more", 1},
                                   {"Button_more10", bigStep}}) {
        Node& button = steps.child(name);
        if (auto* shrinking = dynamic_cast<Button*>(&button)) shrinking->setPressZoom(pressed - 1);
        button.onTap({this, [this, by = by] { by < 0 ? setAmount(stepDown(amount_, -by)) : up(by); }});
    }
    setAmount(1);
}

int64_t AmountPicker::cap() const {
    // Without `left` the cap is 1; without `affordable` only `left` limits it.
    const int64_t left = rules_.left ? rules_.left() : 1;
    const int64_t affordable = rules_.affordable ? rules_.affordable() : left;
    return std::max<int64_t>(std::min(left, affordable), 1);
}

void AmountPicker::up(int by) {
    const int64_t most = cap();
    if (amount_ >= most) {
        const bool noneLeft = rules_.left && most == rules_.left();
        G_TipsOfstr(noneLeft ? rules_.noneLeft : rules_.cannotPay);
    }
    // Runs even after the tip, so an amount above a cap that has since fallen comes down to it.
    setAmount(stepUp(amount_, by, most));
}

void AmountPicker::setAmount(int amount) {
    amount_ = std::max(amount, 1);
    if (rules_.changed) rules_.changed(amount_);
}

}  // namespace gb
