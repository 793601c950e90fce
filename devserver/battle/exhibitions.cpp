// Battles against other players, and videos of past ones.

#include "devserver/battle/battle.h"
#include "devserver/rules.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

// One body serves both kinds of video, because the two replies have fields of the same names and
// both requests carry `frId`. A battle that is not kept is refused before its record is read.
template <class Video, class Request>
Video watch(Role& role, const Request& request) {
    const FightReport* record = pastRecord(role, request.frId);
    require(record != nullptr, status::illegal);
    auto [attacker, defender] = recordSides(role, request.frId);
    return {.fightReport = *record, .atkRoleName = std::move(attacker), .defRoleName = std::move(defender)};
}

}  // namespace

void installExhibitions(Rules& rules) {
    rules.on(watch<CrossVideoReply, CrossVideoRequest>);
    rules.on(watch<WorldVideoReply, WorldVideoRequest>);
}

}  // namespace gb::dev
