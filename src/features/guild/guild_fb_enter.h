#pragma once

#include <set>

#include "features/guild/guild_dungeon_page.h"

namespace gb {

/// The guild dungeon's chapter map: a tall gorge that four chapter gates climb, reused as it scrolls.
class GuildFBEnter : public GuildDungeonPage {
public:
    /// Redraws the map from the dungeon record.
    void setData();

private:
    void init() override;
    bool isReview() const override;
    /// Puts the gates and the two backdrops where the scrolled part of the map needs them; a gate is drawn
    /// again when it shows another chapter, or every gate with `redraw`.
    void placeGates(bool redraw);
    void showGate(Node& gate, int chapter);
    void enter(int chapter);

    std::array<Node*, 4> gates_{};
    /// The chapter that each of the four gates shows now; below 1 for a hidden gate.
    std::array<int, 4> shown_{};
    /// Passed chapters without a box to claim; they stay in it while the map is open.
    std::set<int> finished_;
    int current_ = 1;
    bool laidOut_ = false;
};

namespace _viewname {
inline constexpr ViewName<GuildFBEnter> GUILD_FB_ENTER{"GUILD_FB_ENTER", "guild.GuildFBEnter"};
}

namespace guild_map {

/// The height at which chapter `number`'s gate stands on the map, from its bottom.
constexpr float gateHeight(int number) {
    return 305.f + 360.f * float(number - 1);
}
/// The first of the four consecutive chapters whose gates cover a view whose lower edge is at `bottom`.
int firstChapterInView(float bottom);
/// The map is tall enough for every chapter up to the current one, and never shorter than the screen, so
/// that the next chapter's gate stands whole below the map's top edge.
float mapHeight(int current, float screenHeight);
/// Where the map opens: its view's top edge at the height the chapters ask for, so that the current
/// chapter's gate stands one chapter below it even where the screen has made the map higher.
float openingOffset(int current, float mapHeight, float viewHeight);

}  // namespace guild_map

}  // namespace gb
