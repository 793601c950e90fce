#pragma once

#include "frame/base_view.h"

namespace gb {

/// A new role chooses its first creature from three on a carousel.
class CreatePetView : public BaseView {
public:
    CreatePetView() : BaseView({.showtype = view_show_type::UI}) {}

private:
    static constexpr int starterCount = 3;
    static constexpr int middle = 1;

    void init() override;
    void initpet();
    /// Selects the starter `steps` places to the right.
    void rotate(int steps);
    void RoleChangeAction(double seconds);
    void initCurrPet();

    /// Which starter stands in the middle.
    int selected_ = middle;
    std::array<Node*, starterCount> pets_{};
};

namespace _viewname {
inline constexpr ViewName<CreatePetView> CREATE_ROLE_PET{"CREATE_ROLE_PET", "login.CreatePetView"};
}

}  // namespace gb
