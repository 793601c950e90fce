#pragma once

#include "engine/scene/node.h"

namespace gb {

/// The islands' first-visit guide: a clear layer over the whole scene that swallows every touch, the
/// finger on `target`, and in its place a clear copy that runs `onTap` once the layer has gone.
/// Null when there is no scene to lay it on.
Node* showIslandGuide(const Node& target, Callback<> onTap);

}  // namespace gb
