#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

class RichRankEntryView;

/// The login reward: a gift for diamonds, once the player has logged in on enough days of the activity.
class LoginAwardView : public BaseView {
public:
    void setData(const LoginGiftReply& reply);

private:
    void init() override;
    void build();
    void buy();
    void tick();

    std::optional<LoginGiftReply> reply_;
    int64_t price_ = 0;
    /// The reply's time, counted down.
    int64_t remaining_ = 0;
    Weak<RichRankEntryView> hub_;
};

namespace _viewname {
inline constexpr ViewName<LoginAwardView> ACTIVE_LOGIN{"ACTIVE_LOGIN", "acitve.LoginAwardView"};
}

}  // namespace gb
