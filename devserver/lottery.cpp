/*
 * Keeps, on each role, the outcomes the console has fixed. The `lottery` command writes one under
 * its kind, and `takeForcedOutcome` hands it out and erases it, so it serves one draw.
 */
#include "devserver/lottery.h"

#include <map>
#include <string>

#include "devserver/rules.h"

namespace gb::dev {
namespace {

struct LotteryState {
    /// By kind of lottery, the outcome of its next draw.
    std::map<std::string, int> forced;
};
BOOST_DESCRIBE_STRUCT(LotteryState, (), (forced))

}  // namespace

std::optional<int> takeForcedOutcome(Role& role, std::string_view kind) {
    auto& forced = role.state<LotteryState>().forced;
    const auto found = forced.find(std::string(kind));
    if (found == forced.end()) return std::nullopt;
    const int outcome = found->second;
    forced.erase(found);
    return outcome;
}

void installLottery(Rules& rules) {
    rules.command("lottery KIND OUTCOME", [](const Command& line) {
        // A second command for the same kind replaces an outcome not yet taken.
        line.role().state<LotteryState>().forced[line.word(1)] = line.number(2);
    });
}

}  // namespace gb::dev
