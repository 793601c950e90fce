#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

namespace gb {

/// The tuple {step key, argument}: what to press once the screen is open.
struct JumpStep {
    std::string key;
    int argument = 0;
};
BOOST_DESCRIBE_STRUCT(JumpStep, (), (key, argument))

/// The tuple {view key, page, steps} by which a table sends the player to a screen.
struct JumpRecord {
    std::string view;
    std::optional<int> page;
    std::vector<JumpStep> steps;
};
BOOST_DESCRIBE_STRUCT(JumpRecord, (), (view, page, steps))

}  // namespace gb
