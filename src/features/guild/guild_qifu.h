#pragma once

#include <map>

#include "frame/base_view.h"
#include "message/guild.h"

namespace gb {

struct PrayerChestItem;

/// The guild's prayer: one offering a period in one of three kinds, the guild's progress opening four chests
/// along its bar, and each member claiming the opened chests once.
class GuildQifu : public BaseView {
public:
    GuildQifu()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .bottomType = BottomType::guildBar}) {}

    /// Fills the screen from the stored prayer record.
    void setData();
    /// The animation and the toast of a prayer just made.
    void severCallBack(const GuildPrayReply& reply);
    /// That chest has been claimed.
    void setRwardData(int threshold);
    /// Back to the hall.
    void onCloseSelfView() override;

private:
    void init() override;
    void showKinds();
    void showChests();
    void pray(int kind);
    void speak();

    /// The kind touched last.
    int chosen_ = 0;
};

/// A prayer chest: what it holds, and its claim button.
class GuildGetitem : public BaseView {
public:
    GuildGetitem() : BaseView({.showtype = view_show_type::TOP}) {}

    enum Status { unreached = 0, claimable = 1, claimed = 2 };
    struct Chest {
        std::vector<PrayerChestItem> reward;
        /// Its place along the bar, 1 to 4.
        int tag = 1;
        int jidu = 0;
        int status = unreached;
    };

    void setData(const Chest& chest);

private:
    void init() override;

    int threshold_ = 0;
};

namespace _viewname {
inline constexpr ViewName<GuildQifu> GUIILD_QIFU{"GUIILD_QIFU", "guild.GuildQifu"};
inline constexpr ViewName<GuildGetitem> GUIILD_REWARAD{"GUIILD_REWARAD", "guild.GuildGetitem"};
}  // namespace _viewname

namespace guild_prayer {

/// A chest's state: unreached above the progress, claimable while the server lists it, else claimed.
int chestStatus(int threshold, const GuildPrayerRecord& record);

}  // namespace guild_prayer

}  // namespace gb
