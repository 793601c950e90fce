/*
 * Takes the player to a campaign stage in two halves. The first notes the target in the caches
 * and, if the chapter's data is missing, requests it; the second closes views that may be open and
 * shows the chapter. The second takes no arguments, so the caches must be set before it runs.
 */
#include "cache/copy.h"
#include "cache/fight.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/pack_view.h"
#include "features/bag/pro_message_view.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_proxy.h"
#include "features/campaign/copy_view.h"
#include "features/common/screen.h"
#include "features/fruit/fruit_dialogs.h"
#include "features/fruit/fruit_page_view.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

void closeIfOpen(const AnyViewName& name) {
    if (BaseView* view = mgr().ViewMgr->get(name.path)) view->closeSelfView();
}

}  // namespace

void G_GotoChapter(const ChapterJump& jump) {
    const int chapterId = campaign::chapterId(jump.level, jump.chapter);
    // Held data lets the second half run at once; otherwise the jump is left with the proxy before
    // the request goes out.
    const bool isHeld = cache().Copy->getData(chapterId) != nullptr;
    cache().Copy->curHardLevel = jump.level;
    cache().Fight->curFightIndex = jump.index;
    if (isHeld) return G_GotoChapterPrepare();
    proxy().copy->setJumpToData(jump);
    proxy().copy->reqChapter(chapterId);
}

void G_GotoChapterPrepare() {
    Pages* scene = pages();
    if (!scene) return;
    closeIfOpen(_viewname::PRO_TIPS);
    closeIfOpen(_viewname::CHAPTER_AWARD);
    closeIfOpen(_viewname::FRUIT_COMPOSE);
    closeIfOpen(_viewname::FRUIT_COMPOSE_PAGE);
    closeIfOpen(_viewname::PACK);
    closeIfOpen(_viewname::RANKENTY);
    ChapterView& chapter = mgr().ViewMgr->showView(_viewname::COPY_CHAPTER);
    chapter.setData();
    chapter.gotoChapter();
    scene->setOnlyPageIndex(CopyView::page);
}

}  // namespace gb
