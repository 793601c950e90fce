#pragma once

#include "features/battle/result_view.h"

namespace gb {

/// The victory screen: the stars, what the battle brought, and the arena's pick of one card in three.
class FightWinView : public ResultView {
public:
    FightWinView() : ResultView(true) {}

    void setData(const BattleReply& reply);

private:
    void init() override;

    void fill(const StageFightReply& reply);
    void fill(const ArenaFightReply& reply);
    void fill(const TowerFightReply& reply);
    void fill(const GuildFightReply& reply);
    void fill(const IslandGuardFightReply& reply);
    void fill(const IslandRaidReply& reply);
    void fill(const CampVideoReply& reply);
    void fill(const DungeonFightReply& reply);
    void fill(const CrossFightReply& reply);
    void fill(const BossFightReply& reply);
    /// A video brings nothing.
    void fill(const auto&) { child("Rewards").setVisible(false); }

    void showItems(std::span<const RewardInfo> items);
    void showRanks(const ArenaFightReply& reply);
    Node& card(int number) const;
    void _steps(int picked);
    void _setCardItems(int picked);
    void _rollCard(int number);
    void _playDh();

    std::vector<ArenaCard> jjcCards_;
    Timer autoClickAction_;
};

namespace _viewname {
inline constexpr ViewName<FightWinView> FIGHT_WIN{"FIGHT_WIN", "fight.FightWinView"};
}

}  // namespace gb
