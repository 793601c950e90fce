#include "cache/tick.h"
#include "features/common/screen.h"
#include "features/login/create_role_scene.h"

namespace gb {

void G_GotoChapter(const ChapterJump&) {
    // TODO(campaign): make the chapter current, and load it or show it
}

void G_GotoChapterPrepare() {
    // TODO(campaign): close the item screens and show COPY_CHAPTER at its stage
}

void G_FightFromEnd(int) {
    // TODO(battle): return to the main scene and the mode's screen
}

void G_EnterNewerFight() {
    // TODO(battle): set fight_guide and preload the scripted record; the call below belongs at its end
    enterStarterChoice();
}

void G_RestGame() {
    cache().clear();
    globals().NEW_ITEM_APCK_AMOUNT = {};
    oneSecondTick().stop();
}

}  // namespace gb
