// Battles against other players, and videos of past ones.

#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

template <class Video, class Request>
Video watch(Role& role, const Request& request) {
    const FightReport* record = pastRecord(role, request.frId);
    require(record != nullptr, status::illegal);
    return {.fightReport = *record,
            .atkRoleName = role.info().roleName,
            .defRoleName = bots().front().info().roleName};
}

}  // namespace

void installExhibitions(Rules& rules) {
    rules.on(watch<CrossVideoReply, CrossVideoRequest>);
    rules.on(watch<WorldVideoReply, WorldVideoRequest>);
}

}  // namespace gb::dev
