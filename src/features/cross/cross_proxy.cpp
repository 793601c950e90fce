/*
 * Sends requests of the cross-server competitions and brings their replies to the cache and the
 * screens. A reply handler first turns a failed status into a tip and stops there. Where a screen
 * works from stored data, the cache takes the reply first and the screen is refreshed from it;
 * other replies go straight to the screen. Some replies open their screen when it is closed, while
 * the rest are dropped for lack of one or leave just the cache changed. Handlers with a second
 * parameter get back what was passed along when the request was sent.
 */
#include "features/cross/cross_proxy.h"

#include "cache/cross.h"
#include "cache/fortune.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross2_main_view.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_machine_view.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_rank_view.h"
#include "features/cross/cross_spend_view.h"
#include "features/cross/cross_war_view.h"
#include "features/formation/formation_other_view.h"
#include "frame/pages.h"

namespace gb {

// Registers the reply handlers. No message number is given here, so add has only the handler
// itself to go by, and a new handler needs its own line.
CrossProxy::CrossProxy() {
    add(&CrossProxy::onCrossWarCallBack);
    add(&CrossProxy::add_523013);
    add(&CrossProxy::add_523017);
    add(&CrossProxy::add_523001);
    add(&CrossProxy::add_523002);
    add(&CrossProxy::add_523003);
    add(&CrossProxy::add_523005);
    add(&CrossProxy::add_523012);
    add(&CrossProxy::add_522001);
    add(&CrossProxy::add_522002);
    add(&CrossProxy::add_522003);
    add(&CrossProxy::add_522004);
    add(&CrossProxy::add_522005);
    add(&CrossProxy::add_522006);
    add(&CrossProxy::add_523006);
    add(&CrossProxy::add_523007);
    add(&CrossProxy::add_523008);
    add(&CrossProxy::add_523009);
    add(&CrossProxy::add_523010);
    add(&CrossProxy::add_523011);
    add(&CrossProxy::add_523014);
    add(&CrossProxy::add_523015);
    add(&CrossProxy::add_523016);
    add(&CrossProxy::add_523018);
    add(&CrossProxy::add_523019);
    add(&CrossProxy::add_523020);
    add(&CrossProxy::add_523021);
    add(&CrossProxy::add_523022);
    add(&CrossProxy::add_523023);
    add(&CrossProxy::add_523024);
}

namespace {

/// Whether a page lies within the list now kept, whose last page is `last`; 0 means it gives none.
bool withinList(int last, int page) {
    // With a last page of 3, page 3 passes and page 4 does not. A last page of 0 sets no bound, so
    // the first request can go out before the length is known.
    return last == 0 || page <= last;
}

}  // namespace

// A page past the end is dropped without a message, so a list may go on asking when it has reached
// its last page.
void CrossProxy::send_123022(int isSelf, int page) {
    if (!withinList(cache().Cross->getMaxPage(), page)) return;
    const SecondGroupsRequest request{isSelf, page};
    // The request is passed twice: once as the message and once as the context that add_523022
    // receives, which needs isSelf and page to file the reply.
    send(request, request);
    wait(replyTo(SecondGroupsRequest::msgId));
}

void CrossProxy::send_123023(int isSelf, int page) {
    // The videos have a last page of their own, separate from that of the groups.
    if (!withinList(cache().Cross->getMaxPageVideo(), page)) return;
    const SecondVideosRequest request{isSelf, page};
    send(request, request);
    wait(replyTo(SecondVideosRequest::msgId));
}

// otherId is not part of the request; it travels as context to add_523005, which hands it to the
// group screen.
void CrossProxy::send_123005(const CrossCompareRequest& request, Id64 otherId) {
    send(request, otherId);
    wait(replyTo(CrossCompareRequest::msgId));
}

void CrossProxy::add_523001(const LadderReply& reply) {
    // Between seasons the ladder still opens, with what it was sent.
    if (reply.status != status::ok && reply.status != cross_status::betweenSeasons)
        return G_TipsError(reply.status);
    // Stored before the screen is looked up, because CrossMainView keeps a pointer to the record
    // it is given. It therefore gets the cache's record below and not this reply.
    cache().Cross->setKFdata(reply);
    CrossMainView* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN);
    if (!view) {
        // The ladder opens through the pages rather than showView. Without pages no screen opens,
        // and the record just stays in the cache.
        Pages* scene = pages();
        view = scene ? scene->changeView(0, _viewname::CROSS_WAR_MAIN) : nullptr;
    }
    // true marks the ladder's own reply, the only kind for which the screen tells of a series or
    // the placement games.
    if (view) view->setData(cache().Cross->getKFdata(), true);
}

