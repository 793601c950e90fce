#pragma once

#include "features/battle/result_view.h"

namespace gb {

/// The defeat screen, with shortcuts to what makes a lineup stronger.
class FightOverView : public ResultView {
public:
    FightOverView() : ResultView(false) {}

    void setData(const BattleReply& reply);

private:
    void init() override;

    void fill(const StageFightReply& reply);
    void fill(const ArenaFightReply& reply);
    void fill(const TowerFightReply& reply);
    void fill(const CrossFightReply& reply);
    /// A lost guild battle still wore the boss down, and paid its contribution.
    void fill(const GuildFightReply& reply);
    /// The other modes give nothing for a defeat.
    void fill(const auto&) {}

    void _playDh();
    void onAgainBtnClick();
};

namespace _viewname {
inline constexpr ViewName<FightOverView> FIGHT_OVER{"FIGHT_OVER", "fight.FightOverView"};
}

}  // namespace gb
