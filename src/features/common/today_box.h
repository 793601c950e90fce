#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"

namespace gb {

class Owner;

/// Whether the box "do not ask again today" of the question kept under `key` was ticked today.
bool toldToday(std::string_view key);
/// Ticks it for the rest of today.
void tellToday(std::string_view key);

/// A question with the box "do not ask again today".
struct TodayQuestion {
    /// The preference that keeps when the box was last ticked.
    std::string key;
    std::string text;
    /// Runs once the dialog has closed, told whether the box was ticked; a ticked box has kept today.
    std::function<void(bool ticked)> sure;
    /// What the second button does besides closing.
    Callback<> cancel;
    /// The second button's text, when it is not the dialog's own.
    std::string cancelText;
};

/// Asks it in the dialog of tries and prices. Whoever skips the question while `toldToday` checks first.
void askWithTodayBox(const Owner& owner, TodayQuestion question);

}  // namespace gb
