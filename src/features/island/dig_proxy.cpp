/*
 * Sends the island requests and turns their replies into cache changes, screen updates and tips.
 * Handlers check the status first; those that change an island then merge the reply into the
 * island cache and redraw the map slot and any open screen. Requests for islands and guard
 * invitations carry a small context that comes back with their own reply, while isself_, type_,
 * daoId_ and enemy_ describe the latest request of their kind. The hub's dot counter is moved here
 * too, as runs start, speed up and are collected.
 */
#include "features/island/dig_proxy.h"

#include "cache/dig.h"
#include "cache/globals.h"
#include "cache/player.h"
#include "conf/shop/recharge.h"
#include "engine/base/log.h"
#include "features/common/screen.h"
#include "features/island/dig_friend.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_progress_view.h"
#include "frame/dialogs/tips_view.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// The VIP table's key of the speed-ups allowed a day.
constexpr int speedUpAllowance = 40351;

bool isOwnRole(Id64 roleId) {
    return roleId.key() == cache().Player->getRoleId().key();
}

DigMainFrame* islandMap() {
    return mgr().ViewMgr->get(_viewname::DIG_MIAN);
}

/// Redraws the island's slot on the map, if the map is open and the merge found the island.
void redrawSlot(const IslandRecord* island) {
    DigMainFrame* map = islandMap();
    if (map && island) map->initItem(*island);
}

}  // namespace

void changeDigCounter(int change) {
    // Summed in 64 bits so that a counter near INT32_MAX cannot overflow before the clamp; a
    // counter of 0 with a change of -1 gives -1 and is stored as 0.
    const int64_t counted = int64_t(cache().Player->getDigNumber()) + change;
    cache().Player->_setDigNumber(int(std::clamp<int64_t>(counted, 0, INT32_MAX)));
    cache().Player->topRedPointsChanged();
}

void tellNoSpeedUpLeft() {
    const RechargeConf& vip = *conf().Recharge;
    const int top = vip.getTopLimit(speedUpAllowance);
    // At a level whose allowance already equals the table's top, a higher VIP level would bring no
    // more speed-ups, so a plain notice takes the place of the offer.
    if (vip.getVipLimit(cache().Player->getVip(), speedUpAllowance) == top) {
        mgr()
            .ViewMgr->showView(_viewname::TIPS)
            .setData({.richtext = tr("DIG_DEC28"), .sure = {&mgr(), [] {}}, .surestr = tr("SURE")});
        return;
    }
    if (globals().g_ios_state == 0) return;
    recommendVip(tr("DIG_DEC30"));
}

// The parameter types of a handler tell which reply it takes; a second parameter, where there is
// one, is the context that was given to send with the request.
DigProxy::DigProxy() {
    add(&DigProxy::onWJmsgCallBack);
    add(&DigProxy::onWJQdCallBack);
    add(&DigProxy::DigoneMsg);
    add(&DigProxy::DigMainMsgCallBack);
    add(&DigProxy::DigChallenge);
    add(&DigProxy::DighelpCallBack);
    add(&DigProxy::DigFriendCallBack);
    add(&DigProxy::DigJianse);
    add(&DigProxy::DigGetCallBack);
    add(&DigProxy::JiasuMsgCallBack);
    add(&DigProxy::DigEnemylistCallBack);
    add(&DigProxy::YaoqingCallBack);
    add(&DigProxy::YaoqingBangCallBack);
}

// isself_ follows the latest request, while the returned context stays with this one, so a later
// request for somebody else does not change how this reply is read.
DigProxy::Asked DigProxy::ask(Id64 roleId, IslandsAsk type) {
    isself_ = isOwnRole(roleId);
    return {.own = isself_, .roleId = roleId, .type = type};
}

void DigProxy::sendOneMsg(const IslandDetailRequest& fields, Wait wait) {
    send(fields, ask(fields.roleId, type_));
    if (wait == Wait::yes) this->wait(replyTo(fields.msgId));
}

void DigProxy::sendDigMainMsg(const IslandsRequest& fields) {
    // Also read by sendOneMsg, whose context repeats the kind of the last islands asked for.
    type_ = fields.type;
    sendAndWait(fields, ask(fields.roleId, fields.type));
}

