// Battles against other players, and videos of past ones.

#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

constexpr int goldItem = 221051001;
constexpr int diamondItem = 221051002;
constexpr int badgeItem = 221051003;

// TODO(arena): keep the ladder, and take the opponent and the player's new rank from it
ArenaFightReply challenge(Role& role, const ArenaFightRequest& request) {
    const uint32_t rank = request.uId.low;
    require(rank >= 1 && rank <= bots().size(), battle_status::arenaRankChanged);
    role.spendProperty(property_index::ATHLETICS_COUT, 1);
    Role& opponent = bots()[rank - 1];

    ArenaFightReply reply{.fightReport = fight(role, armyOf(opponent),
                                               {.enemyFirst = opponent.info().power > role.info().power}),
                          .jjcCount = role.property(property_index::ATHLETICS_COUT)};
    reply.money_hz = reply.fightReport.won() ? 20 : 10;
    reply.exp = reply.money_hz / 2;
    role.grant(badgeItem, reply.money_hz);
    role.addExp(reply.exp);
    if (!reply.fightReport.won()) return reply;

    reply.arenaList = {{role.info().roleId, int(rank)}};
    reply.items = {{0, goldItem, 2000}, {0, diamondItem, 10}, {0, badgeItem, 30}};
    ArenaCard& prize = rng().pick(reply.items);
    prize.index = 1;
    role.grant(prize.mId, prize.amount);
    return reply;
}

template <class Video, class Request>
Video watch(Role& role, const Request& request) {
    const FightReport* record = pastRecord(role, request.frId);
    if constexpr (std::is_same_v<Video, ContestVideoReply>) {
        require(record != nullptr, battle_status::noSuchRecord);
        return {.fightReport = *record};
    } else {
        require(record != nullptr, status::illegal);
        return {.fightReport = *record,
                .atkRoleName = role.info().roleName,
                .defRoleName = bots().front().info().roleName};
    }
}

}  // namespace

void installExhibitions(Rules& rules) {
    rules.on(challenge);
    rules.on(watch<ContestVideoReply, ContestVideoRequest>);
    rules.on(watch<CrossVideoReply, CrossVideoRequest>);
    rules.on(watch<CrossFinalVideoReply, CrossFinalVideoRequest>);
    rules.on(watch<WorldVideoReply, WorldVideoRequest>);
}

}  // namespace gb::dev
