#pragma once

#include <functional>

#include "conf/jump.h"
#include "engine/base/lifetime.h"

namespace gb {

/// The screens of other features that the shared parts lead to, reached as `mgr().jumps`. This folder knows
/// none of those screens; the navigation, which does, fills these in when it is installed.
struct Jumps : Owner {
    /// The recharge page.
    std::function<void()> recharge;
    /// Where a table's jump record leads.
    std::function<void(const JumpRecord&)> goTo;
    /// The details of an item as the table defines it, for looking only.
    std::function<void(int mId)> showItem;
    /// The lineup page with its runes shown.
    std::function<void()> lineupRunes;
};

}  // namespace gb
