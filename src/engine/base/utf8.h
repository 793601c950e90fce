#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gb::utf8 {

/// Stands for bytes that are not UTF-8.
inline constexpr char32_t replacement = 0xFFFD;

/// Takes the first code point off `text`, which must not be empty.
char32_t pop(std::string_view& text);
void append(std::string& text, char32_t codePoint);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);

/// With `replacement` for every byte sequence that is not UTF-8.
std::string repaired(std::string_view text);

/// In code points.
size_t length(std::string_view text);
/// The first `count` code points.
std::string_view prefix(std::string_view text, size_t count);

}  // namespace gb::utf8
