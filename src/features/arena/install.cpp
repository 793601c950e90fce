#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "frame/game.h"

namespace gb {

void installArena(Game& game) {
    game.addViews(_viewname::ATHLETICS, _viewname::ATHLETICS_COMPARE, _viewname::ATHLETICS_WIPE);
}

}  // namespace gb
