#pragma once

#include "frame/base_view.h"
#include "message/guild.h"

namespace gb {

/// The guild hall: the guild's figures and notice, and the four buildings that lead to prayer, the
/// tech cups, the dungeon and the shop.
class GuildView : public BaseView {
public:
    GuildView()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .bottomType = BottomType::guildBar}) {}

    enum Building { prayer = 11, tech = 12, dungeon = 13, shop = 14 };

    void setData(const GuildBaseInfo& info);
    void updateName(const GuildRenameReply& reply);
    void onCloseSelfView() override;

private:
    void init() override;
    void enter(Building building);
    void rename();

    GuildBaseInfo shown_;
};

/// Back to the guild hall, with the guild's cached record.
void G_MainGuild();

/// Under the hall and the guild's full pages: rankings, members, news, the way back and the
/// management menu.
class GuildBar : public BaseView {
public:
    GuildBar() : BaseView({.showtype = view_show_type::OTHER, .chatButton = ChatButton::leaves}) {}

    enum Entry {
        rankings = 1,
        worldRanking,
        management,
        members,
        news,
        back,
        quit = 21,
        applications,
        notice,
        joinSettings
    };

    void setData();
    void setRedPoint();

private:
    void init() override;
    void tapped(int entry);
    void showMenu(bool shown);
    void askToQuit();
};

namespace _viewname {
inline constexpr ViewName<GuildView> GUILD_VIEW{"GUILD_VIEW", "guild.GuildView"};
inline constexpr ViewName<GuildBar> GUILD_BAR{"GUILD_BAR", "guild.GuildBar"};
}  // namespace _viewname

}  // namespace gb
