/*
 * Takes the tower's replies and passes them to its screens. Some replies open their screen, while
 * others go through receiver() and are dropped when the screen is closed. A fight either updates
 * the open tower page at once or is played first and then reopens the page; both ways end in
 * updateTower(). The shared climb record and the fight cache carry the numbers between these
 * steps.
 */
#include "features/tower/tower_proxy.h"

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "features/battle/battle_gateway.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/tower/award_dialogs.h"
#include "features/tower/climb_tower_view.h"
#include "features/tower/tower_rank_view.h"
#include "frame/loading.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// The screen that a reply goes to; null when it is closed or the reply is a refusal.
template <class View>
View* receiver(const ViewName<View>& name, const Reply& reply) {
    // A refusal and a closed screen look the same to the caller, so one null check covers both.
    return reply.status == status::ok ? mgr().ViewMgr->get(name) : nullptr;
}

/// The tower's screen on the hub's page, told how the climb went.
void reopenTower(bool won) {
    pages()->changePageView(Pages::hubPage);
    // Only the outcome is passed along; updateTower() takes the other results from the fight
    // cache.
    if (auto* view = pages()->changeView(0, _viewname::CLIMB_TOWER)) view->updateTower(won);
}

}  // namespace

TowerProxy::TowerProxy() {
    add(&TowerProxy::onRTowerInfo);
    add(&TowerProxy::onRTowerRankAward);
    add(&TowerProxy::onRTowerYq);
    add(&TowerProxy::onRTowerWipe);
    add(&TowerProxy::onRTowerAward);
    add(&TowerProxy::onRBuyAward);
    add(&TowerProxy::onRGetBuyAward);
    add(&TowerProxy::onSweepAward);
    add(&TowerProxy::onRTowerFight);
}

void TowerProxy::onRTowerInfo(const TowerReply& reply) {
    // This refusal gets its own tip; other refusals end without one.
    if (reply.status == tower_status::awardUnclaimed) G_TipsOfstr(tr("CLIMB_DESC64"));
    if (reply.status != status::ok) return;
    ClimbTowerView& view = mgr().ViewMgr->showView(_viewname::CLIMB_TOWER);
    mgr().Sound->playViewShenYuan();
    view.rTowerInfo(reply);
    mgr().ViewMgr->closeView(_viewname::FUNBENVIEW);
}

void TowerProxy::onRTowerRankAward(const TowerRankingReply& reply) {
    if (auto* view = receiver(_viewname::TOWER_AWARD, reply)) view->rTowerAward(reply);
}

void TowerProxy::onRTowerYq(const CourageReply& reply) {
    if (auto* view = receiver(_viewname::CLIMB_TOWER, reply)) view->rTowerYq(reply);
}

void TowerProxy::onRTowerWipe(const FloorSweepReply& reply) {
    if (auto* view = receiver(_viewname::CLIMB_TOWER, reply)) view->rTowerWipeUpdata(reply);
    // A full bag is a refusal, so receiver() has already given null and the view was not touched.
    // The fight state is reset even when the tower page is closed.
    if (reply.status != status::bagFull) return;
    cache().Fight->fightState = fight_state::none;
    G_TipsOfstr(tr("NO_ENOUGH_PACK"));
}

void TowerProxy::onRTowerAward(const StarAwardReply& reply, const StarAwardRequest& request) {
    // The index of the award comes from the request that this reply answers.
    if (auto* view = receiver(_viewname::TOWER_AWARD, reply)) view->rTowerGetAward(request.startIndex);
}

void TowerProxy::onRBuyAward(const TowerBoxReply& reply) {
    // Does not open the dialog, unlike the offer below: a purchase starts from that dialog, and
    // closing it ends the interest in the reply.
    if (auto* dialog = receiver(_viewname::TOWER_BUY_AWARD, reply)) dialog->nextAward(reply);
}

void TowerProxy::onRGetBuyAward(const TowerBoxOfferReply& reply) {
    if (reply.status == status::ok) mgr().ViewMgr->showView(_viewname::TOWER_BUY_AWARD).OpenBox(reply);
}

void TowerProxy::onSweepAward(const TowerSweepReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::CLIMB_TOWER).OpenBox(reply);
}

void TowerProxy::onRTowerFight(TowerFightReply&& reply) {
    // Cleared before the status is checked, so a refused fight cannot pass its skip on to the next
    // one.
    const bool skipsReplay = std::exchange(cache().Fight->jumpFight, false);
    if (reply.status != status::ok) {
        if (reply.status == status::bagFull) releaseFightFlags();
        return tipFor(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"}});
    }
    TowerReply& climb = cache().Copy->towerData;
    climb.guts = reply.totalGuts;
    // Both values are read now because the reply is moved away in either branch below.
    const bool won = reply.fightReport.won(), noTriesLeft = reply.lastCount <= 0;
    if (skipsReplay) {
        // Has to precede updateTower(), which takes the result from this cache.
        cache().Fight->setData(std::move(reply));
        G_Loading(false);
        // With the page closed, the result stays in the fight cache and the climb record gets only
        // the courage set above.
        if (auto* view = mgr().ViewMgr->get(_viewname::CLIMB_TOWER)) view->updateTower(won);
    } else {
        playBattle(std::move(reply), {.back = reopenTower});
    }
    if (noTriesLeft && climb.buyCount > 0) cache().Player->setTowerNumber(0);
}

}  // namespace gb
