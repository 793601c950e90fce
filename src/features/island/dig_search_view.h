#pragma once

#include "frame/base_view.h"

namespace gb {

/// Finds a rob target by the name typed.
class Dig_SearchView : public BaseView {
public:
    void setData();

private:
    void init() override;
    void search();
};

namespace _viewname {
inline constexpr ViewName<Dig_SearchView> DIG_SEARCH{"DIG_SEARCH", "dig.Dig_SearchView"};
}

}  // namespace gb
