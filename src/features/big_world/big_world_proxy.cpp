/*
 * Sends the big world requests and turns the replies into cache updates and view calls. A handler
 * first checks the status and ends with a tip if it failed; otherwise it stores the reply where
 * the cache needs it, then refreshes the views. That order matters, because several views read the
 * cache and not the reply. Views that are merely refreshed are looked up and skipped when closed,
 * while others are opened by the reply itself. Two requests leave a note in members for their
 * replies to use.
 */
#include "features/big_world/big_world_proxy.h"

#include "cache/big_world.h"
#include "conf/big_world/big_world.h"
#include "engine/base/log.h"
#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/big_world/boss_views.h"
#include "features/big_world/march_view.h"
#include "features/big_world/notice_view.h"
#include "features/big_world/point_view.h"
#include "features/big_world/quota_view.h"
#include "features/big_world/vehicle_view.h"
#include "features/big_world/world_map_view.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "frame/pages.h"

namespace gb {
namespace {

DWorldMainView* mapScreen() {
    // Gives null while the map is not open, so callers test the result.
    return mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
}

}  // namespace

// A reply type reaches its handler through the registration here; a new handler needs its own
// line.
BigWorldProxy::BigWorldProxy() {
    add(&BigWorldProxy::add_528012);
    add(&BigWorldProxy::onEnter);
    add(&BigWorldProxy::onWindow);
    add(&BigWorldProxy::onBaseMoved);
    add(&BigWorldProxy::onMarch);
    add(&BigWorldProxy::onAbandoned);
    add(&BigWorldProxy::onSpied);
    add(&BigWorldProxy::onUpgraded);
    add(&BigWorldProxy::onBaseImage);
    add(&BigWorldProxy::onLog);
    add(&BigWorldProxy::onCellInfo);
    add(&BigWorldProxy::onPoll);
    add(&BigWorldProxy::onRevenge);
    add(&BigWorldProxy::onFlyChargeBought);
    add(&BigWorldProxy::onOtherBase);
    add(&BigWorldProxy::onMarchFound);
    add(&BigWorldProxy::onBoss);
    add(&BigWorldProxy::onBossRanks);
    add(&BigWorldProxy::onVehicleLine);
    add(&BigWorldProxy::onQuota);
}

void BigWorldProxy::send_128001() {
    // The map's accessor is made on the first entry.
    if (!std::exchange(enteredBefore_, true)) bigworldmapConf::readMapAhead();
    sendAndWait(EnterWorldRequest{});
}

void BigWorldProxy::send_128004(const MarchRequest& fields) {
    // Kept for onMarch, which passes it to the map along with the reply. It must be set before
    // sending.
    opType_ = fields.opType;
    sendAndWait(fields);
}

void BigWorldProxy::send_128005(const AbandonTaskRequest& fields) {
    // onAbandoned updates the cache from this copy of the request, so a later request overwrites
    // what an earlier reply would use.
    abandoned_ = fields;
    sendAndWait(fields);
}

void BigWorldProxy::onEnter(const EnterWorldReply& reply) {
    // A world without the own base is as good as none.
    if (reply.status == status::illegal || (reply.status == status::ok && !cache().BigWorld->setData(reply)))
        return G_TipsOfstr(tr("RES_BIG_90"));
    if (reply.status != status::ok) return G_TipsError(reply.status);
    DWorldMainView* screen = mapScreen();
    // An open map is reused. Otherwise the page is switched to it, provided there are pages;
    // without them the data just stays in the cache.
    if (!screen && pages()) screen = pages()->changeView(0, _viewname::DWORLD_MAIN);
    if (screen) screen->setData();
}

void BigWorldProxy::onWindow(const WorldWindowReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Nothing waits for window replies, so one may arrive after the map was closed and is then
    // dropped.
    if (DWorldMainView* screen = mapScreen()) screen->update(reply);
}

void BigWorldProxy::onBaseMoved(const MoveBaseReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().BigWorld->updateBirth(reply);
    if (DWorldMainView* screen = mapScreen()) screen->updateBirth(reply);
}

void BigWorldProxy::onMarch(const MarchReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The charges and the recovery time are stored even if the map has been closed meanwhile.
    cache().BigWorld->_setFlyCount(reply.planCount);
    cache().BigWorld->setleftRecTime(reply.leftRecTime);
    if (DWorldMainView* screen = mapScreen()) screen->airCallBack(reply, opType_);
}

void BigWorldProxy::onAbandoned(const AbandonTaskReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().BigWorld->setMyTask(abandoned_, conf().BigWorld->geometry().width());
    // Only giving up a collection makes the map ask again; for other kinds the cache update is
    // enough here.
    if (DWorldMainView* screen = mapScreen(); screen && abandoned_.opType == abandonCollection)
        screen->requestAgain(1);
}

void BigWorldProxy::onSpied(const SpyReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::DWORLD_MB_MSG).setData(reply.me, reply.result);
}

void BigWorldProxy::onUpgraded(const UpgradeVehicleReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Checked before anything is changed: the line must be plane or sled and the level 0 to 999. A
    // reply with level 1000 is logged and leaves the cache and the views as they were.
    if ((reply.planId != planeLine && reply.planId != sledLine) || reply.lev < 0 || reply.lev >= 1000)
        return log::debug("a vehicle of line {} at level {}", reply.planId, reply.lev);
    G_TipsOfstr(tr("RES_BIG_17"));
    BigWorldcache& world = *cache().BigWorld;
    world.setClear_leftRecTime();
    const int id = int(vehicleId(reply.planId, reply.lev));
    // The level and line are joined into one id, stored under the line it belongs to. This has to
    // come before the views below, as setPlan without arguments reads it back.
    reply.planId == planeLine ? world.setPlanId(id) : world.setSledId(id);
    if (auto* vehicle = mgr().ViewMgr->get(_viewname::DWORLD_AIR_MSG)) {
        // For a sled, planId carries the sled's id and oldplanId the current plane's; for a plane,
        // planId alone is given.
        vehicle->setData(reply.planId == planeLine
                             ? VehicleShown{.planId = id}
                             : VehicleShown{.planId = id, .oldplanId = world.getPland()});
    }
    // If the open dialog shows another player's base, this call changes nothing there.
    if (auto* base = mgr().ViewMgr->get(_viewname::DWORLD_SELF)) base->setPlan();
    if (auto* march = mgr().ViewMgr->get(_viewname::DWORLD_SELF_TOWAR)) march->setPlan();
}

