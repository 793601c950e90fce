#pragma once

#include "features/card/color_up_view.h"
#include "features/card/level_up_page.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

namespace growth_page {
enum Id : int { levelUp = 1, evolution = 2, compose = 3 };
}

/// Raises the cards of the lineup, on three pages. Open it with `openCardGrowth`.
class SpirteLvUpView : public BaseView {
public:
    SpirteLvUpView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// Its position, from 1, among the cards that the arrows step through.
    std::optional<int> getNowPetIndex(int bagIndex) const;
    void updateTargetPet(int position);
    /// As if its tab were tapped.
    void ChoosePage(int page) { tabs_.initClick(page); }

    void onLvUpSeverCallBack();
    /// After an evolution, a breakthrough or a composing.
    void onSeverCallBack();
    void setTifuNext(int index, const DevourCounts& counts);
    void cardReborn(int index);

private:
    void init() override;
    bool turnTo(int page);
    /// Reads the page's cards from the bag again, and stays on the card that is shown.
    void changeData();
    void step(int by);
    void update();

    PageButton tabs_;
    int pageindex_ = growth_page::levelUp;
    ItemList cards_;
    /// Null when the lineup has no card that can grow.
    ItemPtr card_;
    std::optional<LevelUpPage> levelUp_;
    std::optional<SpirteColorUpView> petTargetUp_;
};

namespace _viewname {
inline constexpr ViewName<SpirteLvUpView> PROMOTE_LV{"PROMOTE_LV", "promote.SpirteLvUpView"};
}

/// Opens a `growth_page` on that card. False, with nothing opened, unless it is a fielded card that can grow.
bool openCardGrowth(const ItemRecord& card, int page = growth_page::levelUp);

}  // namespace gb
