#pragma once

#include "features/common/jumps.h"

namespace gb {

/// Shows that stage, loading its chapter first if need be.
void G_GotoChapter(const ChapterJump& jump);
/// The second half of that, once the chapter is known.
void G_GotoChapterPrepare();

}  // namespace gb
