#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// The egg: recharge steps pay hammers, and a strike of one or ten hammers breaks the egg for prizes,
/// some of them critical. The hub's title bar shows the time left and the recharges counted.
class HitEggView : public BaseView {
public:
    HitEggView() : BaseView({.showtype = view_show_type::UI, .bottomType = BottomType::nothing}) {}

    void setData(const HitEggInfoReply& reply);
    void hitEggSucc(const HitEggReply& reply);

private:
    void init() override;
    void hitEggCallback(int blows);
    void playNormalEff();
    void HitEff();
    void play(int clip, float dx, float dy, int depth, const char* name);
    void remove(const char* name);
    void enableStrikes(bool enabled);

    int zdCount_ = 0;
    int blows_ = 1;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<HitEggView> HITEGG{"HITEGG", "acitve.HitEggView"};
}

/// A recharge total in diamonds as the money units that the steps count: 305 reads 30.5.
std::string moneyUnits(int64_t diamonds);

}  // namespace gb
