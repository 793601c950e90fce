#pragma once

#include "frame/base_view.h"

namespace gb {

struct DungeonRow;
struct OpenDungeon;

/// The daily treasure dungeons, one to a page.
class DayFubenView : public BaseView {
public:
    DayFubenView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Builds the page from the cache, and turns to the first dungeon that is open.
    void setData();
    /// Turns to that page, counted from 1, after a moment.
    void warCallBack(int page);
    /// Shows the tries of the selected dungeon.
    void updateUi() override;
    void onCloseSelfView() override;

private:
    void init() override;
    void addDungeon(size_t page);
    void select(size_t page);
    void challenge();
    void tick();

    std::vector<const DungeonRow*> rows_;
    std::optional<size_t> selected_;
    Timer turn_;
    int64_t serverTime_ = 0;
    bool askedForNewDay_ = false;
};

/// The five levels of a dungeon, with their rewards.
class DayFubenChooseView : public BaseView {
public:
    DayFubenChooseView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const OpenDungeon& open, const DungeonRow& row);
};

namespace _viewname {
inline constexpr ViewName<DayFubenView> FUBEN_DAY{"FUBEN_DAY", "dungeon.DayFubenView"};
inline constexpr ViewName<DayFubenChooseView> FUBEN_DAY_REWARD{"FUBEN_DAY_REWARD",
                                                               "dungeon.DayFubenChooseView"};
}  // namespace _viewname

}  // namespace gb
