#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace gb {

class Node;

// The amount picker of the activity exchanges: −10, −1, the amount, +1 and +10 (the layout component
// `AmountSteps`), between 1 and a cap that the player's stock and purse set.

/// −1 and −10 never go below 1.
int stepDown(int amount, int by);
/// +1 goes one up; +10 jumps to 10 from below 10, else ten up; neither passes `cap`.
int stepUp(int amount, int by, int64_t cap);

class AmountPicker : public Owner {
public:
    struct Rules {
        /// How many are left to take, and how many the purse pays for; read at every step up.
        std::function<int64_t()> left;
        std::function<int64_t()> affordable;
        /// Said when a step up finds the amount at the cap: the first when the cap is what is left.
        std::string noneLeft;
        std::string cannotPay;
        /// After every step.
        std::function<void(int amount)> changed;
    };

    /// Ties the four steps of `steps` to these rules, and starts at 1.
    void bind(Node& steps, Rules rules);
    int amount() const { return amount_; }
    void setAmount(int amount);
    /// The most that a step up may reach, never below 1.
    int64_t cap() const;

private:
    void up(int by);

    Rules rules_;
    int amount_ = 1;
};

}  // namespace gb
