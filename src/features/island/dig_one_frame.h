#pragma once

#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

/// The frame around one island: it opens the island's own screen by its state, and a swipe pages to the
/// neighbouring islands as the map would.
class DigOneFrame : public BaseView {
public:
    DigOneFrame() : BaseView({.showtype = view_show_type::TIPS}) {}

    /// `roleId` is the owner's, when it is known.
    void setData(const IslandRecord& island, bool own, Id64 roleId = {});
    /// Closes the island's screen too.
    void onCloseSelfView() override;

    int daoId() const { return island_.daoId; }

private:
    void init() override;
    void openSubView();
    void closeSubView();
    void showArrows();
    void page(int step);

    IslandRecord island_;
    bool own_ = true;
    Id64 roleId_;
    std::string subView_;
    int highest_ = 1;
};

namespace _viewname {
inline constexpr ViewName<DigOneFrame> DIG_INNER_MAIN{"DIG_INNER_MAIN", "dig.DigOneFrame"};
}

}  // namespace gb
