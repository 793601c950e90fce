/*
 * Plugs the island feature into the game by handing over its proxy and the view names that the
 * feature's headers declare in `_viewname`. An island view added to those headers has to join the
 * list in `installIsland` to be registered with the rest.
 */
#include "features/island/dig_challenge_view.h"
#include "features/island/dig_friend.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_proxy.h"
#include "features/island/dig_search_view.h"
#include "features/island/dig_set_view.h"
#include "frame/game.h"

namespace gb {

void installIsland(Game& game) {
    game.addProxy(proxy().Dig);
    game.addViews(_viewname::DIG_MIAN, _viewname::DIG_INNER_MAIN, _viewname::DIG_CHALLENGE,
                  _viewname::DIG_SEARCH, _viewname::DIG_SET, _viewname::DIG_CHOOSE, _viewname::DIG_SET_CARD,
                  _viewname::DIG_PROGRESS, _viewname::DIG_JIASU_SECOND, _viewname::DIG_HELPOVER,
                  _viewname::DIG_FRIEND, _viewname::DIG_HELPVIEW);
}

}  // namespace gb
