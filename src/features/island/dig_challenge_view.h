#pragma once

#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

/// The guardian of the next island to unlock, its power and rewards, and the battle against it.
class DigChallengeView : public BaseView {
public:
    DigChallengeView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const IslandRecord& island);

private:
    void init() override;
    void challenge() const;

    int stage_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DigChallengeView> DIG_CHALLENGE{"DIG_CHALLENGE", "dig.DigChallengeView"};
}

}  // namespace gb
