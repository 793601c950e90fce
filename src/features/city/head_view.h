#pragma once

#include "frame/base_view.h"

namespace gb {

/// The bar across the top of the main scene: who the player is, and what they own.
class HeadView : public BaseView {
public:
    HeadView() : BaseView({.showtype = view_show_type::TOP, .chatButton = ChatButton::leaves}) {}

    void updateUi() override;

private:
    void init() override;
    void slideIn();
    void changeTimes();
};

namespace _viewname {
inline constexpr ViewName<HeadView> HEAD{"HEAD", "main.HeadView"};
}

}  // namespace gb
