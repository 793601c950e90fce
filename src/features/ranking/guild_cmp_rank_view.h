#pragma once

#include <vector>

#include "conf/activity/ranking.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// The guild competition: the ranked guilds from the first down, each with what its rank pays, and the
/// time left of the activity.
class GuildCmpRankView : public BaseView {
public:
    GuildCmpRankView() : BaseView({.showtype = view_show_type::UI}) {}

    void setGiftInfo(const GuildCompetitionReply& reply);

private:
    struct RankRow {
        const GuildCmpRow* gifts;
        GuildCompetitionRow guild;
    };

    void init() override;
    void createitem(Node& cell, size_t index);

    std::vector<RankRow> rows_;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<GuildCmpRankView> CMPRANK{"CMPRANK", "acitve.GuildCmpRankView"};
}

/// "第1章 25%": how far a guild has come in its dungeon, from the stage that it reached.
std::string dungeonProgress(int fbJindu);

}  // namespace gb
