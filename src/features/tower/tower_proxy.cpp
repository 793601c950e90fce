#include "features/tower/tower_proxy.h"

#include "cache/fight.h"
#include "features/city/fuben_view.h"
#include "features/common/screen.h"
#include "features/tower/award_dialogs.h"
#include "features/tower/climb_tower_view.h"
#include "features/tower/tower_rank_view.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// The screen that a reply goes to; null when it is closed or the reply is a refusal.
template <class View>
View* receiver(const ViewName<View>& name, const Reply& reply) {
    return reply.status == status::ok ? mgr().ViewMgr->get(name) : nullptr;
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
}

void TowerProxy::onRTowerInfo(const TowerReply& reply) {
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
    if (reply.status != status::bagFull) return;
    cache().Fight->fightState = fight_state::none;
    G_TipsOfstr(tr("NO_ENOUGH_PACK"));
}

void TowerProxy::onRTowerAward(const StarAwardReply& reply, const StarAwardRequest& request) {
    if (auto* view = receiver(_viewname::TOWER_AWARD, reply)) view->rTowerGetAward(request.startIndex);
}

void TowerProxy::onRBuyAward(const TowerBoxReply& reply) {
    if (auto* dialog = receiver(_viewname::TOWER_BUY_AWARD, reply)) dialog->nextAward(reply);
}

void TowerProxy::onRGetBuyAward(const TowerBoxOfferReply& reply) {
    if (reply.status == status::ok) mgr().ViewMgr->showView(_viewname::TOWER_BUY_AWARD).OpenBox(reply);
}

void TowerProxy::onSweepAward(const TowerSweepReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::CLIMB_TOWER).OpenBox(reply);
}

}  // namespace gb
