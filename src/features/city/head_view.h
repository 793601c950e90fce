#pragma once

#include "features/common/head_bar.h"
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

}  // namespace gb
