#pragma once

#include "frame/view_name.h"

namespace gb {

class HeadView;

namespace _viewname {
/// The city's bar across the top, which the guide keeps its skip button clear of.
inline constexpr ViewName<HeadView> HEAD{"HEAD", "main.HeadView"};
}  // namespace _viewname

}  // namespace gb
