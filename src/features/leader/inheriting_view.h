#pragma once

#include "frame/base_view.h"
#include "message/leader.h"

namespace gb {

struct XqjUpRow;

/// Raises the attribute lines of a device, which strengthen the whole lineup.
class InheritingView : public BaseView {
public:
    InheritingView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const InheritingReply& reply);
    void updateMsg(const InheritingStepReply& reply);

private:
    void init() override;
    void addRow(int attribute);
    void fillRows();
    void fillRow(Node& row, int attribute, int level) const;
    static void showPrice(Node& row, const XqjUpRow* current);

    int type_ = 0;
    /// By attribute.
    IntMap levels_;
};

namespace _viewname {
inline constexpr ViewName<InheritingView> INHERITING{"INHERITING", "formation.InheritingView"};
}

}  // namespace gb
