#pragma once

#include "frame/base_view.h"

namespace gb {

struct ScienceCardRow;
struct ScienceStarRow;

/// The science core: its four stars, and how far the selected one has come.
class ScienceCoreView : public BaseView {
public:
    ScienceCoreView() : BaseView({.showtype = view_show_type::UI, .ShowBottom = true}) {}

    /// Shows the cache's record, and selects the highest open star.
    void setData();

private:
    void init() override;
    void onChangeItem(const ScienceStarRow& star);
    void setArmature(int star);

    int openlv_ = 1;
    const ScienceStarRow* selected_ = nullptr;
    Vec2 coreHome_;
};

/// What the box of a star or of a card holds, and the way to claim it.
class DevourRewardView : public BaseView {
public:
    DevourRewardView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const ScienceStarRow& star);
    void setData1(const ScienceCardRow& card);

private:
    void init() override;
    /// Entry i of n stands at i / (n + 1) of the row's width.
    void spreadRewards();

    Flow rewardsFlow_;
};

namespace _viewname {
inline constexpr ViewName<ScienceCoreView> SCIENCECORE{"SCIENCECORE", "science.ScienceCoreView"};
inline constexpr ViewName<DevourRewardView> DEVOURREWARD{"DEVOURREWARD", "science.DevourRewardView"};
}  // namespace _viewname

/// Draws a <ScienceBox> of that star.
void showScienceBox(Node& box, int star, bool claimable, bool claimed);
/// The name of the card as its slot, counted from 1, takes it.
std::string nameInSlot(const ScienceCardRow& card, int slot);

}  // namespace gb
