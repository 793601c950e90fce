/*
 * Splits a console line at white space and hands out its words by position, refusing the line when
 * a word, a number or the role asked for is missing.
 */
#include "devserver/command.h"

#include <charconv>
#include <sstream>

#include "devserver/refusal.h"

namespace gb::dev {

Command::Command(std::string_view line, Role* role) : role_(role) {
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) words_.push_back(word);
}

Role& Command::role() const {
    return required(role_, status::notLoggedIn);
}

const std::string& Command::word(size_t position) const {
    require(has(position));
    return words_[position];
}

int Command::number(size_t position, std::optional<int> absent) const {
    if (absent && !has(position)) return *absent;
    std::string_view digits = word(position);
    // std::from_chars reads a minus sign but not a plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole word has to be used up, so "12x" is refused, not read as 12.
    require(error == std::errc() && end == digits.end());
    return value;
}

}  // namespace gb::dev
