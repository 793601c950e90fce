/*
 * Sends the camp battle's requests and routes the replies and pushes to the cache and the views.
 * Where a handler stores data in the camp cache, it does so before it touches a view, so that
 * views reading the cache find the new figures. The main screen is looked up anew each time and
 * may be closed, in which case its part of the update is skipped. Two requests are remembered when
 * they are made, because their replies are read in the light of what was asked.
 */
#include "features/camp/camp_proxy.h"

#include "cache/camp.h"
#include "features/battle/battle_gateway.h"
#include "features/camp/camp_compare_view.h"
#include "features/camp/camp_main.h"
#include "features/camp/camp_view.h"
#include "features/common/screen.h"

namespace gb {
namespace {

CampMain* mainScreen() {
    return mgr().ViewMgr->get(_viewname::CAMP_MIAN);
}

void tellNotRunning() {
    G_TipsOfstr(tr("DEC_ERR_63"));
}

}  // namespace

CampProxy::CampProxy() {
    add(&CampProxy::onCampCallBack);
    add(&CampProxy::MainMsgCallBack);
    add(&CampProxy::addMsgCallBack);
    add(&CampProxy::pageMsgCallBack);
    add(&CampProxy::playerMsgCallBack);
    add(&CampProxy::buffMsgCallBack);
    add(&CampProxy::closeMsgCallBack);
    add(&CampProxy::noticeSelfMsgCallBack);
    add(&CampProxy::noticeMsgCallBack);
    add(&CampProxy::MsgCallBack);
    add(&CampProxy::NUllMsgCallBack);
}

void CampProxy::send120101(bool waits) {
    waits ? sendAndWait(CampInfoRequest{}) : send(CampInfoRequest{});
}

void CampProxy::send120103(const CampMembersRequest& request) {
    // Kept for the reply handler, which files the page under the request that asked for it and
    // drops a page when nothing was asked.
    pendingList_ = request;
    const int pages = cache().Camp->getMaxpageByType(request.type);
    // A page count of 0 does not block the request, so the first page can be fetched before any
    // count is held. With 3 pages held, page 3 is still asked for and page 4 is not. The bothFirst
    // type skips the check.
    if (request.type != camp_list::bothFirst && pages != 0 && pages < request.page) return;
    sendAndWait(request);
}

void CampProxy::send120104(const CampMatchRequest& request, bool waits) {
    // Auto-match is marked in the cache as soon as the request is made, without waiting for the
    // reply. Only matchType 1 sets the mark; other types leave it as it was.
    if (request.matchType == 1) cache().Camp->setautoMatchStatu(1);
    pendingMatch_ = request;
    waits ? sendAndWait(request) : send(request);
}

void CampProxy::MainMsgCallBack(const CampInfoReply& reply) {
    if (reply.status == camp_status::notRunning) return tellNotRunning();
    if (reply.status != status::ok) return;
    cache().Camp->keepData(reply);
    // A player without a camp, or a timeStatu of 0, leads to the entry screen. The main screen is
    // closed first if it is open, through its own onCloseSelfView.
    if (reply.selfUserInfo.camp == 0 || reply.timeStatu == 0) {
        if (CampMain* main = mainScreen()) main->onCloseSelfView();
        return mgr().ViewMgr->showView(_viewname::CAMP_FIRSTR).setData();
    }
    mgr().ViewMgr->showView(_viewname::CAMP_MIAN).setData();
}

void CampProxy::addMsgCallBack(const CampJoinReply& reply) {
    switch (reply.status) {
        case status::ok:
            cache().Camp->updateData(reply);
            return mgr().ViewMgr->showView(_viewname::CAMP_SECOND).setData(reply);
        case camp_status::alreadyJoined: return G_TipsOfstr(tr("DEC_ERR_78"));
        case camp_status::notRunning: return tellNotRunning();
        default: return;
    }
}

void CampProxy::pageMsgCallBack(const CampMembersReply& reply) {
    if (reply.status == camp_status::notRunning) return tellNotRunning();
    // The stored request supplies the type and page for keepZhengYing, so the reply cannot be
    // filed without it.
    if (reply.status != status::ok || !pendingList_) return;
    cache().Camp->keepZhengYing(reply, *pendingList_);
    mgr().ViewMgr->showView(_viewname::CAMP_COMPARE).setData();
}

void CampProxy::playerMsgCallBack(const CampMatchReply& reply) {
    CampMain* main = mainScreen();
    switch (reply.status) {
        case status::ok:
            // Success matters here only when the last request had isMatch 0: the counter stops,
            // auto-match is cleared and setWarStatue gets true. After any other request the screen
            // is left alone.
            if (main && pendingMatch_ && pendingMatch_->isMatch == 0) {
                main->cancelCall(true);
                main->setWarStatue(true);
            }
            return;
        case camp_status::notRunning:
            // Stops the counter but keeps auto-match, since cancelCall clears that only when given
            // true. The refusals below do the same.
            if (main) main->cancelCall();
            return tellNotRunning();
        case camp_status::reviving:
            if (main) {
                main->cancelCall();
                // The search counter is stopped before the revive countdown starts. A dieTime of 0
                // or less starts no countdown, but the tip still appears.
                if (reply.dieTime > 0) main->runDead(reply.dieTime);
            }
            return G_TipsOfstr(tr("DEC_ERR_64"));
        case camp_status::matchRefused:
            if (main) main->cancelCall();
            // The counter stops in any case; only the tip depends on g_ios_state.
            if (globals().g_ios_state != 0) G_TipsOfstr(tr("DEC_ERR_65"));
            return;
        case camp_status::alreadyMatching:
            if (main) main->cancelCall();
            return G_TipsOfstr(tr("DEC_ERR_66"));
        default: return;
    }
}

void CampProxy::buffMsgCallBack(const CampInspireReply& reply) {
    switch (reply.status) {
        case status::ok:
            G_TipsOfstr(tr("DEC_ERR_54", reply.atk, reply.hp));
            if (CampMain* main = mainScreen()) main->setGuwu(reply);
            return;
        case camp_status::notRunning: return tellNotRunning();
        case camp_status::inspiresSpent: return G_TipsOfstr(tr("DEC_ERR_62"));
        case camp_status::reviving: return G_TipsOfstr(tr("DEC_ERR_74"));
        case status::notEnoughDiamonds: return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
        default: return;
    }
}

void CampProxy::closeMsgCallBack(const CampLeaveReply&) {}

void CampProxy::noticeSelfMsgCallBack(const CampRecordsReply& reply) {
    if (reply.status != status::ok) return;
    if (CampMain* main = mainScreen()) main->keepSelfNotice(reply);
}

void CampProxy::noticeMsgCallBack(const CampBroadcast& record) {
    if (record.status != status::ok) return;
    // Rewards and feed are stored even while the main screen is closed, so the record is not lost
    // to a player who opens it later.
    cache().Camp->updateSelfrewrd(record);
    cache().Camp->keepNoticeAll(record);
    if (CampMain* main = mainScreen()) {
        main->keepAllnotice(record);
        main->setReward();
        main->setinfo();
        main->initrank(record.topWinner);
    }
}

void CampProxy::MsgCallBack(const CampDuelPush& record) {
    CampMain* main = mainScreen();
    // A bye brings no duel to record, so the cache stays untouched and the search counter runs
    // again. With the main screen closed, not even the tip is shown.
    if (record.status == camp_status::bye) {
        if (!main) return;
        G_TipsOfstr(tr("DEC_ERR_61"));
        main->setWarStatue(false);
        return main->run();
    }
    if (record.status != status::ok) return;
    cache().Camp->updateMainInfo(record);
    // The result is empty when there is no line for the player's own feed; the duel itself still
    // reaches stopSomething.
    const std::optional<std::string> own = cache().Camp->keepNoticeSelf(record.vsUserInfo);
    if (!main) return;
    main->stopSomething(record);
    if (own) main->addEvent(*own);
}

void CampProxy::NUllMsgCallBack(const CampByePush& record) {
    if (record.status != camp_status::bye) return;
    if (CampMain* main = mainScreen()) {
        G_TipsOfstr(tr("DEC_ERR_61"));
        main->run();
        main->addEvent(record.events);
    }
}

void CampProxy::onCampCallBack(CampVideoReply&& reply) {
    if (reply.status != status::ok) {
        return tipFor(reply.status,
                      {{status::bagFull, "NO_ENOUGH_PACK"}, {battle_status::campRecordGone, "DEC_ERR_60"}});
    }
    // The reply is moved into the battle, so it must not be read afterwards. When the replay ends,
    // the main screen is reopened and the state is asked for again without waiting, as the battle
    // went on meanwhile.
    playBattle(std::move(reply), {.back = [](bool) {
                   reopenPage(_viewname::CAMP_MIAN);
                   proxy().Camp->send120101(false);
               }});
}

}  // namespace gb
