#pragma once

#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

struct GuildChapterRow;

/// A chapter's place in the rewards list.
struct ChapterRewardEntry {
    int cId = 0;
    /// `chapter_reward`: 0 not cleared, 1 claimable, 2 claimed.
    int status = 0;
    const GuildChapterRow* data = nullptr;
};

/// The rewards of the guild dungeon's chapters: each cleared one is claimed once by every member.
class GuildRewardView : public BaseView {
public:
    GuildRewardView()
        : BaseView({.showtype = view_show_type::OTHER, .ShowAll = true, .bottomType = BottomType::guildBar}) {
    }

    /// Rebuilds the list from the stored states.
    void setData();
    /// After a claim, keeps the row at `index` in sight on the bottom edge.
    void setDataByidx(int index);

private:
    void init() override;
    void fillRow(Node& row, size_t index);

    /// The chapter of the guild's stage when the screen opened.
    int current_ = 0;
    std::vector<ChapterRewardEntry> entries_;
};

namespace _viewname {
inline constexpr ViewName<GuildRewardView> GUILD_FB_REWARD{"GUILD_FB_REWARD", "guild.GuildRewardView"};
}

namespace guild_rewards {

/// One entry a chapter of the table but the end marker: claimable first, then not cleared, then claimed.
std::vector<ChapterRewardEntry> entries(const IntMap& states, int currentChapterId);

}  // namespace guild_rewards

}  // namespace gb
