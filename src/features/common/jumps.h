#pragma once

#include "conf/jump.h"
#include "engine/base/callback.h"

namespace gb {

struct ItemRecord;

/// A stage of the campaign.
struct ChapterJump {
    int chapter = 0;
    /// The difficulty: 2 normal, 3 elite, 7 nightmare.
    int level = 0;
    /// The stage's position in its chapter.
    int index = 0;
};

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
    /// A stage of the campaign, for a material that it drops.
    Signal<const ChapterJump&> stage;
    /// An activity's screen in the main activity hub.
    Signal<int> activity;
    /// An activity's screen in the limited hub.
    Signal<int> limitedActivity;
    /// The rebirth of a card or a piece, which takes back its growth.
    Signal<const ItemRecord&> rebirth;
};

}  // namespace gb
