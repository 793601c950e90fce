#pragma once

#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

/// Lists the portraits: the one in use, those owned, and the others with how they are won.
class SelectHeadIconView : public BaseView {
public:
    SelectHeadIconView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const IntMap& states);
    void changeHeadSucc() { closeSelfView(); }
};

/// The same for titles.
class TitleView : public BaseView {
public:
    TitleView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const IntMap& states);
    void changeTileSucc();
};

namespace _viewname {
inline constexpr ViewName<SelectHeadIconView> SELECT_HEAD{"SELECT_HEAD", "role.SelectHeadIconView"};
inline constexpr ViewName<TitleView> TITLE{"TITLE", "role.TitleView"};
}  // namespace _viewname

}  // namespace gb
