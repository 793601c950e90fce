// The tournament's stage, and the red points that it lights.

#include "devserver/contest.h"

#include "cache/contest.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace property_index;

struct ContestState {
    int stage = contest_stage::signUp;
};
BOOST_DESCRIBE_STRUCT(ContestState, (), (stage))

/// Sign-up waits in its stage, and a like of the champion once he is known.
void lightRedPoints(Role& role, int stage) {
    role.setProperty(REAND_XUNSHOUBAOMING, stage == contest_stage::signUp ? 1 : 0);
    role.setProperty(REAND_XUNSHOUWANG, stage == contest_stage::ended ? 1 : 0);
}

}  // namespace

int contestStage(Role& role) {
    return role.state<ContestState>().stage;
}

void installContest(Rules& rules) {
    rules.command("contest STAGE", [](const Command& line) {
        const int stage = std::clamp(line.number(1), contest_stage::signUp, contest_stage::lateGroups);
        line.role().state<ContestState>().stage = stage;
        lightRedPoints(line.role(), stage);
    });
}

}  // namespace gb::dev