void DigProxy::sendfriend(const IslandFriendsRequest& fields) {
    // Both fields are set before sending because DigFriendCallBack gets no context and reads them
    // to tell which list has come and for which island.
    enemy_ = fields.flag == IslandFriendsAsk::guardCandidates;
    daoId_ = fields.daoId;
    sendAndWait(fields);
}

void DigProxy::sendJiasu(int daoId) {
    daoId_ = daoId;
    sendAndWait(ExpeditionSpeedUpRequest{daoId});
}

void DigProxy::sendYaoqing(const GuardInviteRequest& fields, std::optional<int> row) {
    send(fields, Invited{row});
}

void DigProxy::DigoneMsg(const IslandDetailReply& reply, const Asked& asked) {
    if (reply.status != status::ok)
        return log::debug("island {} was refused with {}", reply.daoId, reply.status);
    DigCache& islands = *cache().Dig;
    // A reply that nobody asked for is taken as the player's own.
    redrawSlot(asked.own ? islands.updateDaoId(reply) : islands.updateOtherInfo(reply));
    mgr().ViewMgr->showView(_viewname::DIG_INNER_MAIN).setData(reply, asked.own, asked.roleId);
}

void DigProxy::DigMainMsgCallBack(const IslandsReply& reply, const Asked& asked) {
    if (reply.status != status::ok) {
        // After a refusal isSelf() answers true again, even if the request was for another
        // player's islands.
        isself_ = true;
        return G_TipsError(reply.status);
    }
    DigCache& islands = *cache().Dig;
    if (asked.own) {
        islands.keepMainMsg(reply);
    } else {
        islands.keepOtherMainMsg(reply);
    }
    IslandsRecord& shown = asked.own ? islands.getMainData() : islands.getOtherMsg();
    if (auto* list = mgr().ViewMgr->get(_viewname::DIG_FRIEND)) list->onCloseSelfView();
    if (DigMainFrame* map = islandMap()) {
        if (!asked.own) map->playActionCallBack();
        return map->setData(shown, asked.type);
    }
    // Reached with the map closed: page 0 is switched to it. Without pages the islands stay in the
    // cache, undrawn.
    if (!pages()) return;
    if (DigMainFrame* map = pages()->changeView(0, _viewname::DIG_MIAN)) map->setData(shown, asked.type);
}

void DigProxy::DigChallenge(const ExpeditionStartReply& reply) {
    switch (reply.status) {
        case status::ok: break;
        case island_status::islandBusy: return G_TipsOfstr(tr("DIG_DEC26"));
        case island_status::cardAlreadyOut: return G_TipsOfstr(tr("DIG_DEC27"));
        case island_status::notEnoughCrystal: return G_TipsOfstr(tr("NO_ENOUGH_ITEM"));
        default:
            log::debug("the expedition was refused with {}", reply.status);
            return G_TipsError(reply.status);
    }
    changeDigCounter(-1);
    // The island's record turns the dispatch screen into the progress screen.
    DigCache& islands = *cache().Dig;
    // The island is the cache's current one, not one named by the reply. No overlay is raised,
    // since this follows up a request already answered.
    sendOneMsg({cache().Player->getRoleId(), islands.getCurDaoId()}, Wait::no);
}

void DigProxy::DighelpCallBack(const IslandRescueReply& reply) {
    if (reply.status != status::ok) {
        return G_TipsOfstr(tr(reply.status == island_status::rescueNotNeeded ? "DIG_DEC29" : "DIG_DEC31"));
    }
    DigCache& islands = *cache().Dig;
    mgr().ViewMgr->showView(_viewname::DIG_HELPVIEW).setData(reply);
    islands.setHelpCount();
    changeDigCounter(-1);
    // May be null; the slot is then left as it is, though the map's count is still refreshed.
    const IslandRecord* rescued = islands.updateHelpStatue();
    if (auto* progress = mgr().ViewMgr->get(_viewname::DIG_PROGRESS)) progress->updateinfo(reply.state);
    if (DigMainFrame* map = islandMap()) {
        if (rescued) map->initItem(*rescued);
        map->updateCount();
    }
}

