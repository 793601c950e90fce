#pragma once

#include "frame/base_view.h"
#include "frame/view_name.h"
#include "message/recharge_rewards.h"

namespace gb {

/// The recharge rebate: the diamonds recharged, one and a half times as many to come back, the VIP
/// progress, and the gifts, each part claimed once.
class ComeBackView : public BaseView {
public:
    ComeBackView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const ComeBackInfoReply& reply);
    void getAwardSucc(const ComeBackClaimReply& reply);

private:
    void init() override;
    void showVipProgress(const ComeBackInfoReply& reply);
    void showGifts(const IntMap& awards);
};

/// The same item twice becomes one entry with the amounts summed, where the first stood.
std::vector<RewardInfo> mergedById(const std::vector<RewardInfo>& items);

namespace _viewname {
inline constexpr ViewName<ComeBackView> COMEBACK{"COMEBACK", "acitve.ComeBackView"};
}

}  // namespace gb
