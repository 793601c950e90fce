// The campaign's side of the battle gateway.

#include "cache/copy.h"
#include "features/battle/copy_proxy.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/chapter_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

ChapterView* chapterView() {
    return mgr().ViewMgr->get(_viewname::COPY_CHAPTER);
}

}  // namespace

void CopyProxy::addCampaignHandlers() {
    add(&CopyProxy::onChapter);
    add(&CopyProxy::onStarChest);
    add(&CopyProxy::onSweep);
}

void CopyProxy::reqChapter(int chapterId) {
    send(ChapterRequest{chapterId});
}

void CopyProxy::reqStarChest(int chapterId) {
    send(StarChestRequest{chapterId});
}

void CopyProxy::reqSweep(int stageId) {
    send(StageSweepRequest{stageId});
}

void CopyProxy::onChapter(const ChapterReply& reply, const ChapterRequest& request) {
    // The request, not the reply, tells which chapter this was, so a failed or empty reply still
    // ends the jump. Otherwise a later load of the same chapter would carry the player off
    // unasked.
    const bool endsJump = jump_ && campaign::chapterId(jump_->level, jump_->chapter) == request.cId;
    if (endsJump) jump_.reset();
    if (reply.status != status::ok || reply.fbInfo.empty()) return;

    // The player may have picked another chapter since this one was asked for.
    const int chapterId = campaign::chapterOf(reply.fbInfo.front().fId);
    cache().Copy->initData(reply, chapterId);
    // A chapter that is no longer the current one stays in the cache but must not redraw the
    // screen.
    if (chapterId != cache().Copy->getId()) return;
    // The jump opens and fills the chapter view itself, so the refresh below is not needed.
    if (endsJump) return G_GotoChapterPrepare();
    if (ChapterView* view = chapterView()) view->setData();
}

void CopyProxy::onStarChest(const StarChestReply& reply, const StarChestRequest& request) {
    if (reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    if (reply.status != status::ok) return;
    // The chest is marked as taken before the redraw, so that the view can show it.
    cache().Copy->set30Award(request.stype);
    if (ChapterView* view = chapterView()) view->setData();
}

void CopyProxy::onSweep(const StageSweepReply& reply) {
    if (reply.status != status::ok) {
        // Without a list, nothing else would end the hold on level-ups.
        if (reply.status == status::bagFull || !mgr().ViewMgr->get(_viewname::COPY_WIPE))
            cache().Fight->fightState = fight_state::none;
        if (reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
        // Leaving here also ends a series of sweeps, because the next one is scheduled only when a
        // result is added to the list.
        return;
    }
    cache().Copy->setTries(reply.sId, reply.maxCount);
    CopyWipeView& list = mgr().ViewMgr->showView(_viewname::COPY_WIPE);
    // The stage and the length of the series must be set before the result is added, since
    // rWipeInfo uses both to schedule the next sweep.
    list.setData(reply.sId, fight_vs_type::copy);
    list.rWipeInfo(reply);
    if (ChapterView* view = chapterView()) view->updateCopyTimes(reply);
}

}  // namespace gb
