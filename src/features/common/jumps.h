#pragma once

#include "conf/jump.h"
#include "engine/base/callback.h"

namespace gb {

/// The screens of other features that the shared parts lead to, reached as `mgr().jumps`. This folder knows
/// none of those screens: it only asks, and the navigation, which knows them, listens. Nothing happens where
/// nobody listens.
struct Jumps : Owner {
    /// The recharge page.
    Signal<> recharge;
    /// Where a table's jump record leads.
    Signal<const JumpRecord&> goTo;
    /// The details of an item as the table defines it, for looking only.
    Signal<int> showItem;
    /// The lineup page with its runes shown.
    Signal<> lineupRunes;
};

}  // namespace gb
