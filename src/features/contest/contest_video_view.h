#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/contest.h"

namespace gb {

namespace contest_video {

/// The players of a record's stage: 16 the groups, 8 the quarter-finals, 4 the semi-finals, 2 the final.
int stageOf(const ContestVideoEntry& entry);
/// A player's own records: stage by stage from the final down, and within a stage the last fight first.
void orderOwn(std::vector<ContestVideoEntry>& records);

}  // namespace contest_video

/// The battles of one player in the tournament, stage by stage, each with its winner and a replay; the
/// player's own list has a second tab with the knockout's battles.
class ContestVideoView : public BaseView {
public:
    ContestVideoView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Selects the first tab.
    void setData(const ContestVideoListReply& reply);
    /// The list is another player's: a caption with his name, and no tabs.
    void setOther(const std::string& name);

private:
    void init() override;
    bool showTab(int tab);
    const std::vector<ContestVideoEntry>& shown() const { return tab_ == 1 ? own_ : all_; }
    /// Whether the record stands first of its stage, under the stage's heading.
    bool startsStage(size_t index) const;
    void fillRow(Node& row, size_t index);

    PageButton tabs_;
    std::vector<ContestVideoEntry> own_;
    std::vector<ContestVideoEntry> all_;
    int tab_ = 1;
    float titledLength_ = 0;
    float untitledLength_ = 0;
};

namespace _viewname {
inline constexpr ViewName<ContestVideoView> CONTEST_VIDEO{"CONTEST_VIDEO", "contest.ContestVideoView"};
}

}  // namespace gb
