#include "cache/tick.h"
#include "features/common/screen.h"

namespace gb {

void G_GotoChapter(const ChapterJump&) {
    // TODO(campaign): make the chapter current, and load it or show it
}

void G_GotoChapterPrepare() {
    // TODO(campaign): close the item screens and show COPY_CHAPTER at its stage
}

void G_RestGame() {
    cache().clear();
    globals().NEW_ITEM_APCK_AMOUNT = {};
    oneSecondTick().stop();
}

}  // namespace gb
