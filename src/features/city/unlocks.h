#pragma once

#include <string_view>

namespace gb {

struct OpenFuncRow;

/// The row that keeps a screen locked until a later level; null when it is open.
const OpenFuncRow* lockOf(std::string_view path);
inline bool checkOpen(std::string_view path) {
    return lockOf(path) == nullptr;
}

/// Unlocks all that the player's level has reached, and announces one of those features.
/// Does nothing outside the main scene.
void openFunc();

/// Whether the player has that level. If not, says when the feature opens.
bool requireLevel(int level);
/// Says that a feature is not open yet.
void tellNotOpen();

}  // namespace gb
