#pragma once

#include <string>
#include <vector>

#include "engine/scene/search.h"

#include "engine/scene/node.h"

namespace gb {

/// What a player would find wrong with a screen as it stands: a missing picture or glyph, a text that
/// overflows its box, texts that overlap, a text or a control that is cut off by the screen's edge, and a
/// control that sticks out of its row or of the card or dialog it sits on.
std::vector<std::string> inspect(Node& screen);

}  // namespace gb
