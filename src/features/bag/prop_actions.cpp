/*
 * Decides what tapping a prop in the bag does. activateProp reads the item's config row and takes
 * the first matching case: a special screen, a tip, a jump or plain use. Plain use and useTen both
 * end in usingItem, which works out the amount and sends the request. A prop without a config row
 * is ignored.
 */
#include "features/bag/prop_actions.h"

#include "cache/pack.h"
#include "cache/player.h"
#include "conf/activity/activity_ids.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/bag/change_name_view.h"
#include "features/bag/pack_proxy.h"
#include "features/chat/horn_view.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "features/redbag/redbag_views.h"

namespace gb {
namespace {

void usingItem(const ItemRecord& prop, int wanted) {
    const ItemRow* row = conf().Item->getItemConf(prop.mId);
    if (!row) return;
    int amount = std::min(wanted, prop.amount);
    if (row->is_limit > 0) {
        // With 10 wanted, 7 in the stack, a limit of 5 and 2 already used, the amount goes from 7
        // down to 3.
        const int usesLeft = row->is_limit - cache().Pack->getusenums(prop.mId);
        if (usesLeft <= 0) return G_TipsOfstr(tr("PACK_USELIMIT"));
        amount = std::min(amount, usesLeft);
    }
    if (row->sp_type > 0 && row->args) amount = row->args->arg2;
    proxy().pack->reqGetPack({prop.index, amount, prop.mId});
}

void useRenameCard(const ItemRecord& card, const ItemRow& row) {
    // While secondsElapsed is below time_limit the name view opens; from then on the request goes
    // out at once with an empty name.
    if (row.time_limit > card.propertys.get(item_property::secondsElapsed)) {
        return mgr().ViewMgr->showView(_viewname::CAHNGENAME).setData(card);
    }
    proxy().pack->send_103005(
        {card.mId == props::guildRenameCard ? RenameType::guild : RenameType::player, "", card.index});
}

void followJump(const ItemRow& row) {
    const OpenFuncRow* lock =
        props::isExpeditionCrystal(row.id) ? lockOf(nameOf(Screen::islands).path) : nullptr;
    if (lock) return G_TipsOfstr(tr("SYS_OPNE_LV", lock->level));
    // viewid is dereferenced without a test, so the caller has to make sure it is set.
    G_GoToView(*row.viewid);
}

}  // namespace

void activateProp(const ItemRecord& prop) {
    const ItemRow* row = conf().Item->getItemConf(prop.mId);
    if (!row) return;
    const bool beforeItsTime = cache().Player->getSeverTime() < row->use_time;
    if (prop.mId == props::loudspeaker) {
        if (requireLevel(res::kai::horn)) mgr().ViewMgr->showView(_viewname::HORN);
    } else if (props::isRenameCard(prop.mId)) {
        useRenameCard(prop, *row);
    } else if (props::isCountdownProp(prop.mId) && prop.propertys.get(item_property::secondsLeft) > 0) {
        G_TipsOfstr(tr("PACK_DEC2"));
    } else if (props::isRedPacket(prop.mId)) {
        if (requireLevel(res::kai::redBag))
            mgr().ViewMgr->showView(_viewname::SEND_REDBAG).setMid(prop.mId, prop.index);
    } else if (prop.mId == props::celebrationTicket) {
        if (!beforeItsTime) return G_TipsOfstr(tr("ACTIVE_CASH_23"));
        openLimitedActivity(activity_id::limitedExchange);
    } else if (row->viewid && !props::isEventDoubleCard(prop.mId)) {
        followJump(*row);
    } else if (row->viewid && beforeItsTime) {
        // Only event double cards get here, since other props with a viewid took the case above.
        // From use_time on they are used like plain props.
        openLimitedActivity(activity_id::prizeWheel);
    } else {
        usingItem(prop, 1);
    }
}

void useTen(const ItemRecord& prop) {
    usingItem(prop, 10);
}

}  // namespace gb
