#pragma once

#include <span>

#include "engine/scene/node.h"

namespace gb {

/// The `sources` turn into sparks, which burst on the `target`; the screen takes no touches until `onEnd`.
void playAbsorb(std::span<Node* const> sources, Node& target, const Callback<>& onBurst,
                const Callback<>& onEnd);

}  // namespace gb
