#pragma once

#include <string>
#include <vector>

#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

struct Reward;

/// One field boss: its health, asked for again every five seconds, and the ways to fight it, to its
/// damage ranks and to its rules.
class DWorldBossView : public BaseView {
public:
    DWorldBossView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Shows the boss record of the world model.
    void setData();

private:
    void init() override;
    void tick();
    void attack();

    bool shown_ = false;
    int seconds_ = 0;
};

/// The field bosses of the map, each a tap away.
class DWorldBossTasks : public BaseView {
public:
    DWorldBossTasks()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

private:
    void init() override;
    void showRow(Node& line, const WorldBossEntry& entry);

    std::vector<WorldBossEntry> bosses_;
};

/// A field boss's rewards by damage rank, filled with the ranking.
class DWorldReward : public BaseView {
public:
    DWorldReward() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const BossRanksReply& reply);

private:
    void init() override;
    Node& addRow(std::string_view heading, const std::vector<Reward>& rewards, bool named);
};

namespace _viewname {
inline constexpr ViewName<DWorldBossView> DWORLD_BOSS{"DWORLD_BOSS", "big_world.DWorldBossView"};
inline constexpr ViewName<DWorldBossTasks> DWORLD_BOSS_TASK{"DWORLD_BOSS_TASK", "big_world.DWorldBossTasks"};
inline constexpr ViewName<DWorldReward> DWORLDREWARD{"DWORLDREWARD", "big_world.DWorldReward"};
}  // namespace _viewname

/// The boss's share of health in percent, with one decimal: 0 without a maximum.
double healthPercent(int64_t current, int64_t maximum);
/// A share of damage for the ranks: "37", at most "100", and "<1" below one percent.
std::string damageShare(int64_t hurt, int64_t maximum);

}  // namespace gb
