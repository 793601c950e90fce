#pragma once

#include "frame/base_view.h"
#include "message/guild.h"

namespace gb {

/// The guilds a player without one may join, page by page, and the way to found one.
class GuildSearchView : public BaseView {
public:
    GuildSearchView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// Shows the rows of the cached search.
    void setData();
    /// Redraws that row, counted from 0, when it is in view.
    void updateDataByidx(int row);
    void onCloseSelfView() override;

private:
    void init() override;
    void fillRow(Node& row, size_t index);
    void apply(const GuildSearchEntry& guild, int row);
    std::string typedName() const;
    void nameEdited();

    /// The last row built, which asked for the next page.
    std::optional<size_t> lastRow_;
    /// What the last search asked for; empty for all guilds.
    std::string searchedName_;
};

/// Names a new guild, with one of the three icons, for diamonds.
class GuildCreateView : public BaseView {
public:
    GuildCreateView() : BaseView({.showtype = view_show_type::TOP}) {}

    static constexpr int icons = 3;

private:
    void init() override;
    void select(int icon);
    void create();

    int icon_ = 1;
};

namespace _viewname {
inline constexpr ViewName<GuildSearchView> GUILD_LIST{"GUILD_LIST", "guild.GuildSearchView"};
inline constexpr ViewName<GuildCreateView> GUILD_CREATE{"GUILD_CREATE", "guild.GuildCreateView"};
}  // namespace _viewname

/// The picture of a guild icon, 1 to 3.
std::string guildIcon(int icon);
/// What a guild costs to found, in diamonds.
inline constexpr int guildFoundingPrice = 100;

}  // namespace gb
