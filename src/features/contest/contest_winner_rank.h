#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"

namespace gb {

/// The champions by rank, each with the way to compare lineups with him.
class Contest_WinnerRank : public BaseView, public CompareReceiver {
public:
    Contest_WinnerRank() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Rebuilds the list, by rank.
    void setData(std::vector<ContestRankEntry> ranks);
    void comPareCalllBack(const CompareReply& reply) override;

private:
    void fillRow(Node& row, const ContestRankEntry& entry);
    void compare(const ContestRankEntry& entry);

    std::vector<ContestRankEntry> ranks_;
    Id64 compared_;
};

namespace _viewname {
inline constexpr ViewName<Contest_WinnerRank> CONTEST_WIN_RANK{"CONTEST_WIN_RANK",
                                                               "contest.Contest_WinnerRank"};
}

}  // namespace gb
