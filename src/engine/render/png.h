#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/pixels.h"

namespace gb {

/// Reads the kinds of PNG file that the baker writes: 8 bits to a channel, not interlaced, in any colour
/// type. These make nearly all that a screen shows, and reading them here takes a third of the time that the
/// general reader needs. Null for anything else, whole or broken, which the general reader then judges.
std::optional<Pixels> readPng(std::span<const uint8_t> file);

}  // namespace gb
