/*
 * Hands the game the camp battle's proxy and its five views, so that requests and screens can
 * work.
 */
#include "features/camp/camp_compare_view.h"
#include "features/camp/camp_main.h"
#include "features/camp/camp_proxy.h"
#include "features/camp/camp_view.h"
#include "frame/game.h"

namespace gb {

void installCamp(Game& game) {
    game.addProxy(proxy().Camp);
    game.addViews(_viewname::CAMP_FIRSTR, _viewname::CAMP_SECOND, _viewname::CAMP_MIAN,
                  _viewname::CAMP_COMPARE, _viewname::CAMP_OVER);
}

}  // namespace gb
