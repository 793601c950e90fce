/*
 * Works out each expedition from its start time whenever it is asked about, with no timer. elapsed
 * gives the time run, stepsDue turns it into steps, and yieldThrough turns steps into an amount.
 * Two counters in the island trail the steps due: stepsLogged for the log, which settled brings up
 * to date, and stepsPaid, which collect moves. Access by island number goes through findIsland or
 * islandOf, which settle the log first, and recordOf builds the view that the replies share.
 */
#include "devserver/island.h"

#include <fmt/format.h>

#include "cache/card_stats.h"
#include "cache/dig.h"
#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "engine/base/clock.h"

// The player's islands. An expedition pays in three steps an hour apart; the step that waits is paid when it
// is collected, and collecting after the last step frees the island.

namespace gb::dev {
namespace {

constexpr int steps = 3;
constexpr int64_t secondsAStep = 3600;
constexpr int speedUpAllowance = 40351;
constexpr int cardPower = 305;
/// Crystals 1 to 5 of each family; the first of each needs no stock.
constexpr int firstCrystal = 221015050, lastCrystal = 221015064, familySize = 5;

// Seconds run, including those skipped by speeding up, held between 0 and 10800. The upper bound
// keeps the steps due at three however late the player returns, and the lower one covers a clock
// set back.
int64_t elapsed(const IslandState& island) {
    return std::clamp<int64_t>(wallClock().now() - island.startedAt + island.advanced, 0,
                               steps * secondsAStep);
}

int stepsDue(const IslandState& island) {
    // The state is checked first because an idle island's start time belongs to no expedition.
    // Division drops the unfinished hour: 7199 seconds make one step, 7200 make two.
    return island.state == island_state::idle ? 0 : int(elapsed(island) / secondsAStep);
}

/// What the first `through` steps yield together. All three come to the crystal's base yield with the card's
/// and the helpers' bonus, a half going up, as the dispatch screen previews it; a step's share of a fraction
/// falls to the step where it makes a whole.
int yieldThrough(const IslandState& island, int through) {
    if (island.mId == 0) return 0;
    const std::optional<ItemArgs> crystal = conf().Item->getArg1(island.mId);
    const int64_t whole = crystal ? crystal->arg1 : 0;
    constexpr int64_t hundredthsOfAPercent = 10000;
    // The bonuses count in hundredths of a percent, so 1500 adds 15 percent. With a base of 100
    // and no bonus, one, two and three steps come to 33, 67 and 100, and the steps pay 33, 34 and
    // 33. The 64-bit type keeps the product from overflowing an int.
    const int64_t scaled = whole * (hundredthsOfAPercent + island.cardAdd + island.helpAdd) * through;
    return int((2 * scaled + hundredthsOfAPercent * steps) / (2 * hundredthsOfAPercent * steps));
}

/// What steps `from` + 1 to `to` yield.
int yieldOfSteps(const IslandState& island, int from, int to) {
    // Taking the difference of two running totals makes the parts add up to the whole, whether the
    // player collects after each step or all at once.
    return yieldThrough(island, to) - yieldThrough(island, from);
}

int currencyOf(int crystal) {
    const std::optional<ItemArgs> args = conf().Item->getArg1(crystal);
    return args ? args->arg5 : 0;
}

/// The card-table id of the card out on the island, which its picture and its name come from.
int styleOf(const IslandState& island) {
    if (island.styleId) return island.styleId;
    return island.cardId ? conf().Item->getSrc(island.cardId).value_or(0) : 0;
}

/// Writes the steps that have come into the log.
IslandState& settled(IslandState& island) {
    // stepsLogged records how many steps are written, so calling this again adds no line twice,
    // and several steps that came unseen are each logged with their own yield.
    for (; island.stepsLogged < stepsDue(island); ++island.stepsLogged)
        island.log.push_back(fmt::format("40102#{}#{}#{}#{}", timeText(), styleOf(island), island.mId,
                                         yieldOfSteps(island, island.stepsLogged, island.stepsLogged + 1)));
    return island;
}

template <class Reply>
Reply replyOf(IslandState& island) {
    Reply reply;
    // Reply must derive from IslandRecord. Only that base part is filled; fields that Reply adds
    // keep their defaults.
    static_cast<IslandRecord&>(reply) = recordOf(island);
    return reply;
}

/// The role itself or one of its friends.
Role& visited(Role& role, Id64 id) {
    if (id == role.profile().id) return role;
    require(isFriendOf(role, id), island_status::noSuchPlayer);
    return required(findPlayer(id), island_status::noSuchPlayer);
}

/// The first visit's guide starts an expedition with this crystal and checks no stock, so a player who
/// comes to the islands owns one.
void giveGuideCrystal(Role& role) {
    constexpr int guideCrystal = 221015059;
    IslandsState& islands = islandsOf(role);
    // The exchange sets the mark even when the role already holds the crystal, so the gift is
    // considered once and does not return after the crystal is spent. This crystal is 9 past the
    // first, and 9 % 5 is 4, so start will charge one for it.
    if (std::exchange(islands.guideCrystal, true) || role.count(guideCrystal) > 0) return;
    role.grant(guideCrystal, 1);
}

IslandsReply sendIslands(Role& role, const IslandsRequest& request) {
    // Requests other than a plain view look for a raid target and give no crystal.
    if (request.type != IslandsAsk::view) return raidTarget(role, request);
    if (request.roleId == role.profile().id) giveGuideCrystal(role);
    return islandsReply(visited(role, request.roleId), role);
}

IslandDetailReply sendIsland(Role& role, const IslandDetailRequest& request) {
    return replyOf<IslandDetailReply>(islandOf(visited(role, request.roleId), request.daoId));
}

bool cardIsOut(Role& role, int cardIndex) {
    return std::ranges::any_of(islandsOf(role).islands, [&](const IslandState& island) {
        // Idle islands are passed over, so a card is free again once its island is.
        return island.state != island_state::idle && island.cardIndex == cardIndex;
    });
}

int cardBonus(const ItemRecord& card) {
    const auto power = card.propertys.find(cardPower);
    // A card without a power entry counts as power 0.
    return expedition::cardAddOf(power == card.propertys.end() ? 0 : power->second);
}

ExpeditionStartReply start(Role& role, const ExpeditionStartRequest& request) {
    // The client moves the island dot itself on the reply; the new count follows it.
    role.replyFirst();
    IslandState& island = islandOf(role, request.daoId);
    require(island.state == island_state::idle, island_status::islandBusy);
    require(request.mId >= firstCrystal && request.mId <= lastCrystal);
    const ItemRecord& card = role.item(request.cardIndex);
    require(itemRowOf(card.mId).type == pack_type::SPRITE);
    require(!cardIsOut(role, request.cardIndex), island_status::cardAlreadyOut);
    // Offsets 0, 5 and 10 from the first crystal open the three families and cost nothing. The
    // charge comes after the checks, so a request refused by one of them takes no crystal.
    if ((request.mId - firstCrystal) % familySize != 0)
        role.spend(request.mId, 1, island_status::notEnoughCrystal);

    // Replacing the whole state resets the fields not named here, among them the time skipped and
    // the steps paid and logged, so nothing of the last expedition counts towards this one. The
    // island's number and bqdCount carry over, and the log starts afresh.
    island = {.daoId = island.daoId,
              .state = island_state::running,
              .mId = request.mId,
              .cardId = card.mId,
              .cardIndex = request.cardIndex,
              .styleId = cardForm(card),
              .startedAt = wallClock().now(),
              .cardAdd = cardBonus(card),
              .log = {fmt::format("40101#{}#{}", timeText(), logName(conf().Item->getName(card)))},
              .bqdCount = island.bqdCount};
    return {};
}

SpeedUpPriceReply speedUpPrice(Role& role, const SpeedUpPriceRequest& request) {
    IslandState& island = islandOf(role, request.daoId);
    require(island.state != island_state::idle && stepsDue(island) < steps, island_status::noSpeedUpLeft);
    const int used = role.today<IslandDay>().speedUps;
    const int allowance = vipLimit(role, speedUpAllowance);
    require(role.vip() > 0 && used < allowance, island_status::noSpeedUpLeft);
    const int due = stepsDue(island);
    // awardMoney is what could be collected after speeding up: the amount waiting now plus the
    // next step, which exists because fewer than three are due. The price grows by 10 with each
    // use that day: 20, 30, 40.
    return {.daoId = island.daoId,
            .awardMoney = recordOf(island).awardJb + yieldOfSteps(island, due, due + 1),
            .speedMoney = 20 + 10 * used,
            .speedCount = allowance - used};
}

ExpeditionSpeedUpReply speedUp(Role& role, const ExpeditionSpeedUpRequest& request) {
    role.replyFirst();
    // Asking for the price also makes its checks: a running expedition with a step to come, VIP
    // and uses left today. It must come before the count below goes up, or the price would be one
    // stage too high.
    const SpeedUpPriceReply price = speedUpPrice(role, {request.daoId});
    role.spend(Currency::diamonds, price.speedMoney);
    ++role.today<IslandDay>().speedUps;
    IslandState& island = islandOf(role, request.daoId);
    // Skips exactly to the next step. At 4000 seconds one step is due, so 7200 - 4000 = 3200 is
    // added and the second falls due at once; the third then comes 3200 seconds sooner too.
    island.advanced += (stepsDue(island) + 1) * secondsAStep - elapsed(island);
    return replyOf<ExpeditionSpeedUpReply>(settled(island));
}

ExpeditionCollectReply collect(Role& role, const ExpeditionCollectRequest& request) {
    role.replyFirst();
    IslandState& island = islandOf(role, request.daoId);
    const IslandRecord now = recordOf(island);
    const int waiting = stepsDue(island) - island.stepsPaid;
    require(waiting > 0, island_status::islandBusy);
    // Robbery may have taken everything that waits. Nothing is granted then, but the steps still
    // count as paid below.
    if (now.awardJb > 0) role.grant(currencyOf(island.mId), now.awardJb);
    // Loss beyond this payment carries over to later steps: with 50 robbed and 33 waiting, 17
    // remain. This must come before stepsPaid moves, as it needs the range of steps being paid.
    island.robbed = std::max(island.robbed - yieldOfSteps(island, island.stepsPaid, stepsDue(island)), 0);
    island.stepsPaid = stepsDue(island);
    // The log outlives the expedition, so its last lines can be read until the next start replaces
    // them. Any loss still carried is dropped.
    if (island.stepsPaid == steps)
        island = {.daoId = island.daoId, .log = island.log, .bqdCount = island.bqdCount};
    return replyOf<ExpeditionCollectReply>(island);
}

}  // namespace

std::string timeText() {
    const Date now = wallClock().toDate(wallClock().now());
    return fmt::format("{:02}:{:02}", now.hour, now.minute);
}

IslandsState& islandsOf(Role& role) {
    IslandsState& islands = role.state<IslandsState>();
    // The first island is made on first use. It is added before sendBotOut runs, so a bot has an
    // island to be sent from.
    if (islands.islands.empty()) {
        islands.islands.push_back({.daoId = 1});
        if (isBotName(role.profile().name)) sendBotOut(role, islands);
    }
    return islands;
}

// Null when the role has no such island. The pointer leads into the role's vector, so it must not
// be kept across anything that adds islands.
IslandState* findIsland(Role& role, int daoId) {
    for (IslandState& island : islandsOf(role).islands) {
        if (island.daoId == daoId) return &settled(island);
    }
    return nullptr;
}

IslandState& islandOf(Role& role, int daoId) {
    return required(findIsland(role, daoId));
}

int cardForm(const ItemRecord& card) {
    // Forms count one above the stage, so stage 0 asks for form 1. If there is none the result is
    // 0, which styleOf takes as unset and replaces with the card's own source.
    return conf().Item->getCardId(card.mId, card.propertys.get(item_property::stage) + 1).value_or(0);
}

IslandRecord recordOf(IslandState& island) {
    // Brings the log up to date before it is copied into the record, which is why the island
    // cannot be const.
    settled(island);
    const int due = stepsDue(island);
    const int waiting = due - island.stepsPaid;
    const int waitingYield = waiting > 0 ? yieldOfSteps(island, island.stepsPaid, due) : 0;
    const int32_t left =
        island.state == island_state::idle ? 0 : int32_t(steps * secondsAStep - elapsed(island));
    // At 4000 seconds with nothing paid, 6800 seconds are left, the next step is 3200 away and
    // awardState is 1. It becomes 3 when all three steps are due and 0 when nothing waits, even if
    // a robbery has brought awardJb to 0.
    return {.daoId = island.daoId,
            .state = island.state,
            .mId = island.mId,
            .cardId = island.cardId,
            .lastTime = left,
            .totalLastTime = left,
            .nextAwardTime = due < steps && island.state != island_state::idle
                                 ? int32_t((due + 1) * secondsAStep - elapsed(island))
                                 : 0,
            .awardState = waiting <= 0   ? 0
                          : due == steps ? 3
                                         : 1,
            .awardJb = std::max(waitingYield - island.robbed, 0),
            .cardAdd = island.cardAdd,
            .helpAdd = island.helpAdd,
            .styleId = styleOf(island),
            .genEvents = island.log,
            .loseCount = island.loseCount,
            .cheerName = island.cheerName,
            .cheerScore = island.cheerScore,
            .roleIcon = island.cheerIcon,
            .score = island.cheerScore,
            .bqdCount = island.bqdCount,
            .bqc = island.bqc};
}

IslandsReply islandsReply(Role& owner, Role& asker) {
    // The day's counts are the asker's, while name, power and islands are the owner's. helpCount
    // is what the asker has left; the other two counts are what has been used.
    const IslandDay& today = asker.today<IslandDay>();
    IslandsReply reply;
    reply.roleId = owner.profile().id;
    reply.roleName = owner.profile().name;
    reply.score = owner.property(property_index::POWER);
    reply.helpCount = std::max(helpsADay - today.helps, 0);
    reply.qdCount = today.robs;
    reply.cheerCount = today.guards;
    for (IslandState& island : islandsOf(owner).islands) reply.wkList.push_back(recordOf(island));
    return reply;
}

void installIsland(Rules& rules) {
    rules.on(sendIslands);
    rules.on(sendIsland);
    rules.on(start);
    rules.on(speedUpPrice);
    rules.on(speedUp);
    rules.on(collect);
    rules.command("expedition [ISLAND]", [](const Command& command) {
        Role& role = command.role();
        // An island already out stays on its expedition, so the command can be given again.
        if (islandOf(role, command.number(1, 1)).state != island_state::idle) return;
        const std::vector<ItemRecord*> lineup = role.lineup();
        require(!lineup.empty());
        // The first crystal needs no stock, so the command works with an empty pack. The other
        // checks of start still hold, so a lead card already out on another island is refused.
        start(role, {.daoId = command.number(1, 1), .mId = firstCrystal, .cardIndex = lineup.front()->index});
    });
}

}  // namespace gb::dev
