/*
 * Drives the campaign cache through won and lost stages and checks what opens next. standAt puts a
 * chapter in place first, since updateData works on the stage entries held there. A win is then
 * read back through the finish and new flags, the furthest stage and the last entry.
 */
#include "cache/copy.h"

#include "conf/campaign/copy.h"
#include "support/model_test.h"

namespace gb {
namespace {

class CampaignModel : public ModelTest {
protected:
    /// Holds the stage's chapter, won with two stars up to that stage, which is open and has five tries.
    void standAt(int stageId) {
        const int chapter = campaign::chapterOf(stageId);
        ChapterRecord record;
        for (int id = campaign::stageId(chapter, 1); id <= stageId; ++id)
            record.fbInfo.push_back({id, id < stageId ? 2 : 0, 5});
        copy.init();
        copy.setZjInfo({{2, 200101}, {3, 300101}, {7, 700101}});
        copy.initData(record, chapter);
        copy.setChapterId(chapter);
    }

    CopyCache& copy = *cache().Copy;
};

TEST_F(CampaignModel, AFirstWinOpensTheNextStageOrChapter) {
    // Winning 200105 opens 200106 in the same chapter, while 200110 ends its chapter and opens
    // 200201. 206010 finishes with nothing to open, so opened is 0.
    const struct {
        int won, opened, furthest;
        bool finishes;
    } cases[] = {{200105, 200106, 200101, false},
                 {200110, 200201, 200201, true},
                 {300105, 300201, 300201, true},
                 {700305, 700401, 700401, true},
                 {206010, 0, 200101, true}};
    for (const auto& [won, opened, furthest, finishes] : cases) {
        SCOPED_TRACE(won);
        standAt(won);
        copy.updateData(won, 3, 4);
        EXPECT_EQ(copy.hasFinish, finishes);
        EXPECT_EQ(copy.hasNew, !finishes);
        EXPECT_EQ(copy.furthestStage(won / 100000), furthest);
        // The && skips gotoNext when the chapter is unfinished; after 206010 it runs and must
        // return false.
        EXPECT_EQ(finishes && copy.gotoNext(), finishes && opened);
        const StageEntry last =
            opened ? StageEntry{opened, 0, conf().Copy->getFbInfo(opened)->max_count} : StageEntry{won, 3, 4};
        EXPECT_EQ(copy.getData()->fbInfo.back(), last);
    }
}

TEST_F(CampaignModel, StarsNeverFallAndADefeatOrAStrangeStageChangesNothing) {
    standAt(200102);
    // One star does not lower the two already held, but the tries still drop from five to 4.
    copy.updateData(200101, 1, 4);
    copy.updateData(200102, 0, 4);
    copy.updateData(200109, 3, 4);
    copy.updateData(999999, 3, 4);
    EXPECT_EQ(copy.getData()->fbInfo, (std::vector<StageEntry>{{200101, 2, 4}, {200102, 0, 5}}));
    EXPECT_FALSE(copy.hasNew);
}

TEST_F(CampaignModel, TheLadderChangesSidesAfterAnOddPosition) {
    copy.updateJJCFlag(3);
    copy.updateJJCFlag(4);
    EXPECT_EQ(copy.getJJCFlag(), 2);
}

}  // namespace
}  // namespace gb
