#pragma once

#include <span>

#include "frame/base_view.h"
#include "message/sign_in.h"

namespace gb {

struct Reward;

/// Today's sign-in reward, and those of the next six days.
class SignInView : public BaseView {
public:
    SignInView() : BaseView({.showtype = view_show_type::UI}) {}

    void dataChanged(const SignInStateReply& state);
    void getAwardSucc(const SignInReply& reply);
    void onCloseSelfView() override;

private:
    void init() override;
    void fillDay(Node& row, int offset);
    /// The rewards of the day at `offset` from today; none for a day that the calendar lacks.
    std::span<const Reward> awardsOf(int offset) const;
    void setAwardState(SignInState state);

    SignInStateReply state_;
    Timer midnightWatch_;
};

namespace _viewname {
inline constexpr ViewName<SignInView> SINGNIN{"SINGNIN", "signin.SignInView"};
}

}  // namespace gb
