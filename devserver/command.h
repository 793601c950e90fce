#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::dev {

class Role;

/// Ends a console line that cannot be carried out, undoing what it did; `why` is the console's answer.
struct CommandRefusal {
    std::string why;
};

/// A line of the console. Asking for what it lacks refuses it.
class Command {
public:
    /// `role` is null for a line that is about nobody.
    Command(std::string_view line, Role* role);

    bool hasRole() const { return role_ != nullptr; }
    Role& role() const;
    std::string name() const { return words_.empty() ? "" : words_.front(); }

    // Arguments count from 1.
    bool has(size_t position) const { return position < words_.size(); }
    const std::string& word(size_t position) const;
    int number(size_t position, std::optional<int> absent = std::nullopt) const;

private:
    std::vector<std::string> words_;
    Role* role_;
};

}  // namespace gb::dev
