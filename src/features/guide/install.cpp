/*
 * Creates the guide manager, then registers the guide's view.
 */
#include "features/guide/guide_view.h"
#include "frame/game.h"

namespace gb {

void installGuide(Game& game) {
    mgr().create(mgr().Guide);
    game.addViews(_viewname::GUIDE_VIEW);
}

}  // namespace gb
