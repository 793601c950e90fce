#pragma once

#include "frame/base_view.h"
#include "message/draw.h"

namespace gb {

/// The summoning altar: draws for tickets or for diamonds.
class LuckyView : public BaseView {
public:
    LuckyView() : BaseView({.showtype = view_show_type::UI}) {}

    void updateUi() override;
    /// Plays the summoning, and then shows what came.
    void severCallBack(const std::vector<RewardInfo>& items);
    void onCloseSelfView() override;

private:
    void init() override;
    void askToDraw(DrawKind kind);
    void countDown();

    int64_t lastTap_ = 0;
};

namespace _viewname {
inline constexpr ViewName<LuckyView> LUCKYDRAW{"LUCKYDRAW", "luckydraw.LuckyView"};
}

}  // namespace gb
