#pragma once

#include "frame/base_view.h"

namespace gb {

/// Redeems a gift code that the player types; the server checks it.
class GiftPackCodeView : public BaseView {
public:
    GiftPackCodeView() : BaseView({.showtype = view_show_type::UI}) {}

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<GiftPackCodeView> GIFTPACKCODE{"GIFTPACKCODE", "acitve.GiftPackCodeView"};
}

}  // namespace gb
