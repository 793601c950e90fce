#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// Two gifts, each unlocked by a recharge and claimed once; a gift's button leads to the recharge page
/// until then.
class UpdateGift : public BaseView {
public:
    UpdateGift() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const UpdateGiftReply& reply);

private:
    void init() override;
    void fillGift(int gift);
    void showGift(int gift, int32_t state);
    void showTime(int64_t seconds);

    /// The period's end, when the state is asked again.
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<UpdateGift> UPDATEGIFT{"UPDATEGIFT", "acitve.UpdateGift"};
}

}  // namespace gb
