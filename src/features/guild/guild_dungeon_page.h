#pragma once

#include "frame/base_view.h"

namespace gb {

struct GuildDungeonRecord;
class ProgressBar;
class TableView;

/// What the dungeon's chapter map and stage screen share: the hit points of the current stage, the fights
/// left with their add button, the countdown to the daily reset, and the buttons to the rules, the chapter
/// rewards, the rankings and the battle log.
class GuildDungeonPage : public BaseView {
public:
    /// The fights left, after a purchase.
    void updateFBCount();
    /// The dot on the rewards button.
    void setRedPoint();
    void onCloseSelfView() override;

protected:
    GuildDungeonPage()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .bottomType = BottomType::guildBar}) {}

    /// Binds the shared controls; a page's `init` calls it first.
    void initShared();
    /// The top bar and its label: `currHp` straight as the bar's share, over `maxHp` for the label.
    void showHp(ProgressBar& bar, Label& text) const;
    /// The stage screen counts the reduced mode in as review; the map only the review switch.
    virtual bool isReview() const = 0;
    /// The add button: buys a fight while purchases are left, else says why.
    void offerFights() const;

private:
    void countDown();
};

namespace guild_dungeon {

/// The dungeon record, or null before the first 117301.
GuildDungeonRecord* record();
/// The number of the chapter that the guild fights in now.
int currentChapter(const GuildDungeonRecord& record);
/// `maxHp` counts as 100 when the server sends none.
int fullHp(const GuildDungeonRecord& record);
/// "37%": the remaining share of the current stage, floored.
std::string hpText(const GuildDungeonRecord& record);
/// Stands a layout's piece at a place of a drawing area, which no flow arranges.
Node& holdAt(Node& area, Owned<> piece, Vec2 place);
/// After a list has been redrawn, keeps the row at `index` in sight on the bottom edge, unless it lies within
/// the first screenful, which stays at the top.
void showRowOnBottomEdge(TableView& list, size_t index);
/// Seconds to the next midnight of the server's clock in the device's zone.
int64_t secondsToReset(int64_t serverTime);
/// Opens the buy dialog for one fight, or tells the player why none can be bought.
void buyFight(bool reviewMode, std::string_view noneLeftText);

}  // namespace guild_dungeon

}  // namespace gb
