#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

struct ScienceCardRow;
struct ScienceStarRow;

/// The cards of one star of the science core, and the slots of the selected one.
class DevourView : public BaseView {
public:
    DevourView() : BaseView({.showtype = view_show_type::UI}) {}

    /// `openlv` is the highest open star.
    void setData(const ScienceStarRow& star, int openlv);
    /// That card's step has changed.
    void updateCurrshow(int cardId);

private:
    void init() override;
    void setCurrShow(const ScienceCardRow& card);
    void showSlot(Node& view, const ScienceCardRow& card, int slot);
    void setIteminfo(Node& entry, const ScienceCardRow& card);
    void checkCradList();

    std::vector<const ScienceCardRow*> cardList_;
    const ScienceCardRow* selected_ = nullptr;
    bool open_ = false;
};

/// Chooses the copy to feed. It has the bars, which the core does without.
class DevourViewChoos : public BaseView {
public:
    DevourViewChoos() : BaseView({.showtype = view_show_type::UI, .showHead = true, .showTopLayer = true}) {}

    void setData(ItemList cards);

private:
    void showCard(Node& row, const ItemPtr& card);
};

namespace _viewname {
inline constexpr ViewName<DevourView> DEVOUR{"DEVOUR", "science.DevourView"};
inline constexpr ViewName<DevourViewChoos> DEVOUR_CHOOSE{"DEVOUR_CHOOSE", "science.DevourViewChoos"};
}  // namespace _viewname

}  // namespace gb
