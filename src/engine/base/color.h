/*
 * A colour of four 8-bit channels, opaque white unless told otherwise, with tinting by
 * multiplication.
 */
#pragma once

#include <cstdint>

namespace gb {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    /// Tints one colour by another.
    constexpr Color operator*(Color other) const {
        // Each channel counts as a fraction of 255, rounded down: 255 leaves the other unchanged,
        // 0 gives 0, and 128 by 128 gives 64.
        return {uint8_t(r * other.r / 255), uint8_t(g * other.g / 255), uint8_t(b * other.b / 255),
                uint8_t(a * other.a / 255)};
    }
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace gb
