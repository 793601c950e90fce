/*
 * Takes the server's replies for the ranking activities and hands each to its view. A view is
 * looked up when the reply arrives, and if it is not there the drawing is skipped, while updates
 * of the player's cache still run. The two praise ranks share the same view methods, so their
 * replies are brought to one State first. Yesterday's rank is the exception: its reply opens the
 * view itself.
 */
#include "features/ranking/rich_rank_proxy.h"

#include "conf/sys.h"
#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/ranking/guild_cmp_rank_view.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/rich_rank_view.h"
#include "frame/toast.h"

namespace gb {
namespace {

namespace refusal {
constexpr int32_t noPraiseLeft = 21070025;
constexpr int32_t praisedAlready = 21070028;
constexpr int32_t praiseLevelTooLow = 21070029;
}  // namespace refusal

/// The tip of a refused praise. The open-server rank shows nothing for a code without a tip of its own.
void tellPraiseRefused(int32_t status, bool openServer) {
    switch (status) {
        case refusal::noPraiseLeft: return G_TipsOfstr(tr("RICH_RANK_DESC30"));
        case refusal::praisedAlready: return G_TipsOfstr(tr("RICH_RANK_DESC41"));
        case refusal::praiseLevelTooLow:
            // Only the open-server rank has its own tip for this code; for the rich rank the break
            // leads on to G_TipsError.
            if (openServer) return G_TipsOfstr(tr("OPEN_ACT_PRAISE_DESC1"));
            break;
    }
    if (!openServer) G_TipsError(status);
}

// A template because the two info replies are separate types that name these four fields alike.
template <class Reply>
PraiseRankView::State praiseState(const Reply& reply) {
    return {.lastTime = reply.lastTime,
            .todayTime = reply.todayTime,
            .todayZan = reply.todayZan,
            .sumMoneyZs = reply.sumMoneyZs};
}

void setOpenPraises(int32_t todayZan) {
    // A negative count is stored as 0. The badges are refreshed after the store so that they read
    // the new number.
    cache().Player->_setOpenActPraiseNumber(std::max(todayZan, 0));
    refreshActivityBadges();
}

}  // namespace

RichRankProxy::RichRankProxy() {
    // Every reply handler of the class is registered here, so a new one needs its own line.
    add(&RichRankProxy::reqRankInfoCallback);
    add(&RichRankProxy::reqPraiseCallback);
    add(&RichRankProxy::reqGuildRankCallback);
    add(&RichRankProxy::add_516180);
    add(&RichRankProxy::add_516181);
}

void RichRankProxy::reqRankInfoCallback(const RichRankReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::RICHRANK))
        view->setData(praiseState(reply), reply.qmthList);
}

void RichRankProxy::reqPraiseCallback(const RichRankPraiseReply& reply) {
    if (reply.status != status::ok) return tellPraiseRefused(reply.status, false);
    if (auto* view = mgr().ViewMgr->get(_viewname::RICHRANK))
        view->praiseSucc(reply.todayZan, reply.awardZs, reply.qmthList);
}

void RichRankProxy::reqGuildRankCallback(const GuildCompetitionReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::CMPRANK)) view->setGiftInfo(reply);
}

void RichRankProxy::add_516180(const ActivityRankReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_LEVEL)) view->setData(reply);
    // Signalled even when the view is closed, since red points are also shown outside it.
    cache().Player->activityRedPointsChanged();
}

void RichRankProxy::add_516181(const ActivityRankPraiseReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The amount comes from the same setting that RankLevel::init displays, not from the reply.
    G_TipsOfzs(tr("ACTIVE_TEXT70"), conf().Sys->getValue("act_level_rank_praise_get_diamond").whole());
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_LEVEL))
        view->updatePraise(reply.praiseCount, reply.totalPraiseMap);
}

OpenActProxy::OpenActProxy() {
    add(&OpenActProxy::reqRankInfoCallback);
    add(&OpenActProxy::reqPraiseCallback);
    add(&OpenActProxy::yesterdayRankCallback);
}

void OpenActProxy::reqRankInfoCallback(const OpenPraiseRankReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::OPENACTPRAISE))
        view->setData(praiseState(reply), reply.qmthList);
    // Outside the check for the view, so the stored count follows the server even when the view is
    // closed.
    setOpenPraises(reply.todayZan);
}

void OpenActProxy::reqPraiseCallback(const OpenPraiseReply& reply) {
    if (reply.status != status::ok) return tellPraiseRefused(reply.status, true);
    if (auto* view = mgr().ViewMgr->get(_viewname::OPENACTPRAISE))
        view->praiseSucc(reply.todayZan, reply.awardZs, reply.qmthList);
    setOpenPraises(reply.todayZan);
}

void OpenActProxy::yesterdayRankCallback(const YesterdayRankReply& reply) {
    if (reply.status != status::ok) return;
    // An empty list gives a tip and no view, so YesterdayRankView is never opened from here
    // without rows.
    if (reply.preList.empty()) return G_TipsOfstr(tr("OPEN_ACT_PRAISE_DESC7"));
    mgr().ViewMgr->showView(_viewname::OPEN_YESTERDAY_RANK).setData(reply);
}

}  // namespace gb
