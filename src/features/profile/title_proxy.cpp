/*
 * Handles the replies about titles and portraits. A list that was read opens its picker, while a
 * change that was accepted closes the picker, goes into PlayerCache and redraws the profile if
 * that is open. Requests and replies meet only through the server, so a view may have gone in
 * between and is looked up each time.
 */
#include "features/profile/title_proxy.h"

#include "cache/player.h"
#include "conf/profile/honours.h"
#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/common/screen.h"
#include "features/profile/honour_pickers.h"
#include "features/profile/role_view.h"

namespace gb {

TitleProxy::TitleProxy() {
    add(&TitleProxy::reqTitleCallback);
    add(&TitleProxy::reqReplaceTitleCallback);
    add(&TitleProxy::reqHeadIconCallback);
    add(&TitleProxy::reqReplaceHeadCallback);
}

void TitleProxy::reqTitleCallback(const TitlesReply& reply) {
    if (reply.status == status::ok) mgr().ViewMgr->showView(_viewname::TITLE).setData(reply.titles);
}

void TitleProxy::reqReplaceTitleCallback(const WearTitleReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* picker = mgr().ViewMgr->get(_viewname::TITLE)) picker->changeTileSucc();
    // Has to come before the profile's updateUi, which reads the title back from the cache.
    cache().Player->setRoleTitle(reply.titleId);
    if (auto* profile = mgr().ViewMgr->get(_viewname::ROLE)) profile->updateUi();
}

void TitleProxy::reqHeadIconCallback(const PortraitsReply& reply) {
    if (reply.status != status::ok) return;
    // The base on the big world map has a portrait of its own.
    if (mgr().ViewMgr->get(_viewname::DWORLD_SELF))
        return mgr().ViewMgr->showView(_viewname::DWORLD_ROLE_MSG).setData(reply.headImgs);
    mgr().ViewMgr->showView(_viewname::SELECT_HEAD).setData(reply.headImgs);
}

void TitleProxy::reqReplaceHeadCallback(const UsePortraitReply& reply) {
    // A portrait id that the config does not know is dropped like a refusal: the picker stays open
    // and the head unchanged.
    if (reply.status != status::ok || !conf().head->getItem(reply.headId)) return;
    if (auto* picker = mgr().ViewMgr->get(_viewname::SELECT_HEAD)) picker->changeHeadSucc();
    PlayerCache& player = *cache().Player;
    // The stored head is not the bare id from the reply; withPortrait works it out from the
    // present head, the sex and that id.
    player.setHead(withPortrait(player.getHead(), player.getRoleSex(), reply.headId));
    if (auto* profile = mgr().ViewMgr->get(_viewname::ROLE)) profile->updateUi();
    cache().Player->headChanged();
    G_TipsOfstr(tr("HEAD_TIPS1"));
}

}  // namespace gb
