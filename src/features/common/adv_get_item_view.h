#pragma once

#include <span>

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Shows up to three items that the player has received.
class AdvgetItemview : public BaseView {
public:
    void setData(std::span<const ItemRecord> items);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<AdvgetItemview> ADVGETITEM{"ADVGETITEM", "tips.AdvgetItemview"};
}

}  // namespace gb
