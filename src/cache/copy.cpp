/*
 * Holds the campaign progress: a record per chapter, the furthest stage per difficulty and the
 * chapter now selected. A win enters through `updateData`, which improves the stage's entry and,
 * the first time, has `openStageAfter` unlock what follows. The star and award queries without a
 * chapter argument read the selected chapter, so select it first.
 */
#include "cache/copy.h"

#include <algorithm>

#include "conf/campaign/copy.h"
#include "conf/registry.h"

namespace gb {

void CopyCache::init() {
    // Assigns only the inherited tower fields; the members of this class are reset one by one
    // below.
    static_cast<TowerFields&>(*this) = {};
    state_ = {};
    hasNew = hasFinish = false;
    curHardLevel = campaign::normal.id;
}

int CopyCache::furthestStage(int difficulty) const {
    const auto found = state_.furthest.find(difficulty);
    return found == state_.furthest.end() ? 0 : found->second;
}

bool CopyCache::hasReached(int stageId) const {
    // The digits above the last five are the difficulty: 203105 belongs to 2. A furthest stage of
    // 0 means that nothing is reached there.
    const int furthest = furthestStage(stageId / 100000);
    return furthest != 0 && furthest >= stageId;
}

const ChapterRecord* CopyCache::getData() const {
    const auto found = state_.chapterInfo.find(state_.id);
    return found == state_.chapterInfo.end() ? nullptr : &found->second;
}

const ChapterRecord* CopyCache::getData(int chapterId) {
    // The chapter stays selected even when it has no record yet.
    setChapterId(chapterId);
    return getData();
}

bool CopyCache::gotoNext() {
    const bool isLast = campaign::chapterNumber(state_.id) >= campaign::chapterCount;
    if (isLast || !conf().Copy->getChapterInfo(state_.id + 1)) return false;
    ++state_.id;
    return true;
}

int CopyCache::getChapterStars() const {
    int stars = 0;
    for (const StageEntry& stage : columnOrEmpty(getData(), &ChapterRecord::fbInfo)) stars += stage.start;
    return stars;
}

bool CopyCache::get30Award() const {
    return getData() && getData()->award != 0;
}

bool CopyCache::canClaimChest() const {
    return !get30Award() && getChapterStars() >= campaign::difficultyOf(state_.id).fullStars();
}

void CopyCache::initData(const ChapterRecord& record, int chapterId) {
    state_.chapterInfo[chapterId] = record;
}

void CopyCache::set30Award(int chapterId) {
    const auto found = state_.chapterInfo.find(chapterId);
    if (found != state_.chapterInfo.end()) found->second.award = 1;
}

StageEntry* CopyCache::findStage(int stageId) {
    const auto chapter = state_.chapterInfo.find(campaign::chapterOf(stageId));
    if (chapter == state_.chapterInfo.end()) return nullptr;
    std::vector<StageEntry>& stages = chapter->second.fbInfo;
    const auto found = std::ranges::find(stages, stageId, &StageEntry::fId);
    return found == stages.end() ? nullptr : &*found;
}

void CopyCache::setTries(int stageId, int tries) {
    if (StageEntry* stage = findStage(stageId)) stage->fbCount = tries;
}

void CopyCache::updateData(int stageId, int stars, int tries) {
    StageEntry* stage = findStage(stageId);
    // A defeat, or a stage without an entry, changes nothing, the tries included.
    if (stars <= 0 || !stage) return;
    // Must be read before the next line raises the stars.
    const bool isFirstWin = stage->start == 0;
    stage->start = std::max(stage->start, stars);
    stage->fbCount = tries;
    // Comes last because opening a stage can grow the vector that `stage` points into.
    if (isFirstWin) openStageAfter(stageId);
}

void CopyCache::openStageAfter(int stageId) {
    const int chapter = campaign::chapterOf(stageId);
    const campaign::Difficulty& difficulty = campaign::difficultyOf(chapter);
    const bool endsChapter = campaign::positionOf(stageId) == difficulty.stagesPerChapter;
    if (endsChapter) hasFinish = true;

    // After the last stage of a chapter comes stage 1 of the next chapter; otherwise the next id
    // in the same one.
    const StageRow* next =
        conf().Copy->getFbInfo(endsChapter ? campaign::stageId(chapter + 1, 1) : stageId + 1);
    if (!next) return;
    const StageEntry opened{.fId = next->id, .fbCount = next->max_count};
    if (endsChapter) {
        initData({.fbInfo = {opened}}, chapter + 1);
        state_.furthest[difficulty.id] = next->id;
    } else {
        state_.chapterInfo[chapter].fbInfo.push_back(opened);
        hasNew = true;
    }
}

void CopyCache::updateJJCFlag(int index) {
    // Only an odd index flips the flag between 1 and 2; any other flag value becomes 1.
    if (index % 2 != 0) state_.jjcFlag = state_.jjcFlag == 1 ? 2 : 1;
}

}  // namespace gb
