/*
 * Hooks the ticket lottery into the game by registering its proxy and the three views its replies
 * open.
 */
#include "features/ticket_lottery/award_rank_view.h"
#include "features/ticket_lottery/lucky_lottery_proxy.h"
#include "frame/game.h"
#include "net/proxies.h"

namespace gb {

void installTicketLottery(Game& game) {
    game.addProxy(proxy().LuckyLottery);
    game.addViews(_viewname::AWARDRANK, _viewname::AWARD_PAGE, _viewname::MAINLOTTERY);
}

}  // namespace gb
