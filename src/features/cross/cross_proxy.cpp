#include "features/cross/cross_proxy.h"

#include "cache/cross.h"
#include "features/city/main_scene.h"
#include "features/common/screen.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_rank_view.h"
#include "features/formation/formation_other_view.h"

namespace gb {

CrossProxy::CrossProxy() {
    add(&CrossProxy::add_523001);
    add(&CrossProxy::add_523002);
    add(&CrossProxy::add_523003);
    add(&CrossProxy::add_523005);
    add(&CrossProxy::add_523012);
}

void CrossProxy::send_123005(const CrossCompareRequest& request, Id64 otherId) {
    send(request, otherId);
    wait(replyTo(CrossCompareRequest::msgId));
}

void CrossProxy::add_523001(const LadderReply& reply) {
    // Between seasons the ladder still opens, with what it was sent.
    if (reply.status != status::ok && reply.status != cross_status::betweenSeasons)
        return G_TipsError(reply.status);
    cache().Cross->setKFdata(reply);
    CrossMainView* view = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN);
    if (!view) {
        MainScene* scene = mainScene();
        view = scene ? scene->changeView(0, _viewname::CROSS_WAR_MAIN) : nullptr;
    }
    if (view) view->setData(cache().Cross->getKFdata(), true);
}

void CrossProxy::add_523002(const LadderRecordReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_RANK)) view->setData(reply);
}

void CrossProxy::add_523003(const LadderRanksReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VEDIO)) view->setData(reply);
}

void CrossProxy::add_523005(const CrossCompareReply& reply, const Id64& otherId) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::CROSS_VEDIO)) return view->comPareCalllBack(reply);
    // TODO(cross): CROSS_2_GROUP with otherId, then CROSS_WIN_COMPARE, then CROSS_2_GUESS with otherId
    (void)otherId;
}

void CrossProxy::add_523012(const CrossSeatReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    FormationOtherView* view = mgr().ViewMgr->get(_viewname::OTHER_VIEW);
    if (reply.cardInfo.mId == 0) {
        if (view) view->onCloseSelfView();
        return G_TipsOfstr(tr("RES_RES_75"));
    }
    if (view) view->setServerBack({{}, reply.cardInfo, reply.equipInfos, reply.fwInfos});
}

}  // namespace gb
