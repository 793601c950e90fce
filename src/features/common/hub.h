#pragma once

#include "frame/view_name.h"

namespace gb {

class FubenView;

// What the game modes need of the city's hub, whose tiles lead to them.

/// For a mode's screen, whichever way led to it: the hub's tab is lit and takes no taps.
void lightHubTab();
/// Leaves a mode's screen for the hub.
void returnToHub();

namespace _viewname {
inline constexpr ViewName<FubenView> FUNBENVIEW{"FUNBENVIEW", "fuben.FubenView"};
}

}  // namespace gb
