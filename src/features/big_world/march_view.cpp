/*
 * Prepares a march and sends it. init finds the map and sets up the vehicle panels, the buttons
 * and a clock; setData or setData2 then names the target, and both end in fill, which draws the
 * rest. The go button runs through onBtnChangeCall and toWar, which sends the march or, without a
 * fly charge, hands over to offerCharge. The power check compares the figures last stored for the
 * screen, topower_ and mubiaopower_.
 */
#include "features/big_world/march_view.h"

#include "cache/big_world.h"
#include "cache/lineup.h"
#include "cache/player.h"
#include "conf/big_world/big_world.h"
#include "conf/shop/recharge.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/world_map_view.h"
#include "features/common/athletics_alert.h"
#include "features/common/screen.h"
#include "features/formation/change_formation_view.h"

namespace gb {
namespace {

std::string cellText(Cell cell) {
    return fmt::format("({},{})", cell.x, cell.y);
}

}  // namespace

void DWorldToWarView::init() {
    map_ = mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
    // The choice is only sent from here; the travel time stays as it is until setPlan runs.
    vehicles_.emplace(child("Vehicles"), *this, [](int line) {
        proxy().BigWorld->send_128019({.chooseId = line, .reqType = vehicle_line::choose});
    });
    onTap("Button_go", [this] { onBtnChangeCall(); });
    onTap("Button_team", [] { mgr().ViewMgr->showView(_viewname::CHANGE_FORMATION).setData(battleCards()); });
    onTap("Button_air", [this] {
        if (openVehicleDialog(vehicles_->chosenLine())) closeSelfView();
    });

    // The recovery time runs down while the view is open, and the player's power or task count may
    // change, so both lines are redrawn every second.
    everyOnClock(1, [this] {
        showCharges();
        setPower();
    });
}

void DWorldToWarView::setData(const WorldPoint& result) {
    if (!map_) return closeSelfView();
    const int64_t id = resourceId(result.modelId, result.resLev);
    boss_ = false;
    leftNum_ = result.leftNum;
    mubiaopower_ = conf().BigWorld->getPower(id);
    fill({result.x, result.y}, conf().BigWorld->getName(id));
}

void DWorldToWarView::setData2(const FieldBossReply& boss) {
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(bossId(boss.bossModel, boss.bossLev));
    // With boss_ set, onBtnChangeCall skips the checks on what is left and on power, so the 0
    // below is never compared.
    boss_ = true;
    mubiaopower_ = 0;
    fill(conf().BigWorld->geometry().cellOf(boss.gridId), row ? std::string_view(row->name) : "");
}

void DWorldToWarView::fill(Cell target, std::string_view name) {
    const bigworldmapConf& tables = *conf().BigWorld;
    target_ = target;
    label("Text_target").setText(fmt::format("{}{}", name, cellText(target)));
    const Cell home = tables.geometry().cellOf(cache().BigWorld->getSelfGrild().gridId);
    // distance_ and flyMax_ have to be set before the calls below: setPlan turns the distance into
    // a travel time, and showCharges compares the charges with flyMax_.
    distance_ = tables.geometry().distance(home, target);
    flyMax_ = tables.setting(world_setting::flyMax).whole();
    setPlan();
    setPower();
    setbattonwar();
    showCharges();
}

void DWorldToWarView::setPlan() {
    const BigWorldcache& world = *cache().BigWorld;
    vehicles_->show(world.getPland(), world.getSledId(), world.getUseID(), true);
    setChooseSpeed();
}

void DWorldToWarView::setChooseSpeed() {
    const BigWorldcache& world = *cache().BigWorld;
    const bigworldmapConf& tables = *conf().BigWorld;
    const VehicleRow* plane = tables.getPlan(world.getPland());
    const VehicleRow* sled = world.getSledId() > 0 ? tables.getPlan(world.getSledId()) : nullptr;
    // A missing plane or sled adds 0. A plane of speed 30 with a sled of speed 20 travels at 50.
    const int speed = (plane ? plane->speed : 0) + (sled ? sled->speed : 0);
    label("Text_time").setText(G_getTimeStr(int64_t(MapGeometry::travelSeconds(distance_, speed))));
}

void DWorldToWarView::setPower() {
    if (!map_) return label("Text_power").setText("");
    // This march would be one task more than the map counts now: with two under way, the share and
    // the power are those for three.
    const int share = conf().BigWorld->taskShare(map_->getCountTask() + 1);
    topower_ = conf().BigWorld->shownPower(cache().Player->getPower(), map_->getCountTask() + 1);
    label("Text_power").setText(fmt::format("{}{}", topower_, tr("RES_BIG_107", share)));
}

void DWorldToWarView::showCharges() {
    const BigWorldcache& world = *cache().BigWorld;
    const int charges = world.getFlyCount();
    std::string line = fmt::format("{}/{}", charges, flyMax_);
    // The recovery time appears only when the count differs from the maximum: 5 of 5 reads "5/5",
    // while 3 of 5 reads "3/5" and the time in brackets.
    if (charges != flyMax_) line += fmt::format("({})", formatNumberToTimeString(world.getleftRecTime()));
    label("Text_fly").setText(line);
}

void DWorldToWarView::updateFly() {
    showCharges();
    setPower();
}

void DWorldToWarView::setbattonwar() {
    drawSquad(child("Squad"), ownSquad());
}

void DWorldToWarView::onBtnChangeCall() {
    if (boss_) {
        toWar();
        return closeSelfView();
    }
    // An exhausted point is refused before power is compared. A weaker squad needs the player's
    // consent, while equal power marches without a question.
    if (leftNum_ <= 0) return G_TipsOfstr(tr("RES_BIG_85"));
    if (topower_ < mubiaopower_) return ask(tr("RES_BIG_100", mubiaopower_), bind([this] { toWar(); }));
    toWar();
}

void DWorldToWarView::toWar() {
    // This path leaves the view open, so the player can press go again after buying a charge.
    if (cache().BigWorld->getFlyCount() < 1) return offerCharge();
    proxy().BigWorld->send_128004(
        {.gridX = target_.x, .gridY = target_.y, .opType = marchOut, .eventId = newMarchId});
    closeSelfView();
}

void DWorldToWarView::offerCharge() const {
    // The dialog's maximum below uses the same fallback from own to top as chargeOffer, so the
    // limit it shows is the one that was checked.
    const RechargeConf& vip = *conf().Recharge;
    const int top = vip.getTopLimit(flyChargePurchases);
    const int own = vip.getVipLimit(cache().Player->getVip(), flyChargePurchases);
    const int bought = cache().BigWorld->getBuyCount();
    switch (chargeOffer(own, top, bought)) {
        case ChargeOffer::soldOut: return tell(tr("DEC_NEW_31"));
        case ChargeOffer::recharge: return recommendVip(tr("DEC_NEW_32"));
        case ChargeOffer::buy: break;
    }
    mgr()
        .ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT)
        .setDsjData({.max = own > 0 ? own : top,
                     .cur = bought,
                     .yb = conf().BigWorld->flyChargePrice(bought),
                     .buy = [] { proxy().BigWorld->send_128014(); }});
}

ChargeOffer chargeOffer(int ownAllowance, int topAllowance, int bought) {
    // A level that grants no purchase of its own may buy as many as the highest one.
    const int allowance = ownAllowance > 0 ? ownAllowance : topAllowance;
    // With an own allowance of 3 and a top of 10, 2 bought gives buy and 3 bought gives recharge,
    // as a higher level still has more. With an own allowance of 0 or 10, the tenth purchase leads
    // to soldOut.
    if (allowance - bought > 0) return ChargeOffer::buy;
    return allowance == topAllowance ? ChargeOffer::soldOut : ChargeOffer::recharge;
}

}  // namespace gb
