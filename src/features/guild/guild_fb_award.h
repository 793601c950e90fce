#pragma once

#include "frame/base_view.h"

namespace gb {

struct WeightedReward;

/// What a stage's box holds, with the button that claims it once the stage is beaten.
class GuildFBAward : public BaseView {
public:
    GuildFBAward() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const std::vector<WeightedReward>& awards, int stageId, bool claimable);

private:
    void init() override;

    int stageId_ = 0;
};

namespace _viewname {
inline constexpr ViewName<GuildFBAward> GUILD_FB_AWARD{"GUILD_FB_AWARD", "guild.GuildFBAward"};
}

}  // namespace gb
