#pragma once

#include "features/guild/guild_dungeon_page.h"

namespace gb {

struct GuildStageBoxReply;
struct GuildFubenRow;

/// One chapter of the guild dungeon: its four stages and their boxes on a path that winds up the cave.
class GuildFB : public GuildDungeonPage {
public:
    /// Shows that chapter; past the last one, the chapter before it.
    void setData(int chapterId);
    /// The box of that stage has been claimed.
    void rGetAwardBox(const GuildStageBoxReply& reply);

private:
    void init() override;
    bool isReview() const override;
    void makeCells();
    void showStage(int stage, int stageId);
    void showBox(int stage, int stageId);
    void markCurrent(int stage, const GuildFubenRow* row);
    void speak();
    void scrollToCurrent(int stage);
    void slideBackground();
    void tapStage(int stage);
    /// The close button's way: the chapter map, drawn from the cached record.
    void backToMap();

    /// The stages before it are beaten; 5 when the whole chapter is.
    int progress_ = 1;
    int chapterId_ = 0;
    std::vector<std::string> lines_;
    size_t nextLine_ = 0;
};

namespace _viewname {
inline constexpr ViewName<GuildFB> GUILD_FB{"GUILD_FB", "guild.GuildFB"};
}

namespace guild_stages {

inline constexpr int passed = 5;
/// Which stage is current on a chapter: `passed` once the guild has gone beyond it.
int progressOf(int currentStageId, int chapterId);
/// How far down, in percent of its range, a view of that height opens for the cell at that height (0 for
/// none).
float scrollPercent(float currentCellHeight, float viewHeight);

}  // namespace guild_stages

}  // namespace gb
