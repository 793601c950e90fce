#pragma once

#include "frame/base_view.h"
#include "message/boss.h"

namespace gb {

/// Inspiring: diamonds for a bonus to everybody's damage, and a gift.
class BossGuWuView : public BaseView {
public:
    BossGuWuView() : BaseView({.showtype = view_show_type::TOP}) {}

    void init() override;
    void addOffer(Inspiration type, std::string_view kind);
};

/// The gift for inspiring.
class BossGuReward : public BaseView {
public:
    BossGuReward() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const std::vector<RewardInfo>& items);

private:
    void init() override;
};

/// The damage ranking and what each place earns.
class BossRewardView : public BaseView {
public:
    BossRewardView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(const BossRankReply& reply);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<BossGuWuView> BOSS_GUWU{"BOSS_GUWU", "boss.BossGuWuView"};
inline constexpr ViewName<BossGuReward> BOSS_GUWU_REWARD{"BOSS_GUWU_REWARD", "boss.BossGuReward"};
inline constexpr ViewName<BossRewardView> BOSS_RANK{"BOSS_RANK", "boss.BossRewardView"};
}  // namespace _viewname

}  // namespace gb
