/*
 * Registers the pot, reel and wheel views with the game, along with the two proxies that look them
 * up by these names when a reply arrives.
 */
#include "features/lottery_wheels/act2_lucky_view.h"
#include "features/lottery_wheels/active_new_red.h"
#include "features/lottery_wheels/cornucopia_proxy.h"
#include "features/lottery_wheels/cornucopia_view.h"
#include "features/lottery_wheels/lottery_wheels_proxy.h"
#include "frame/game.h"

namespace gb {

void installLotteryWheels(Game& game) {
    game.addProxy(proxy().Cornucopia);
    game.addProxy(proxy().lotteryWheels);
    game.addViews(_viewname::ACT2LUCKY, _viewname::ACTIVENEWARED, _viewname::ACTIVITYCORNUCOPIA);
}

}  // namespace gb
