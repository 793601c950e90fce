#pragma once

#include "frame/base_view.h"

namespace gb {

/// A new account chooses its figure and its name.
class CreateRoleView : public BaseView {
public:
    CreateRoleView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Goes on with a name that has been accepted.
    void setNext();
    /// The scripted first battle is over: opens the choice of a starter.
    void FightOver();

private:
    enum Sex { male = 1, female = 2 };

    void init() override;
    void choose(Sex sex);
    void tochangemodel() { choose(roleSex_ == male ? female : male); }
    void RoleChangeAction();
    void drawName();
    void onbtnNext();
    void createAccount();
    std::string typed(std::string_view box) const { return child<EditBox>(box).text(); }

    Sex roleSex_ = male;
    /// Where each figure waits while the other is on the stage.
    std::array<Vec2, 2> homes_;
};

namespace _viewname {
inline constexpr ViewName<CreateRoleView> CREATE_ROLE{"CREATE_ROLE", "login.CreateRoleView"};
}

}  // namespace gb
