/*
 * Keeps track of what the player's level still locks. A path found in `unOpenList` is locked, and
 * an absent one is open, so `openFunc` unlocks a feature by erasing its entry.
 */
#include "features/city/unlocks.h"

#include "cache/player.h"
#include "features/city/open_func_view.h"
#include "features/common/screen.h"
#include "frame/scene_mgr.h"

namespace gb {

const OpenFuncRow* lockOf(std::string_view path) {
    const auto& locked = cache().Player->unOpenList;
    const auto found = locked.find(path);
    return found == locked.end() ? nullptr : &found->second;
}

void openFunc() {
    if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return;
    // Every reached entry is erased, but once the view is up the later ones go without an
    // announcement.
    std::erase_if(cache().Player->unOpenList, [](const auto& entry) {
        if (entry.second.level > cache().Player->getLevel()) return false;
        if (!mgr().ViewMgr->get(_viewname::OPEN_FUNC))
            mgr().ViewMgr->showView(_viewname::OPEN_FUNC).setData(entry.second);
        return true;
    });
}

bool requireLevel(int level) {
    const bool reached = cache().Player->getLevel() >= level;
    if (!reached) G_TipsOfstr(tr("SYS_OPNE_LV", level));
    return reached;
}

void tellNotOpen() {
    G_TipsOfstr(tr("ROLE_GONGHUI"));
}

}  // namespace gb
