/*
 * Converts between UTF-8 and code points, with `pop` as the one decoder beneath all the reading
 * functions, so that they agree on what counts as one character in malformed text.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace gb::utf8 {

// Needs a text that is not empty, and takes at least one byte, so loops over it end.
char32_t pop(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return replacement;

    // The leading ones give the length: 0xC3 has two, leaving 3, and with 0xA9 this makes 3 << 6 |
    // 0x29 = 0xE9.
    char32_t codePoint = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        // The byte that doesn't fit stays in the text and is read next as a lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses encodings longer than needed: 0xC0 0x80 gives 0, below the 0x80 that two bytes start
    // from.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallest[size] || codePoint > 0x10FFFF || surrogate ? replacement : codePoint;
}

void append(std::string& text, char32_t codePoint) {
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr unsigned leadBits[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leadBits[trailing] | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += pop(text);
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) append(text, codePoint);
    return text;
}

std::string repaired(std::string_view text) {
    return encode(decode(text));
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) pop(text);
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) pop(rest);
    // Cuts the original bytes, so malformed ones within the prefix stay as they are.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace gb::utf8
