/*
 * Sends the campaign's requests and handles the replies, writing to the cache first and then
 * refreshing the views, which read from it. The chapter view is looked up at the time of the reply
 * and left out if there is none. A chapter reply either redraws the view or completes a pending
 * jump, and `reopenChapter` is the way back in after a battle.
 */
#include "features/campaign/copy_proxy.h"

#include "cache/copy.h"
#include "features/battle/battle_gateway.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_view.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/player/level_up_view.h"
#include "frame/pages.h"

namespace gb {
namespace {

ChapterView* chapterView() {
    return mgr().ViewMgr->get(_viewname::COPY_CHAPTER);
}

}  // namespace

// Falls back to the main view when the page yields no chapter view.
void reopenChapter() {
    pages()->setOnlyPageIndex(CopyView::page);
    ChapterView* chapter = pages()->changeView(CopyView::page, _viewname::COPY_CHAPTER);
    chapter ? chapter->setData(ChapterView::afterBattle) : G_mainView();
}

CopyProxy::CopyProxy() {
    add(&CopyProxy::onChapter);
    add(&CopyProxy::onStarChest);
    add(&CopyProxy::onSweep);
    add(&CopyProxy::onRFightResult);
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
    // Compares with the request, not the reply, so a failed or empty answer also ends the jump and
    // can't leave it waiting for a later one.
    const bool endsJump = jump_ && campaign::chapterId(jump_->level, jump_->chapter) == request.cId;
    if (endsJump) jump_.reset();
    // The chapter is derived from the first stage, so the list must have one.
    if (reply.status != status::ok || reply.fbInfo.empty()) return;

    // The player may have picked another chapter since this one was asked for.
    const int chapterId = campaign::chapterOf(reply.fbInfo.front().fId);
    // The data is stored even if the player has moved on; just the redraw is dropped.
    cache().Copy->initData(reply, chapterId);
    if (chapterId != cache().Copy->getId()) return;
    // A jump goes on from here by its own route, in place of the plain redraw.
    if (endsJump) return G_GotoChapterPrepare();
    if (ChapterView* view = chapterView()) view->setData();
}

void CopyProxy::onStarChest(const StarChestReply& reply, const StarChestRequest& request) {
    if (reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    if (reply.status != status::ok) return;
    cache().Copy->set30Award(request.stype);
    if (ChapterView* view = chapterView()) view->setData();
}

void CopyProxy::onSweep(const StageSweepReply& reply) {
    if (reply.status != status::ok) {
        // Without a list, nothing else would end the hold on level-ups.
        if (reply.status == status::bagFull || !mgr().ViewMgr->get(_viewname::COPY_WIPE))
            cache().Fight->fightState = fight_state::none;
        if (reply.status == status::bagFull) G_TipsOfstr(tr("NO_ENOUGH_PACK"));
        // A failure other than a full bag leaves an open list, and its hold, as they are.
        return;
    }
    cache().Copy->setTries(reply.sId, reply.maxCount);
    CopyWipeView& list = mgr().ViewMgr->showView(_viewname::COPY_WIPE);
    list.setData(reply.sId, fight_vs_type::copy);
    list.rWipeInfo(reply);
    if (ChapterView* view = chapterView()) view->updateCopyTimes(reply);
}

void CopyProxy::onRFightResult(StageFightReply&& reply) {
    if (reply.status != status::ok) {
        releaseFightFlags();
        return tipFor(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"}});
    }
    // Copied out now because the next line moves the reply away, and the cache update after it
    // still needs these values.
    const int stage = reply.sId, stars = reply.fightReport.start, triesLeft = reply.maxCount;
    playBattle(std::move(reply), {.heldBy = fight_state::campaign, .showLevelUp = [] { showHeldLevelUp(); }});
    cache().Copy->updateData(stage, stars, triesLeft);
    mgr().Guide->continueGuide__({1003, 1013, 1014, 1027, 1028, 1043, 1044, 1051, 1052, 1061});
}

}  // namespace gb
