#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/base_view.h"
#include "message/guild.h"

namespace gb {

/// Writes the guild's notice.
class GuildSendView : public BaseView {
public:
    GuildSendView() : BaseView({.showtype = view_show_type::UI}) {}

    static constexpr size_t longestNotice = 50;

private:
    void init() override;
    void send();
};

/// The least battle power that applicants must have.
class GuildSetView : public BaseView {
public:
    GuildSetView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const GuildJoinSettingsReply& reply);

private:
    void init() override;
    void confirm();
};

/// The guild's news, newest first.
class GuildNoticesView : public BaseView {
public:
    GuildNoticesView()
        : BaseView({.showtype = view_show_type::UI,
                    .ShowAll = true,
                    .bottomType = BottomType::nothing,
                    .ShowBottom = true}) {}

    void setData();
    void onCloseSelfView() override;

private:
    /// Each entry's heading and body.
    std::vector<std::pair<std::string, std::string>> news_;
};

namespace _viewname {
inline constexpr ViewName<GuildSendView> GUILD_CHANGE{"GUILD_CHANGE", "guild.GuildSendView"};
inline constexpr ViewName<GuildSetView> GUILD_JOB{"GUILD_JOB", "guild.GuildSetView"};
inline constexpr ViewName<GuildNoticesView> GUILD_DT{"GUILD_DT", "guild.GuildNoticesView"};
}  // namespace _viewname

/// What the join settings' field holds, as a threshold: the nearest whole number, 0 for no number, and
/// never beyond what the message can carry.
int32_t thresholdOf(std::string_view typed);

}  // namespace gb
