/*
 * Passes the server's replies on to the guessing game's views. A reply whose status is not ok ends
 * as an error tip and reaches no view; a good one goes to its view if that is open and is
 * otherwise dropped.
 */
#include "features/guessing/cash_proxy.h"

#include "cache/player.h"
#include "features/common/screen.h"
#include "features/guessing/cash_views.h"

namespace gb {

CashProxy::CashProxy() {
    add(&CashProxy::add_516190);
    add(&CashProxy::add_516191);
    add(&CashProxy::add_516192);
    add(&CashProxy::add_516193);
}

void CashProxy::add_516190(const CashInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* entry = mgr().ViewMgr->get(_viewname::ACTIVE_CASH_AWARD)) entry->add_516190(reply);
}

void CashProxy::add_516191(const CashPuzzleReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* game = mgr().ViewMgr->get(_viewname::ACTIVE_CASH_GAME)) game->add_516191(reply);
}

void CashProxy::add_516192(const CashGuessReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    const int cost = conf().CashConf->setting(cash_setting::every_cost_coin);
    // Updated before the view lookup, so the player's flag is right even when the game page is
    // closed. With a cost of 10 and no free guess, 9 coins give 0 and 10 coins give 1.
    cache().Player->setCashAward(reply.leftFree > 0 || reply.coinNum >= cost ? 1 : 0);
    cache().Player->giftEventsChanged();
    if (auto* game = mgr().ViewMgr->get(_viewname::ACTIVE_CASH_GAME)) game->add_516192(reply);
}

void CashProxy::add_516193(const CashRankReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* rank = mgr().ViewMgr->get(_viewname::ACTIVE_CASH_RANK)) rank->add_516193(reply);
}

}  // namespace gb
