#pragma once

#include "frame/base_view.h"

namespace gb {

/// The leader's training: one tree at a time, of the three restraint types.
class RoleXLMain : public BaseView {
public:
    RoleXLMain() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Selects the tree that the cache holds.
    void setData();
    /// Lights the nodes that are open.
    void refresh();
    /// Greys and locks every node.
    void clear();
    void updateMoney();
    /// What the close button does besides closing, for the screen that opened this one.
    void setLeaving(Callback<> leaving) { leaving_ = std::move(leaving); }
    void onCloseSelfView() override;

private:
    void init() override;
    Node& frame(int slot) const;
    void drawSlot(int slot);
    void joinNodes();
    void showLine(int line, bool lit) const;
    void resetTapped();

    /// 0 until the first tree has come.
    int type_ = 0;
    Callback<> leaving_;
};

namespace _viewname {
inline constexpr ViewName<RoleXLMain> ROLX_XL_MAIM{"ROLX_XL_MAIM", "formation.RoleXLMain"};
}

}  // namespace gb
