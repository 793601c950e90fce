/*
 * Registers the lucky-star proxy and, for both editions, the dial and award views with the game.
 */
#include "features/lucky_star/lucky_award_view.h"
#include "features/lucky_star/lucky_star_proxy.h"
#include "features/lucky_star/lucky_star_view.h"
#include "frame/game.h"

namespace gb {

void installLuckyStar(Game& game) {
    game.addProxy(proxy().luckyStar);
    game.addViews(_viewname::LUCKY_STAR_VIEW, _viewname::LUCKY_STAR_VIEW2, _viewname::LUCKY_STAR_AWARD,
                  _viewname::LUCKY_STAR_AWARD2);
}

}  // namespace gb
