#pragma once

#include "frame/base_view.h"

namespace gb {

class StageCell;
struct StageEntry;
struct StageSweepReply;

/// The current chapter: its opened stages on a winding path, and its star chest. It outlives a battle.
class ChapterView : public BaseView {
public:
    ChapterView() : BaseView({.showtype = view_show_type::UI, .showHead = true, .viewSave = true}) {}

    enum Occasion { redraw, afterBattle = 2 };

    void setData(Occasion occasion = redraw);
    void changeBg();
    /// Shows the chest as claimed.
    void get30Award();
    void updateCopyTimes(const StageSweepReply& reply);
    /// Points at the stage that a jump has led to.
    void gotoChapter();
    void onCloseSelfView() override;

private:
    void init() override;
    void showChest();
    void showStages(const std::vector<StageEntry>& stages);
    void addCell();
    void scrollToStage(int position);
    void slideBackground();
    void checkAfterBattle();
    void celebrate();

    std::vector<StageCell*> cells_;
    /// The stones that lead up to each cell but the first.
    std::vector<Node*> paths_;
    bool isJump_ = false;
};

namespace _viewname {
inline constexpr ViewName<ChapterView> COPY_CHAPTER{"COPY_CHAPTER", "copy.ChapterView"};
}

std::string chapterName(int chapterId);

}  // namespace gb
