#pragma once

#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// Two gifts, each unlocked by a recharge and claimed once; a gift's button leads to the recharge page
/// until then.
class UpdateGift : public BaseView {
public:
    UpdateGift() : BaseView({.layer = view_show_type::UI}) {}

    void setData(const UpdateGiftReply& reply);

private:
    void init() override;
    void fillGift(int gift);
    void showGift(int gift, int32_t state);
    void tick();

    int64_t remaining_ = 0;
    bool ticked_ = false;
    Timer tick_;
};

namespace _viewname {
inline constexpr ViewName<UpdateGift> UPDATEGIFT{"UPDATEGIFT", "acitve.UpdateGift"};
}

}  // namespace gb
