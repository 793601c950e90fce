/*
 * Handles the replies about titles and portraits. The constructor registers one handler for each
 * reply; a handler drops a reply whose status is not ok, and otherwise updates the player's model
 * before it raises its signal, so listeners can read the new state.
 */
#include "features/common/title_proxy.h"

#include "cache/player.h"
#include "conf/profile/honours.h"
#include "features/common/screen.h"

namespace gb {

TitleProxy::TitleProxy() {
    add(&TitleProxy::reqTitleCallback);
    add(&TitleProxy::reqReplaceTitleCallback);
    add(&TitleProxy::reqHeadIconCallback);
    add(&TitleProxy::reqReplaceHeadCallback);
}

void TitleProxy::reqTitleCallback(const TitlesReply& reply) {
    if (reply.status == status::ok) titlesRead(reply.titles);
}

void TitleProxy::reqReplaceTitleCallback(const WearTitleReply& reply) {
    if (reply.status != status::ok) return;
    cache().Player->setRoleTitle(reply.titleId);
    titleWorn();
}

void TitleProxy::reqHeadIconCallback(const PortraitsReply& reply) {
    if (reply.status == status::ok) portraitsRead(reply.headImgs);
}

void TitleProxy::reqReplaceHeadCallback(const UsePortraitReply& reply) {
    // A portrait that the head table does not know is ignored like a refusal.
    if (reply.status != status::ok || !conf().head->getItem(reply.headId)) return;
    PlayerCache& player = *cache().Player;
    // The new head code is built from the current one, so setHead must come before the signals
    // below.
    player.setHead(withPortrait(player.getHead(), player.getRoleSex(), reply.headId));
    portraitUsed();
    cache().Player->headChanged();
    G_TipsOfstr(tr("HEAD_TIPS1"));
}

}  // namespace gb
