/*
 * Fixed colour palettes, picked by number at compile time or at run time. They share one template,
 * so each palette is only a list of colours, and a bad number from data still yields a colour that
 * can be drawn. Which colour that is depends on the palette's first entry.
 */
#pragma once

#include <array>

#include "engine/base/color.h"

namespace gb {

/// Colours numbered from 1. A number outside the table gives the first.
template <int Count>
struct ColorTable {
    // Count must grow together with the list: one colour more than Count does not compile.
    std::array<Color, Count> entries;

    constexpr Color operator[](int number) const {
        // In COLOR, number 1 reads index 0 and number 8 reads index 7, while 0 and 9 both fall
        // back to index 0, white.
        return entries[number >= 1 && number <= Count ? number - 1 : 0];
    }
};

/// By item quality: white, green, blue, purple, orange, red, yellow.
inline constexpr ColorTable<8> COLOR{{Color{255, 255, 255}, Color{18, 255, 0}, Color{45, 236, 253},
                                      Color{245, 52, 251}, Color{255, 95, 5}, Color{240, 25, 25},
                                      Color{255, 255, 20}, Color{255, 255, 20}}};
/// General text colours.
inline constexpr ColorTable<10> COLOR_TEXT{
    {Color{255, 255, 255}, Color{18, 255, 0}, Color{45, 236, 253}, Color{245, 82, 251}, Color{118, 169, 254},
     Color{255, 192, 0}, Color{255, 0, 0}, Color{206, 248, 223}, Color{143, 143, 143}, Color{65, 17, 4}}};
/// The dice board game.
inline constexpr ColorTable<12> G_COLOR_FOR{{Color{255, 255, 255}, Color{2, 108, 0}, Color{3, 100, 140},
                                             Color{156, 0, 162}, Color{207, 78, 1}, Color{191, 0, 0},
                                             Color{191, 255, 0}, Color{132, 132, 132}, Color{0, 0, 0},
                                             Color{104, 27, 6}, Color{255, 255, 0}, Color{255, 165, 0}}};
/// Button titles.
inline constexpr ColorTable<7> COLOR_BUTTON_FONT{{Color{0, 0, 0}, Color{255, 255, 255}, Color{65, 17, 4},
                                                  Color{11, 38, 8}, Color{49, 6, 45}, Color{254, 224, 192},
                                                  Color{48, 48, 48}}};
// The fallback here is the dark blue {33, 46, 111}, not white, so numbers 0 and 6 both give it.
inline constexpr ColorTable<5> COLOR_G{
    {Color{33, 46, 111}, Color{117, 48, 10}, Color{255, 192, 0}, Color{192, 192, 192}, Color{0, 0, 0}}};

}  // namespace gb
