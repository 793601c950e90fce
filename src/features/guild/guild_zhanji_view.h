#pragma once

#include "frame/base_view.h"

namespace gb {

/// The guild dungeon's battle log: the members ranked by the damage they have done, the player's own line
/// above.
class GuildZhanjiView : public BaseView {
public:
    GuildZhanjiView()
        : BaseView({.showtype = view_show_type::OTHER, .ShowAll = true, .bottomType = BottomType::guildBar}) {
    }

    /// Fills the summary and the list from the stored rows.
    void setData();

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<GuildZhanjiView> GUILD_ZHANJI{"GUILD_ZHANJI", "guild.GuildZhanjiView"};
}

}  // namespace gb
