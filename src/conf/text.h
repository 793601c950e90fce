#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace gb {

/// A value for a placeholder of a text.
struct TextArgument {
    enum class Kind { whole, real, text };

    TextArgument(std::integral auto value) : kind(Kind::whole), whole(static_cast<int64_t>(value)) {}
    TextArgument(std::floating_point auto value) : kind(Kind::real), real(value) {}
    TextArgument(const std::convertible_to<std::string_view> auto& value) : kind(Kind::text), text(value) {}

    Kind kind;
    int64_t whole = 0;
    double real = 0;
    std::string_view text;
};

/// Fills the placeholders %d, %s and %f (with flags, width and precision) of one of our own texts.
/// Arguments that do not fit them are logged as an error.
std::string fillPattern(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// A real as the player reads it: 2.5, but 3 and not 3.0.
std::string numberText(double value);

/// All that the player reads, by key. An entry of a list or a map has the key "LIST.1" or "MAP.102".
class Texts {
public:
    /// Reads res/text.json.
    Texts();

    /// Null when there is no such text.
    const std::string* find(std::string_view key) const;
    /// A missing key stands for itself.
    std::string get(std::string_view key);
    const std::set<std::string>& missingKeys() const { return missingKeys_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::set<std::string> missingKeys_;
};

Texts& texts();

/// The text under `key`, as it is written.
std::string tr(std::string_view key);

/// The text under `key` with its placeholders filled.
template <class... Args>
std::string tr(std::string_view key, const Args&... arguments) {
    return fillPattern(tr(key), {arguments...});
}

/// An entry of the list (counted from 1) or the map under `key`.
std::string trAt(std::string_view key, int64_t entry);

}  // namespace gb
