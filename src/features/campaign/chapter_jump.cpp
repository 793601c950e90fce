/*
 * Takes the player to one stage in two halves. The first notes the level and stage index, then
 * goes straight on if the chapter is cached; otherwise it leaves the jump with the proxy and
 * requests the chapter, and the reply handler runs the second half.
 */
#include "cache/copy.h"
#include "features/battle/copy_proxy.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_view.h"
#include "features/city/main_scene.h"
#include "features/common/screen.h"

namespace gb {

void G_GotoChapter(const ChapterJump& jump) {
    const int chapterId = campaign::chapterId(jump.level, jump.chapter);
    const bool isHeld = cache().Copy->getData(chapterId) != nullptr;
    cache().Copy->curHardLevel = jump.level;
    cache().Fight->curFightIndex = jump.index;
    if (isHeld) return G_GotoChapterPrepare();
    proxy().copy->setJumpToData(jump);
    proxy().copy->reqChapter(chapterId);
}

void G_GotoChapterPrepare() {
    MainScene* scene = mainScene();
    if (!scene) return;
    ViewMgr& views = *mgr().ViewMgr;
    for (const char* key : {"PRO_TIPS", "CHAPTER_AWARD", "FRUIT_COMPOSE", "FRUIT_COMPOSE_PAGE", "PACK", "RANKENTY"}) {
        // Views that are not open are skipped.
        if (BaseView* view = views.get(views.pathOf(key))) view->closeSelfView();
    }
    scene->addHeadView();
    ChapterView& chapter = views.showView(_viewname::COPY_CHAPTER);
    chapter.setData();
    chapter.gotoChapter();
    scene->setOnlyPageIndex(CopyView::page);
}

}  // namespace gb
