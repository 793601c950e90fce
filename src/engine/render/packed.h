#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/pixels.h"

namespace gb {

/// The form in which the baker ships pictures: a short header and the pixels exactly as `Pixels` holds them,
/// compressed by LZ4. Reading one costs little more than copying its pixels, where a PNG file must undo a
/// filter pixel by pixel. Null for any other file, and for one that is damaged.
std::optional<Pixels> readPacked(std::span<const uint8_t> file);
/// `level` is that of LZ4's slow compressor, up to 12.
std::vector<uint8_t> packed(const Pixels& pixels, int level);

/// Reads a file in the forms that the baker ships, packed or PNG, on any thread. Null for any other file,
/// whole or not, which `Pixels::load` then judges.
std::optional<Pixels> readBaked(const std::string& path);

}  // namespace gb