void BigWorldProxy::onBaseImage(const BaseImageReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Both dialogs below take the new image from the cache, so it is updated first.
    cache().BigWorld->updateRoleImageid(reply);
    if (auto* images = mgr().ViewMgr->get(_viewname::DWORLD_ROLE_MSG)) images->updateRole();
    if (auto* base = mgr().ViewMgr->get(_viewname::DWORLD_SELF)) base->updateRole();
    // The map asks for its data again instead of patching the image in place.
    if (DWorldMainView* screen = mapScreen()) screen->requestAgain();
}

void BigWorldProxy::onLog(const WorldLogReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().BigWorld->setNotice(reply);
    mgr().ViewMgr->showView(_viewname::DWORLD_NOTICE_MSG).setData(reply);
}

void BigWorldProxy::onCellInfo(const CellInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // An empty cell is reported before its owner is looked at, so neither dialog opens for it.
    if (reply.result.leftNum == 0) return G_TipsOfstr(tr("RES_BIG_85"));
    // The me field picks the dialog: 0 opens the one for the cell itself, and other values open
    // the one that spying also uses.
    if (reply.me == 0) return mgr().ViewMgr->showView(_viewname::DWORLD_MB_SOURE).setData(reply);
    mgr().ViewMgr->showView(_viewname::DWORLD_MB_MSG).setData(reply.me, reply.result);
}

void BigWorldProxy::onPoll(const WorldPollReply& reply) {
    DWorldMainView* screen = mapScreen();
    if (reply.status != status::ok) {
        // After a failed poll the map asks again, so that it does not stay on data that missed an
        // update.
        if (screen) screen->requestAgain();
        return G_TipsError(reply.status);
    }
    cache().BigWorld->updateTaskData(reply);
    // The cache is updated even without a map; the map gets the same reply only if it is open.
    if (screen) screen->updateTaskData(reply);
}

void BigWorldProxy::onRevenge(const RevengeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (DWorldMainView* screen = mapScreen()) screen->gotoArm(reply.x, reply.y);
}

void BigWorldProxy::onFlyChargeBought(const BuyFlyChargeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    BigWorldcache& world = *cache().BigWorld;
    world._setFlyCount(reply.planCount);
    world.setleftRecTime(reply.leftRecTime);
    world._setBuyCount(reply.todayBuyCount);
    // Only the march dialog is refreshed; with it closed the new counts wait in the cache.
    if (auto* march = mgr().ViewMgr->get(_viewname::DWORLD_SELF_TOWAR)) march->updateFly();
}

void BigWorldProxy::onOtherBase(const OtherBaseReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The same dialog as for the own base; setData2 puts it into its view-only form.
    mgr().ViewMgr->showView(_viewname::DWORLD_SELF).setData2(reply);
}

void BigWorldProxy::onMarchFound(const FindMarchReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (DWorldMainView* screen = mapScreen()) screen->gotoArm(reply.x, reply.y);
}

void BigWorldProxy::onBoss(const FieldBossReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The boss view's setData takes no argument and reads this record, so it must be stored before
    // the view is shown.
    cache().BigWorld->setBossValue(reply);
    mgr().ViewMgr->showView(_viewname::DWORLD_BOSS).setData();
}

void BigWorldProxy::onBossRanks(const BossRanksReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The ranks view is opened by the button that asks for them. If the player closed it before
    // the reply came, the ranking is dropped and the view is not reopened.
    if (auto* ranks = mgr().ViewMgr->get(_viewname::DWORLDREWARD)) ranks->setData(reply);
}

void BigWorldProxy::onVehicleLine(const VehicleLineReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    BigWorldcache& world = *cache().BigWorld;
    // Activation and choice share one reply. Activation returns early, so gaining a sled does not
    // also select it.
    if (reply.reqType == vehicle_line::activate) {
        if (reply.chooseId != sledLine) return;
        world.setClear_leftRecTime();
        // A newly activated sled starts at level 0. The dialogs below then redraw from the cache.
        world.setSledId(int(vehicleId(sledLine, 0)));
        if (auto* base = mgr().ViewMgr->get(_viewname::DWORLD_SELF)) base->setPlan();
        if (auto* march = mgr().ViewMgr->get(_viewname::DWORLD_SELF_TOWAR)) march->setPlan();
        return;
    }
    world.setUseID(reply.chooseId);
    // Whatever is not the sled line counts as the plane.
    world.chooseVehicle(reply.chooseId == sledLine ? BigWorldcache::Vehicle::sled
                                                   : BigWorldcache::Vehicle::plane);
}

void BigWorldProxy::onQuota(const QuotaAwardReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The items are shown as claimed only for type 2 and when there are some. The quota dialog is
    // filled in either case.
    if (reply.type == 2 && !reply.items.empty()) showClaimedRewards(reply.items);
    mgr().ViewMgr->showView(_viewname::DWORLD_SKSP).setData(reply);
}

}  // namespace gb
