#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace gb {

/// A whole number in a web service's JSON, which may write it in quotes.
using JsonNumber = std::variant<int64_t, std::string>;

/// Nothing for a text that is no whole number.
inline std::optional<int64_t> wholeOf(const JsonNumber& number) {
    const auto* text = std::get_if<std::string>(&number);
    if (!text) return std::get<int64_t>(number);
    int64_t whole = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, whole);
    return error == std::errc() && stop == end ? std::optional(whole) : std::nullopt;
}

}  // namespace gb
