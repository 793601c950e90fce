#pragma once

#include "frame/base_view.h"

namespace gb {

/// The developers' buttons, and the frame rate.
class DebugView : public BaseView {
public:
    DebugView() : BaseView({.showtype = view_show_type::TOP, .chatButton = ChatButton::leaves}) {}

    void init() override;
    void countFrame(float seconds);

    int frames_ = 0;
    float elapsed_ = 0;
};

/// Sends a typed command to the server.
class DebugTestView : public BaseView {
public:
    DebugTestView() : BaseView({.showtype = view_show_type::TOP}) {}

    void init() override;
};

namespace _viewname {
inline constexpr ViewName<DebugView> DEBUG{"DEBUG", "debug.DebugView"};
inline constexpr ViewName<DebugTestView> DEBUG_TEST{"DEBUG_TEST", "debug.DebugTestView"};
}  // namespace _viewname

}  // namespace gb
