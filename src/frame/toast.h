#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/action.h"

namespace gb {

/// A line that comes in, stays two seconds and fades, in place of the one before. It sits just above the
/// lower third of the screen, or in the band nearest that covers the least of the buttons, texts and icons in
/// sight. Features call `G_TipsOfstr`, which also knows the texts that need a dialog.
void showToast(std::string_view text);

/// A toast with an action of the caller's choosing.
void G_TipsAction(std::string_view text, const Action& action, std::optional<int> opacity = {});
/// A toast that flies up while it fades.
void G_TipsMoveUpStr(std::string_view text);
/// A toast of a text, an icon and an amount. It neither replaces another nor is replaced.
void G_TipsOfzs(std::string_view text, int64_t amount, std::string_view icon = "image.ZS");

}  // namespace gb
