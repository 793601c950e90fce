#pragma once

#include "frame/base_view.h"

namespace gb {

/// Spends courage on bonuses that last for the climb.
class InspireView : public BaseView {
public:
    InspireView() : BaseView({.showtype = view_show_type::UI}) {}

    void updateYQ();

private:
    void init() override;
};

/// Names the difficulty of a new climb.
class TowerAlert : public BaseView {
public:
    TowerAlert() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(std::string_view hardStr) { label("Text_difficulty").setText(hardStr); }

private:
    void init() override;
};

/// Congratulates on the top floor, and offers a reset.
class TowerPassView : public BaseView {
public:
    TowerPassView() : BaseView({.showtype = view_show_type::UI}) {}

    void init() override;
};

/// Names the price of the next reset, and asks for it.
class TowerRest2View : public BaseView {
public:
    TowerRest2View() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(int money);

private:
    void init() override;
    void confirm();

    int price_ = 0;
};

/// Says that a higher VIP level has more resets.
class TowerRestView : public BaseView {
public:
    TowerRestView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void init() override;
};

/// Opens the reset dialog, or the VIP prompt when no reset is left today.
void offerTowerReset();

namespace _viewname {
inline constexpr ViewName<InspireView> TOWER_YQ{"TOWER_YQ", "climbtower.InspireView"};
inline constexpr ViewName<TowerAlert> TOWER_HARD_ALERT{"TOWER_HARD_ALERT", "climbtower.TowerAlert"};
inline constexpr ViewName<TowerPassView> TOWER_PASS_VIEW{"TOWER_PASS_VIEW", "climbtower.TowerPassView"};
inline constexpr ViewName<TowerRest2View> TOWER_REST_TIMES{"TOWER_REST_TIMES", "climbtower.TowerRest2View"};
inline constexpr ViewName<TowerRestView> TOWER_REST_VIP{"TOWER_REST_VIP", "climbtower.TowerRestView"};
}  // namespace _viewname

}  // namespace gb
