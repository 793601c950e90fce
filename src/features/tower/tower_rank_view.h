#pragma once

#include "conf/tower/tower.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/tower.h"

namespace gb {

/// The ranking of each difficulty, and the star awards of the climb.
class TowerRankView : public BaseView {
public:
    TowerRankView() : BaseView({.showtype = view_show_type::UI}) {}

    void rTowerAward(const TowerRankingReply& reply);
    /// That award has been claimed.
    void rTowerGetAward(int index);

private:
    void init() override;
    void showPage(int page);
    void showDifficulty(int difficulty);
    void drawRanking();
    void drawOwnLine(const std::vector<TowerRankInfo>& entries);
    void drawAwards();
    void fillAward(Node& row, int index);
    bool isClaimed(int index) const;

    PageButton pages_;
    PageButton difficulties_;
    int starIndex_ = 1;
    /// By difficulty.
    std::map<int, std::vector<TowerRankInfo>> rankData_;
    /// The awards that are not claimed.
    std::vector<int32_t> starAwardData_;
    std::vector<StarAward> awards_;
    /// Indexes of `awards_`, the claimed last.
    std::vector<int> tableList_;
};

namespace _viewname {
inline constexpr ViewName<TowerRankView> TOWER_AWARD{"TOWER_AWARD", "climbtower.TowerRankView"};
}

}  // namespace gb
