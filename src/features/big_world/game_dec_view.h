#pragma once

#include "frame/base_view.h"

namespace gb {

/// The rules of the big world map: two illustrated sections of paragraphs.
class DWorldGameDec : public BaseView {
public:
    DWorldGameDec()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<DWorldGameDec> DWORLD_DEC{"DWORLD_DEC", "big_world.DWorldGameDec"};
}

}  // namespace gb
