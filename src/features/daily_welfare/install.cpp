/*
 * Registers the daily welfare proxy with the game, together with the views of the daily diamonds
 * and the limited sign-in.
 */
#include "features/daily_welfare/act2_sign_view.h"
#include "features/daily_welfare/daily_diamonds_view.h"
#include "features/daily_welfare/daily_welfare_proxy.h"
#include "frame/game.h"

namespace gb {

void installDailyWelfare(Game& game) {
    game.addProxy(proxy().dailyWelfare);
    game.addViews(_viewname::ACTIVETIANZS, _viewname::ACT2SIGN);
}

}  // namespace gb
