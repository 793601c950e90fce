/*
 * Registers the hatch proxy with the game, then the three views of the feature.
 */
#include "features/hatch/hatch_proxy.h"
#include "features/hatch/hatch_views.h"
#include "frame/game.h"

namespace gb {

void installHatch(Game& game) {
    game.addProxy(proxy().Hatch);
    game.addViews(_viewname::ACTIVITYHATCH, _viewname::ACTIVITYHATCHSTART, _viewname::ACTIVITYHATCHAWARD);
}

}  // namespace gb