void CrossProxy::add_523002(const LadderRecordReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The records are not cached, so a reply that comes after the screen has closed is lost.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_RANK)) view->setData(reply);
}

void CrossProxy::add_523003(const LadderRanksReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VEDIO)) view->setData(reply);
}

void CrossProxy::add_523005(const CrossCompareReply& reply, const Id64& otherId) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Several screens can ask for a comparison, and the first one found open takes the reply, so
    // the order of these checks decides when more than one is open. Only the group screen is also
    // given otherId.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VEDIO)) return view->comPareCalllBack(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GROUP))
        return view->comPareCalllBack(reply, otherId);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_COMPARE)) return view->comPareCalllBack(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GUESS)) return view->comPareCalllBack(reply);
}

void CrossProxy::add_523012(const CrossSeatReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    FormationOtherView* view = mgr().ViewMgr->get(_viewname::OTHER_VIEW);
    // A card with mId 0 means there is nothing to show for the seat: the formation screen closes
    // if it is open, and the player gets a tip either way.
    if (reply.cardInfo.mId == 0) {
        if (view) view->onCloseSelfView();
        return G_TipsOfstr(tr("RES_RES_75"));
    }
    if (view) view->setServerBack({{}, reply.cardInfo, reply.equipInfos, reply.fwInfos});
}

void CrossProxy::add_522001(const DrawMachineReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // CrossXinView also keeps a pointer to its record, so it is given the cache's copy, whether it
    // was already open or is opened by this reply.
    cache().Cross->setSh_Data(reply);
    CrossXinView* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CROSS_WAR_XIN)).setData(cache().Cross->getSh_Data());
}

void CrossProxy::add_522002(const MachineDrawReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The cache goes first because the machine screen works on the cached record; the reply itself
    // is passed on as well, to show what was drawn.
    cache().Cross->updateSh_data(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN)) view->serverChouCall(reply);
}

void CrossProxy::add_522003(const SummonReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // As with a draw, the record is brought up to date before the screen reacts to the summon.
    cache().Cross->updateSh_data(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN)) view->setLzCallBack(reply);
}

void CrossProxy::add_522004(const SellDrawsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    CrossCache& cross = *cache().Cross;
    if (reply.resNum > 0) {
        // resNum is the new total and not the gain. With 500 in the cache and 620 in the reply,
        // the tip names 120. This has to be worked out before delete_data takes the reply into the
        // cache.
        const int64_t gain = int64_t{reply.resNum} - cross.getShValue();
        if (gain > 0) G_TipsOfstr(tr("RES_RES_25", gain));
    }
    cross.delete_data(reply);
    CrossXinView* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN);
    if (!view) return;
    // setSh on the machine screen takes no amount and shows the purse, so the purse is set before
    // it is called. The ladder screen gets the amount directly.
    cache().Fortune->setSh(reply.resNum);
    if (auto* ladder = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN)) ladder->updateSh(reply.resNum);
    view->setSh();
    view->removeItem(reply.changeList);
}

void CrossProxy::add_522005(const TakeDrawsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The cache drops the entries whether or not the machine screen is open; the cells and the tip
    // follow only when it is.
    cache().Cross->delete_data(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN)) {
        view->removeItem(reply.changeList);
        G_TipsOfstr(tr("DUI_DEC_93"));
    }
}

void CrossProxy::add_522006(const FragmentExchangeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Updated first, since setData of the exchange screen takes no argument and has to find the
    // new number for itself.
    cache().Cross->update_spNum(reply.spNum);
    CrossXinDuiView* view = mgr().ViewMgr->get(_viewname::CROSS_XIN_DUIHUAN);
    if (!view) return;
    view->setData();
    showClaimedRewards(reply.gots, {.countInName = true, .unlessOpen = true});
}

