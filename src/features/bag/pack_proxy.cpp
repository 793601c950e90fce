/*
 * Handles the replies to the bag's requests. A handler first deals with a status other than ok and
 * stops there; what follows is a tip, a call to an open view, or both. The items themselves are
 * not changed here. Views are looked up when the reply comes, as they may have been closed while
 * it was on its way.
 */
#include "features/bag/pack_proxy.h"

#include "cache/player.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/bag/change_name_view.h"
#include "features/bag/pack_house.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

void tellWhatItGave(const ItemRow& prop, int64_t amount) {
    // The first matching group wins, and a prop in none of them gives no message. The totals cover
    // the whole use: an `exp` of 60 with an amount of 3 reports 180.
    if (props::isAmong(PRO_USE_TL, prop.id)) {
        G_TipsOfstr(tr("PACK_USEFORTILI", prop.exp * amount));
    } else if (props::isAmong(PRO_USE_TM, prop.id)) {
        G_TipsOfstr(tr("PACK_USELADV", prop.exp * amount));
    } else if (props::isAmong(PRO_USE_ATHELETICS, prop.id)) {
        proxy().pack->arenaAttemptsAdded();
        G_TipsOfstr(tr("PACK_USELFORAREAN", prop.exp * amount));
    } else if (props::isDoubleCard(prop.id) && prop.args) {
        G_TipsOfstr(tr("DOUBLE_DEC22", prop.args->arg1 * amount));
    } else if (prop.sp_type > 0 && prop.args) {
        showClaimedRewards({RewardEntry(prop.args->arg1, 1)}, {.unlessOpen = true});
    }
}

}  // namespace

PackProxy::PackProxy() {
    add(&PackProxy::onUsed);
    add(&PackProxy::onRenamed);
    add(&PackProxy::onHousePage);
    add(&PackProxy::onTaken);
    add(&PackProxy::onStored);
    add(&PackProxy::onBought);
}

void PackProxy::onUsed(const UseItemReply& reply, const UseItemRequest& useitem) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The item and the amount are taken from the request that the reply answers.
    const ItemRow* row = conf().Item->getItemConf(useitem.mId);
    if (row && row->type == pack_type::PRO) tellWhatItGave(*row, useitem.amount);
}

void PackProxy::onRenamed(const RenameReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Done before the name is tested, so that the box also closes when the reply carries no name.
    if (auto* box = mgr().ViewMgr->get(_viewname::CAHNGENAME)) box->onCloseSelfView();
    // Throwing away a card that has run out renames nobody.
    if (reply.name.empty()) return;
    if (reply.reqType == RenameType::player) cache().Player->setPlayerName(reply.name);
    if (reply.reqType == RenameType::guild) cache().Player->setguildName(reply.name);
}

void PackProxy::onHousePage(const HousePageReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* house = mgr().ViewMgr->get(_viewname::PACK_HOUSE)) house->setSvrData(reply);
}

void PackProxy::onTaken(const HouseTakeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfstr(tr("SAVE_13"));
    // Loads the tab again from page 1 instead of removing the taken records from the list.
    if (auto* house = mgr().ViewMgr->get(_viewname::PACK_HOUSE)) house->refreshdata();
}

void PackProxy::onStored(const HouseStoreReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfstr(tr("SAVE_12"));
    // That screen rebuilds its list from the bag cache and passes the stored count on to the
    // warehouse.
    if (auto* store = mgr().ViewMgr->get(_viewname::PACK_HOUSE_SAVE)) store->refreshdata();
}

void PackProxy::onBought(const BuyItemReply& reply, const Callback<>& bought) {
    // A full bag is the one refusal the player is told of; others go to the log. `bought` runs
    // only after ok.
    if (reply.status == status::bagFull) return G_TipsError(reply.status);
    if (reply.status != status::ok) return log::debug("the purchase was refused: {}", reply.status);
    G_TipsOfstr(tr("BUY_SUCCESS"));
    bought();
}

}  // namespace gb
