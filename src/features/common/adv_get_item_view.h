#pragma once

#include <span>

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Shows up to three items that the player has received.
class AdvgetItemview : public BaseView {
public:
    AdvgetItemview() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(std::span<const ItemRecord> items);
    /// Adds a line of text above them.
    void setTextbytable(std::vector<TextRun> runs);
};

namespace _viewname {
inline constexpr ViewName<AdvgetItemview> ADVGETITEM{"ADVGETITEM", "tips.AdvgetItemview"};
}

}  // namespace gb
