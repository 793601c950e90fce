#pragma once

#include <string_view>

#include "frame/view_name.h"

namespace gb {

struct OpenFuncRow;
class OpenFuncView;

/// The row that keeps a screen locked until a later level; null when it is open.
const OpenFuncRow* lockOf(std::string_view path);
inline bool checkOpen(std::string_view path) {
    return lockOf(path) == nullptr;
}

/// Unlocks all that the player's level has reached, then raises `PlayerCache::unlocked` once with them, which
/// the city announces. Does nothing outside the main scene.
void openFunc();

/// Whether the player has that level. If not, says when the feature opens.
bool requireLevel(int level);
/// Says that a feature is not open yet.
void tellNotOpen();

namespace _viewname {
/// The city's announcement of an unlock, or of the timed item.
inline constexpr ViewName<OpenFuncView> OPEN_FUNC{"OPEN_FUNC", "guide.OpenFuncView"};
}  // namespace _viewname

}  // namespace gb
