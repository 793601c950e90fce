/*
 * Routes each lottery reply to its view. The constructor registers the handlers, and each one
 * turns a refusal into an error tip and stops there. The lottery's state goes through the cache,
 * while ticket pages and winners are handed straight to their views.
 */
#include "features/ticket_lottery/lucky_lottery_proxy.h"

#include "cache/lucky_lottery.h"
#include "features/common/screen.h"
#include "features/ticket_lottery/award_rank_view.h"

namespace gb {

LuckyLotteryProxy::LuckyLotteryProxy() {
    add(&LuckyLotteryProxy::keepDataInfo);
    add(&LuckyLotteryProxy::onResponseMyLottery);
    add(&LuckyLotteryProxy::add_516159);
    add(&LuckyLotteryProxy::onResponseLotteryRank);
}

void LuckyLotteryProxy::keepDataInfo(const LotteryInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The cache must be filled first: setData() on the lottery screen takes no argument here, so
    // the reply reaches it only this way.
    cache().LuckyLottery->keepData(reply);
    if (AwardRankView* lottery = mgr().ViewMgr->get(_viewname::AWARDRANK)) return lottery->setData();
    mgr().ViewMgr->showView(_viewname::AWARDRANK).setData();
}

void LuckyLotteryProxy::onResponseMyLottery(const MyTicketsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::AWARD_PAGE).setData(reply, ticket_page::own);
}

void LuckyLotteryProxy::add_516159(const DrawnTicketsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::AWARD_PAGE).setData(reply, ticket_page::lastDraw);
}

void LuckyLotteryProxy::onResponseLotteryRank(const LotteryWinnersReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::MAINLOTTERY).setData(reply);
}

}  // namespace gb
