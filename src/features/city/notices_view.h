#pragma once

#include "frame/base_view.h"

namespace gb {

/// The notice board. It greets the player after a login, and closes into the guide and the day's pop-ups.
class NoticesView : public BaseView {
public:
    NoticesView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData();
    void onCloseSelfView() override;

private:
    void init() override;
};

/// The pop-up that follows the board, at most six times a day.
class Just_LiuPoView : public BaseView {
public:
    Just_LiuPoView() : BaseView({.showtype = view_show_type::TOP}) {}

    void init() override;
};

namespace _viewname {
inline constexpr ViewName<NoticesView> SYS_GONGGAO{"SYS_GONGGAO", "main.NoticesView"};
inline constexpr ViewName<Just_LiuPoView> JUST_6{"JUST_6", "main.Just_LiuPoView"};
}  // namespace _viewname

}  // namespace gb
