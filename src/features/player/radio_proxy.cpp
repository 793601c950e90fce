/*
 * Takes the server's pushes and replies about the player, writes them into the caches, then
 * refreshes the open views and raises the signals. A handler stops on a failed status, except that
 * the one for the role record still tells the login proxy. A rise in level has a path of its own:
 * levelRose gets a snapshot of stamina and tickets from before and after the write, and either
 * shows the pop-up or leaves the snapshot in FightCache until the battle is done with.
 */
#include "features/player/radio_proxy.h"

#include "cache/cross.h"
#include "cache/fight.h"
#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/items.h"
#include "cache/pack_change.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/item.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/pack_view.h"
#include "features/battle/battle_gateway.h"
#include "features/card/pet_detail_view.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_message_view.h"
#include "features/event_shops/ji_fen_shop.h"
#include "features/formation/card_proxy.h"
#include "features/guide/guide_mgr.h"
#include "features/leader/role_xl_main.h"
#include "features/login/login_proxy.h"
#include "features/login/sdk_bridge.h"
#include "features/player/buy_tili_view.h"
#include "features/player/level_up_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/noenought_view.h"
#include "message/guild.h"

namespace gb {
namespace {

using namespace property_index;

constexpr int headCode = 40202;

/// A push that has failed gets only a debug line.
bool succeeded(const Reply& push, std::string_view what) {
    log::debug("{}{}！！！！！！", what, push.status == status::ok ? "更新成功" : "更新失败");
    return push.status == status::ok;
}

/// The same for a push that brings items, where a full bag gets its dialog.
bool delivered(const Reply& push, std::string_view what) {
    // A full bag still counts as a failure: the dialog opens, then succeeded returns false and the
    // caller applies nothing from the push.
    if (push.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    return succeeded(push, what);
}

/// The server counts units; a purchase is as many as the weakest item of that kind gives.
double purchases(int units, int weakestItem) {
    // The division is in doubles and keeps a fraction: 90 units at 60 an item are 1.5 purchases.
    // The floor of 1 on the divisor keeps an item worth 0 from dividing by zero.
    return double(units) / std::max(conf().Item->getExp(weakestItem), 1);
}

void offerStamina(const PurchasesReply& reply) {
    cache().Player->_setTliBuy(purchases(reply.count, PRO_USE_TL[0]));
    cache().Player->setBuycount(purchases(reply.buyCount, PRO_USE_TL[0]));
    if (globals().g_ios_state != 1) return G_TipsOfstr(tr("ROLE_BUY_TILI_MAX_VIP"));
    mgr().ViewMgr->showView(_viewname::ROLE_BUY_TILI).chooseshow();
}

void offerTickets(const PurchasesReply& reply) {
    const double made = purchases(reply.buyCount, PRO_USE_TM[0]);
    cache().Player->_setAdventBuy(purchases(reply.count, PRO_USE_TM[0]));
    cache().Player->setDoneBuy(made);
    if (auto* dialog = mgr().ViewMgr->get(_viewname::NOENOUGHTVIEW)) {
        // The price is that of the next purchase: with 2 made it looks up 3, and with 2.5 as well,
        // since int() drops the fraction. When the table has no price for that number, the maximum
        // stands in.
        dialog->send101006Callback(
            conf().buyprice->getPriceADV(int(made) + 1).value_or(conf().buyprice->getPriceMax()));
    }
    proxy().Radio->ticketPurchasesLeft(reply.count);
}

}  // namespace

RadioProxy::RadioProxy() {
    add(&RadioProxy::returnRoleProperty);
    add(&RadioProxy::returnMoney);
    add(&RadioProxy::returnPack);
    add(&RadioProxy::returnChest);
    add(&RadioProxy::returnCall);
    add(&RadioProxy::returnCallbuyCout);
    add(&RadioProxy::callback501009);
}

void RadioProxy::returnRoleProperty(const PropertyPush& push) {
    if (!succeeded(push, "人物")) return;
    PlayerCache& player = *cache().Player;
    // Stamina and tickets are read here because updateAllProperty overwrites them; read any later,
    // the old and new values of the snapshot would be equal. The VIP level is kept for the same
    // reason.
    LevelSnapshot snapshot{.tili_befor = player.getTili(), .oldadv = player.getAdventCount()};
    const int vipBefore = player.getVip();
    const PropertyMap pushed = vector2table(push.property);

    if (pushed.contains(headCode)) player.setHead(pushed.get(headCode));
    if (pushed.contains(property_index::READND_CROSS_COUNT))
        cache().Cross->setFigthCount(pushed.get(property_index::READND_CROSS_COUNT));
    player.updateAllProperty(push.property);
    if (pushed.contains(property_index::RICHRANK) && player.getRichRank() < 1)
        if (auto* hub = mgr().ViewMgr->get(_viewname::RANKENTY)) hub->onCloseSelfView();
    if (pushed.contains(guildLevelProperty)) cache().Guild->setGuildLevel(pushed.get(guildLevelProperty));
    snapshot.newTili = player.getTili();
    snapshot.newadv = player.getAdventCount();

    if (player.getVip() != vipBefore && globals().g_ios_state != 0)
        mgr().ViewMgr->showView(_viewname::VIP_TIPS).setData(player.getVip());
    // Needs both halves of the snapshot, so it comes after the update. The test is whether the
    // push carries LV at all, not whether the level differs from the stored one.
    if (pushed.contains(LV)) levelRose(snapshot);
    cache().Player->headChanged();
    cache().Player->propertiesPushed();
    cache().Player->topRedPointsChanged();
    propertiesStored(pushed);
}

void RadioProxy::levelRose(const LevelSnapshot& snapshot) {
    mgr().sdk->extendInfoSubmit(RoleReport::levelUp);
    // Set ahead of the branches below, so that a rise which is held back counts as pending too.
    levelup_ = true;
    FightCache& fight = *cache().Fight;
    if (fight.fightLevelUp > 0) {
        // A rise held by a battle is shown once its result has been left, and the pop-up would cover that
        // result and leave the battle with it: a further rise joins the held one.
        LevelSnapshot& held =
            fight.fightLevelParams ? *fight.fightLevelParams : fight.fightLevelParams.emplace(snapshot);
        // Only the new values move; the old ones stay those of the first rise. Stamina going 20 to
        // 50 and then 45 to 75 is kept as 20 to 75.
        held.newTili = snapshot.newTili;
        held.newadv = snapshot.newadv;
        return;
    }
    // The battle's state ends as its result shows; a rise that comes while the result stands waits for its
    // tap all the same, or the pop-up would cover the stars and rewards.
    const int heldBy = fight.fightState > 0 ? fight.fightState : battleOnStageHolding();
    if (heldBy > 0) {
        // A value above 0 marks a rise as held, so the next one takes the branch above and merges
        // into this snapshot instead of replacing it.
        fight.fightLevelUp = heldBy;
        fight.fightLevelParams = snapshot;
        return;
    }
    if (!mgr().ViewMgr->get(_viewname::LEVEL_UP))
        mgr().ViewMgr->showView(_viewname::LEVEL_UP, Band::over).updateUi(snapshot);
}

void RadioProxy::returnMoney(const MoneyPush& push) {
    if (!succeeded(push, "资源")) return;
    cache().Fortune->updateFortuneInfo(push.money);
    // Guild points are optional in the push: an absent field leaves the stored value alone, while
    // a 0 that is present gets stored.
    if (push.money.moneyGx) cache().Guild->setGuildPoint(*push.money.moneyGx);
    cache().Player->headChanged();
    if (auto* points = mgr().ViewMgr->get(_viewname::ACTIVE_INTEGRAL)) points->updateMoney();
    if (auto* training = mgr().ViewMgr->get(_viewname::ROLX_XL_MAIM)) training->updateMoney();
    moneyStored(push.money);
}

void RadioProxy::returnPack(const PackPush& push) {
    if (!delivered(push, "背包")) return;
    const PackChangeSummary change = applyPackChange(push.packInfo);
    proxy().card->bagChanged(change.equipmentChanged || change.runesChanged);
    if (change.wornPieceChanged) mgr().ViewMgr->closeView(_viewname::EQUIPMENT_MESSAGE);
    if (auto* detail = mgr().ViewMgr->get(_viewname::PETDETAIL)) detail->updateDataSelect();
    cache().Player->mainRedPointsChanged();
    cache().Player->headChanged();
    if (auto* bag = mgr().ViewMgr->get(_viewname::PACK)) {
        bag->setData();
        bag->updateUi();
    }
}

void RadioProxy::returnChest(const ChestPush& push) {
    if (!delivered(push, "宝箱")) return;
    showClaimedRewards(push.itemInfo, {.unlessOpen = true});
    mgr().Guide->continueGuide__({1036});
}

void RadioProxy::returnCall(const BuyCountReply& reply) {
    // This reply reports too few diamonds by the code for gold.
    if (reply.status == status::notEnoughGold) return G_TipsForNoEnough(money_type::diamonds);
    if (reply.status != status::ok) return G_TipsError(reply.status);
    log::debug("购买成功");
    if (reply.stype == property_index::READND_CROSS_COUNT) cache().Cross->reduceBuy();
    bought(reply);
}

void RadioProxy::returnCallbuyCout(const PurchasesReply& reply, const PurchasesRequest& request) {
    if (reply.status != status::ok) return log::debug("101006 请求 501006 没有返回 ");
    // The kind of counter is taken from the request that this reply answers. A counter other than
    // these two leads to no offer.
    if (request.stype == TILI) offerStamina(reply);
    if (request.stype == ADVENT_COUNT) offerTickets(reply);
}

void RadioProxy::callback501009(const RoleInfoReply& reply) {
    if (reply.status == status::ok) {
        cache().Player->setRoleInfo(reply.roleInfo);
        roleRead();
    }
    // Stands outside the status check, so the login proxy hears of the reply even when the record
    // could not be read.
    proxy().Login->roleInfoArrived();
}

}  // namespace gb
