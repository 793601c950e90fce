/*
 * Answers what is still locked from the player's unOpenList, where a missing path means open, and
 * removes entries as the level reaches them.
 */
#include "features/common/unlocks.h"

#include <vector>

#include "cache/player.h"
#include "features/common/screen.h"
#include "frame/scene_mgr.h"

namespace gb {

const OpenFuncRow* lockOf(std::string_view path) {
    const auto& locked = cache().Player->unOpenList;
    const auto found = locked.find(path);
    // The pointer leads into the list itself, so do not keep it across openFunc, which may erase
    // the row.
    return found == locked.end() ? nullptr : &found->second;
}

void openFunc() {
    if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return;
    PlayerCache& player = *cache().Player;
    std::vector<OpenFuncRow> reached;
    std::erase_if(player.unOpenList, [&](const auto& entry) {
        if (entry.second.level > player.getLevel()) return false;
        // Copied, because the entry is erased once this returns true.
        reached.push_back(entry.second);
        return true;
    });
    if (!reached.empty()) player.unlocked(reached);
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
