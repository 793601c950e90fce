#include "conf/activity/activity_ids.h"
#include "conf/lottery/hatch.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/chance.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "message/hatch.h"

// Egg hatching: one egg at a time hatches for its time and is then collected. Each currency of the egg's
// pool pays one of its entries, twice over once the role has recharged that day. `lottery egg N` makes the
// next collection pay entry N of each currency, 1 being its top amount.

namespace gb::dev {
namespace {

struct HatchingEgg {
    int eggId = 0;
    int state = hatch_state::idle;
    int64_t finishesAt = 0;
};
BOOST_DESCRIBE_STRUCT(HatchingEgg, (), (eggId, state, finishesAt))

struct RechargedToday {
    bool recharged = false;
};
BOOST_DESCRIBE_STRUCT(RechargedToday, (), (recharged))

HatchingEgg& eggOf(Role& role) {
    HatchingEgg& egg = role.state<HatchingEgg>();
    if (egg.state == hatch_state::hatching && now() >= egg.finishesAt) egg.state = hatch_state::hatched;
    return egg;
}

HatchRecord recordOf(Role& role) {
    const HatchingEgg& egg = eggOf(role);
    return {.eggId = egg.eggId,
            .state = egg.state,
            .finishTime = egg.state == hatch_state::hatching ? int32_t(egg.finishesAt - now()) : 0,
            .doubleReward = role.today<RechargedToday>().recharged};
}

HatchInfoReply sendEgg(Role& role, const HatchInfoRequest&) {
    require(activityOpen(role, activity_id::hatching));
    HatchInfoReply reply;
    static_cast<HatchRecord&>(reply) = recordOf(role);
    return reply;
}

HatchStartReply startEgg(Role& role, const HatchStartRequest& request) {
    require(activityOpen(role, activity_id::hatching));
    const HatchOriginRow& row = required(conf().Hatch->getData().find(request.eggId));
    HatchingEgg& egg = eggOf(role);
    require(egg.state == hatch_state::idle);
    role.spend(row.cost_item);
    egg = {.eggId = row.id, .state = hatch_state::hatching, .finishesAt = now() + row.hatch_time};
    HatchStartReply reply;
    static_cast<HatchRecord&>(reply) = recordOf(role);
    return reply;
}

/// One entry of each currency's part of the pool, in the pool's order of currencies.
std::vector<Reward> drawRewards(Role& role, const HatchOriginRow& row) {
    std::vector<int> currencies;
    for (const HatchPoolEntry& entry : row.reward_pool)
        if (std::ranges::find(currencies, entry.id) == currencies.end()) currencies.push_back(entry.id);
    const std::optional<int> forced = takeForcedOutcome(role, "egg");
    std::vector<Reward> rewards;
    for (const int currency : currencies) {
        std::vector<HatchPoolEntry> entries;
        std::ranges::copy_if(row.reward_pool, std::back_inserter(entries),
                             [&](const HatchPoolEntry& entry) { return entry.id == currency; });
        const HatchPoolEntry* chosen = forced ? entryAt(entries, *forced) : nullptr;
        if (!chosen) chosen = &weightedChoice(entries, &HatchPoolEntry::weight);
        rewards.push_back({chosen->id, chosen->amount});
    }
    return rewards;
}

HatchCollectReply collectEgg(Role& role, const HatchCollectRequest& request) {
    require(activityOpen(role, activity_id::hatching));
    HatchingEgg& egg = eggOf(role);
    require(egg.state == hatch_state::hatched && egg.eggId == request.eggId);
    const HatchOriginRow& row = required(conf().Hatch->getData().find(egg.eggId));
    const bool doubled = role.today<RechargedToday>().recharged;
    HatchCollectReply reply{.doubleReward = doubled};
    for (const Reward& reward : drawRewards(role, row)) {
        role.grant(reward.id, doubled ? reward.amount * 2 : reward.amount);
        reply.itemList.push_back(fmt::format("{}_{}", reward.id, reward.amount));
    }
    egg = {};
    return reply;
}

/// hatch EGG: that egg has hatched and waits to be collected.
void hatchNow(const Command& line) {
    const int eggId = line.number(1);
    require(conf().Hatch->getData().find(eggId) != nullptr);
    line.role().state<HatchingEgg>() = {.eggId = eggId, .state = hatch_state::hatched, .finishesAt = now()};
}

}  // namespace

void installHatching(Rules& rules) {
    rules.on(sendEgg);
    rules.on(startEgg);
    rules.on(collectEgg);
    rules.onEvent.add([](Role& role, Event event, int) {
        if (event == Event::recharge) role.today<RechargedToday>().recharged = true;
    });
    rules.command("hatch EGG", hatchNow);
}

}  // namespace gb::dev
