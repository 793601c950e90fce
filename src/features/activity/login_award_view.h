#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The login reward: a gift for diamonds, once the player has logged in on enough days of the activity.
class LoginAwardView : public BaseView {
public:
    LoginAwardView() : BaseView({.showtype = view_show_type::UI}) {}
    void setData(const LoginGiftReply& reply);

private:
    void init() override;
    void build();
    void buy();

    int64_t price_ = 0;
    /// The reply's time, in the hub's title bar.
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<LoginAwardView> ACTIVE_LOGIN{"ACTIVE_LOGIN", "acitve.LoginAwardView"};
}

}  // namespace gb