void CrossProxy::add_523006(const KingsWarReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Kept in the cache, which then supplies the screen, so the data outlasts this reply.
    cache().Cross->setWinData(reply);
    CrossWinwarView* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_WAR);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CROSS_WIN_WAR)).setData(cache().Cross->getWinData());
}

void CrossProxy::add_523007(const KingsWorshipInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Opens the worship screen if needed. Nothing is cached, so the screen gets the reply itself.
    CrossMoBaiView* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_MOBAO);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CROSS_WIN_MOBAO)).setData(reply);
}

void CrossProxy::add_523008(const KingsWorshipReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The result of worshipping matters only to the screen that shows it and does not open it
    // again.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_MOBAO)) view->setserverData(reply);
}

void CrossProxy::add_523009(const MatchBetInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The bets are for a comparison screen already open; when it has closed, the reply is dropped.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_COMPARE)) view->setServerData(reply);
}

void CrossProxy::add_523010(const KingsBetReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // A bet screen that has closed has nothing to show the bet on.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_COMPARE)) return view->updateSelfab(reply);
    G_TipsOfstr(tr("RES_RES_73"));
}

void CrossProxy::add_523011(const KingsWordsReply& reply, const KingsWordsRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The words shown are those the player sent, taken from the request, once the reply has
    // confirmed them.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_WIN_COMPARE)) view->updateWold(request.bbStr);
}

void CrossProxy::add_523014(const KingsMatchVideosReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // This screen is shared with add_523016; both hand over just the list of fights.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VIDEO_TRUE)) view->setData(reply.frList);
}

void CrossProxy::add_523015(const SecondContestReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Follows the same path as the ladder in add_523001: store, find or open the screen through
    // the pages, then show the cached record.
    cache().Cross->setWin_2_Data(reply);
    Cross2MainView* view = mgr().ViewMgr->get(_viewname::CROSS_2_MIAN);
    if (!view) {
        Pages* scene = pages();
        view = scene ? scene->changeView(0, _viewname::CROSS_2_MIAN) : nullptr;
    }
    if (view) view->setData(cache().Cross->getWin_2_Data());
}

void CrossProxy::add_523016(const SecondMatchVideosReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VIDEO_TRUE)) view->setData(reply.frList);
}

void CrossProxy::add_523018(const SecondBetInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The second contest has its own bet screen, separate from the one that add_523009 fills.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GUESS)) view->setServerData(reply);
}

void CrossProxy::add_523019(const SecondWordsReply& reply, const SecondWordsRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // As in add_523011, the text comes from the request and not from the reply.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GUESS)) view->updateWold(request.bbStr);
}

void CrossProxy::add_523020(const SecondWorshipInfoReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Like add_523007, opens its screen when it is closed and hands over the reply without caching
    // it.
    Cross2MoBaiView* view = mgr().ViewMgr->get(_viewname::CROSS_2_WINNER);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CROSS_2_WINNER)).setData(reply);
}

void CrossProxy::add_523021(const SecondWorshipReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_WINNER)) view->setserverData(reply);
}

void CrossProxy::add_523022(const SecondGroupsReply& reply, const SecondGroupsRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The request tells which list and which page the reply belongs to. The page is stored even
    // when the group screen has closed, and the screen's setData takes no argument because it
    // works from what was stored.
    cache().Cross->setPageData(reply, request.isSelf, request.page);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GROUP)) view->setData();
}

void CrossProxy::add_523023(const SecondVideosReply& reply, const SecondVideosRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Stored apart from the group pages, under the isSelf and page of the request that asked for
    // it.
    cache().Cross->setPageVideoData(reply, request.isSelf, request.page);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_VIEDO)) view->setData();
}

void CrossProxy::add_523024(const SecondBetReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // As for the king's war: a bet screen that has closed has nothing to show the bet on.
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_2_GUESS)) return view->updateSelfab(reply);
    G_TipsOfstr(tr("RES_RES_73"));
}

}  // namespace gb
