#include "message/adventure.h"

#include "devserver/player.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace property_index;

// TODO(adventure): keep the role's boss and its hit points
AdventureStateReply sendState(Role& role, const AdventureStateRequest&) {
    return {.bossId = 1,
            .lastCount = role.property(ADVENT_COUNT),
            .lastTime = role.secondsToNextUnit(ADVENT_COUNT),
            .countTime = role.property(ADVENT_TIMES_RESET),
            .canBuyCount = unitsForSale(role, ADVENT_COUNT),
            .maxTxCount = role.property(ADVENT_MAXCOUNT)};
}

}  // namespace

void installAdventure(Rules& rules) {
    rules.on(sendState);
}

}  // namespace gb::dev
