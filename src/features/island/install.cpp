#include "features/island/dig_challenge_view.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_proxy.h"
#include "features/island/dig_search_view.h"
#include "frame/game.h"

namespace gb {

void installIsland(Game& game) {
    game.addProxy(proxy().Dig);
    game.addViews(_viewname::DIG_MIAN, _viewname::DIG_INNER_MAIN, _viewname::DIG_CHALLENGE,
                  _viewname::DIG_SEARCH);
}

}  // namespace gb
