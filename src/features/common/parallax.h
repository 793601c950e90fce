#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace gb {

/// The backdrop of a climbing map: it rises with the path, a twentieth as fast, and no more than its own
/// margin. `climbed` is how far the path has been scrolled up from its foot.
inline void followClimb(Node& backdrop, float climbed) {
    constexpr float speed = 0.05f, travel = 140;
    backdrop.setPosition({0, -std::clamp(climbed * speed, 0.f, travel)});
}

}  // namespace gb
