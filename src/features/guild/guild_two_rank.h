#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/guild.h"

namespace gb {

/// The guild rankings: this server's guilds, page by page as the player scrolls, and the dungeon's with the
/// diamonds that each place earns.
class GuildTwoRank : public BaseView {
public:
    GuildTwoRank() : BaseView({.showtype = view_show_type::OTHER}) {}

    enum Tab { serverTab = 1, dungeonTab = 2 };

    /// Selects a tab as if it were tapped.
    void pageviewChange(int tab);
    /// The server tab, from the guild state.
    void setData1();
    /// The dungeon tab, from its reply.
    void setData2(const GuildDungeonRankingReply& reply);

private:
    void init() override;
    void selectTab(int tab);
    void clearLists(int tab);
    void fillServerRow(Node& row, size_t index);
    void fillDungeonRow(Node& row, size_t index);
    void keepPagingRowInSight();

    PageButton tabs_;
    std::vector<GuildDungeonRankRow> dungeon_;
    /// The last row that asked for the next page, or none.
    std::optional<size_t> pagingRow_;
};

namespace _viewname {
inline constexpr ViewName<GuildTwoRank> GUILD_TWO_RABK{"GUILD_TWO_RABK", "guild.GuildTwoRank"};
}

namespace guild_ranking {

/// The reward of a dungeon rank for the footer: its diamonds up to rank 10, "0" for a rank without a row, and
/// nothing below the tenth place.
std::string ownReward(int selfRank);

}  // namespace guild_ranking

}  // namespace gb