void DigProxy::DigFriendCallBack(const IslandFriendsReply& reply) {
    if (reply.status != status::ok) return log::debug("the friend list was refused with {}", reply.status);
    if (reply.wkFriendList.empty()) return G_TipsOfstr(tr(enemy_ ? "DEC_ERR_08" : "DIG_DEC10"));
    auto& list = mgr().ViewMgr->showView(_viewname::DIG_FRIEND);
    if (!enemy_) return list.setData(reply.wkFriendList);
    // A hasInvite of 2 or more marks the friend taken as the island's guard; 0 and 1 do not. That
    // friend goes into the cache, the map slot and the progress screen before the list is filled.
    const auto guard = std::ranges::find_if(reply.wkFriendList,
                                            [](const IslandFriend& entry) { return entry.hasInvite > 1; });
    if (guard != reply.wkFriendList.end()) {
        redrawSlot(cache().Dig->updateInfoCheer(*guard));
        if (auto* progress = mgr().ViewMgr->get(_viewname::DIG_PROGRESS)) progress->updateName(*guard);
    }
    // An id of 0 stands for no island, and the list is then told of none.
    list.setData3(reply.wkFriendList, daoId_ > 0 ? std::optional(daoId_) : std::nullopt);
}

void DigProxy::DigJianse(const ExpeditionSpeedUpReply& reply) {
    if (reply.status != status::ok) return log::debug("the speed-up was refused with {}", reply.status);
    const IslandRecord* merged = cache().Dig->updateDaoId(reply);
    // The reply is a whole record, where the merge keeps only some of its fields.
    if (auto* page = mgr().ViewMgr->get(_viewname::DIG_INNER_MAIN)) page->setData(reply, true);
    redrawSlot(merged);
    changeDigCounter(1);
}

void DigProxy::DigGetCallBack(const ExpeditionCollectReply& reply) {
    if (reply.status != status::ok) return log::debug("the collection was refused with {}", reply.status);
    if (auto* progress = mgr().ViewMgr->get(_viewname::DIG_PROGRESS)) progress->getCallBack();
    DigCache& islands = *cache().Dig;
    const IslandRecord* merged = islands.updateDaoId(reply);
    sendOneMsg({cache().Player->getRoleId(), reply.daoId}, Wait::no);
    redrawSlot(merged);
    // A collection that leaves the island idle does not lower the count. From 0, a speed-up gives
    // 1, such a collection keeps 1, and the next start brings it back to 0.
    if (reply.state != island_state::idle) changeDigCounter(-1);
}

void DigProxy::JiasuMsgCallBack(const SpeedUpPriceReply& reply) {
    switch (reply.status) {
        case status::ok: return mgr().ViewMgr->showView(_viewname::DIG_JIASU_SECOND).setData(reply);
        case island_status::noSpeedUpLeft: return tellNoSpeedUpLeft();
        default: log::debug("the speed-up price was refused with {}", reply.status);
    }
}

void DigProxy::DigEnemylistCallBack(const IslandEnemiesReply& reply) {
    if (reply.status != status::ok) return;
    if (reply.enemyList.empty()) return G_TipsOfstr(tr("DIG_DEC70"));
    mgr().ViewMgr->showView(_viewname::DIG_FRIEND).setData2(reply.enemyList);
}

void DigProxy::YaoqingCallBack(const GuardInviteReply& reply, const Invited& invited) {
    switch (reply.status) {
        case status::ok: break;
        case island_status::alreadyInvited: return G_TipsOfstr(tr("DIG_DEC76"));
        case island_status::guardTaken: return G_TipsOfstr(tr("DEC_ERR_01"));
        case island_status::guardRefused: return G_TipsOfstr(tr("DEC_ERR_04"));
        case island_status::islandNotAttacked: return G_TipsOfstr(tr("DEC_ERR_07"));
        default: return log::debug("the guard invitation was refused with {}", reply.status);
    }
    G_TipsOfstr(tr("DEC_ERR_05"));
    // Nothing waited for the reply, so the list may have been closed meanwhile; an invitation sent
    // without a row updates none.
    if (auto* list = mgr().ViewMgr->get(_viewname::DIG_FRIEND); list && invited.idx)
        list->updateDataByidx(*invited.idx);
}

void DigProxy::YaoqingBangCallBack(const HelpCallReply& reply) {
    if (reply.status == status::ok) G_TipsOfstr(tr("DIG_DEC78"));
}

}  // namespace gb
