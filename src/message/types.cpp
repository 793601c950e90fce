/*
 * Converts an `Id64` to its text key and back, high half first.
 */
#include "message/types.h"

#include <fmt/core.h>

#include <charconv>

namespace gb {
namespace {

// Stops at the first non-digit, so "12ab" gives 12; a number too big for int64_t leaves 0.
uint32_t leadingNumber(std::string_view text) {
    int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return static_cast<uint32_t>(number);
}

}  // namespace

Id64 Id64::fromKey(std::string_view key) {
    const size_t underscore = key.find('_');
    if (underscore == key.npos) return {0, leadingNumber(key)};
    return {leadingNumber(key), leadingNumber(key.substr(underscore + 1))};
}

std::string Id64::key() const {
    return fmt::format("{}_{}", high, low);
}

}  // namespace gb
