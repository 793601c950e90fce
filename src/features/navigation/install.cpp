/*
 * Connects the jump signals, which shared code can raise without knowing the screens, to the
 * functions that open them. Most handlers are navigation functions; activities go straight to
 * their proxy.
 */
#include "features/activity/active_proxy.h"
#include "features/campaign/chapter_jump.h"
#include "features/card/tui_view.h"
#include "features/common/jumps.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "frame/game.h"

namespace gb {
namespace {

constexpr int limitedHub = 3;

}  // namespace

void installNavigation(Game& game) {
    Jumps& jumps = *mgr().jumps;
    // Passes no amount, so G_GoReCharge gets its default of 0 diamonds.
    jumps.recharge.connect(&game, [] { G_GoReCharge(); });
    jumps.goTo.connect(&game, G_GoToView);
    jumps.showItem.connect(&game, G_openItem);
    jumps.lineupRunes.connect(&game, showLineupRunes);
    jumps.stage.connect(&game, G_GotoChapter);
    jumps.activity.connect(&game, [](int id) { proxy().Active->reqSwitchState(id); });
    jumps.limitedActivity.connect(&game, [](int id) { proxy().Active->reqSwitchState(id, limitedHub); });
    jumps.rebirth.connect(&game, openRebirth);
}

}  // namespace gb
