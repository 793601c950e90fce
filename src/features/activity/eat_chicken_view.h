#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/meal.h"
#include "net/base_proxy.h"

namespace gb {

/// The meal-time stamina's state and collection. Neither waits: the button stays as it is until the reply.
class EatChickenProxy : public BaseProxy {
public:
    EatChickenProxy();

    void reqInfo() { send(MealStateRequest{}); }
    void reqAward() { send(MealCollectRequest{}); }

private:
    void onState(const MealStateReply& reply);
    void onCollected(const MealCollectReply& reply);
};

/// A portion of stamina in each meal window. The server says when; the screen asks again when told.
class EatChickenView : public BaseView {
public:
    EatChickenView() : BaseView({.showtype = view_show_type::UI}) {}

    void setTimeData(const MealStateReply& reply);
    void setAwardData(const MealCollectReply& reply);

private:
    void init() override;
    void setButton(bool collectable);
    void playIdle();
    void playServed();

    int waited_ = 0;
    int lastTime_ = 0;
    Timer question_;
    Timer served_;
};

namespace _viewname {
inline constexpr ViewName<EatChickenView> EATCHICKEN{"EATCHICKEN", "acitve.EatChickenView"};
}

}  // namespace gb
