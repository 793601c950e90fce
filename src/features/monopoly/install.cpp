/*
 * Hands the game the shared Monopoly proxy and five views, registered under the same name
 * constants by which the proxy's handlers later look those screens up.
 */
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/monopoly/monopoly_rank_view.h"
#include "features/monopoly/mysterious_shop_view.h"
#include "features/monopoly/tour_awards_view.h"
#include "frame/game.h"

namespace gb {

void installMonopoly(Game& game) {
    game.addProxy(proxy().Monopoly);
    game.addViews(_viewname::ACT_MONOPOLY_VIEW, _viewname::PETLUCKYDICEVIEW, _viewname::MYSTERIUOUSSHOP,
                  _viewname::MONO_RANK_VIEW, _viewname::TOURAWARDSVIEW);
}

}  // namespace gb
