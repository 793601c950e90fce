/*
 * Runs three lotteries that share a pattern: a handler checks that the activity is open, makes a
 * weighted choice from a configured table, lets an outcome fixed by the console override it, and
 * grants the prize. The wheel is paid for in tool cards, the packets are limited by a count, and
 * the pot climbs a ladder of steps opened by recharges and paid for in diamonds. `countWork`
 * reports to the hub what can be drawn at the moment.
 */
#include <algorithm>
#include <array>

#include "conf/activity/active.h"
#include "conf/activity/active_var.h"
#include "conf/activity/activity_ids.h"
#include "conf/item_record.h"
#include "conf/lottery/cornucopia.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/chance.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "engine/base/random.h"
#include "message/activity.h"
#include "message/cornucopia.h"
#include "message/rich_rank.h"

// The prize wheel (3007), the red-packet reels (3014) and the treasure pot (3015). The console's
// `lottery wheel SLOT` (1 to 6), `lottery packet DIAMONDS` and `lottery pot LABEL` (0 to 7) fix the next
// draw.

namespace gb::dev {
namespace {

constexpr int tenDraws = 10;
constexpr const char* wheelPrizes = "lotteryConf";
/// The four double cards, each of which a draw takes.
constexpr std::array<int, 4> wheelTools{221015021, 221015022, 221015023, 221015024};
constexpr int packetRanges = 1, packetCount = 2;
/// Three reels show the amount.
constexpr int mostDiamonds = 999;
// Recharges are kept in tenths so that they compare directly with the pot's quotas: 30 yuan count
// as 300.
constexpr int tenthsAYuan = 10;
// The pot's multiples are in hundredths, so 150 pays one and a half times the cost.
constexpr int hundredths = 100;

int32_t leftOf(Role& role, int id) {
    // The time left is capped before it is narrowed to 32 bits, so a very long activity does not
    // overflow.
    return int32_t(std::min<int64_t>(activityTimeLeft(role, id), INT32_MAX));
}

// The prize wheel.

/// An entry of the wheel's table: {item id, amount, two numbers of the real server's, weight}.
struct WheelSlot {
    Reward prize;
    int weight = 0;
};

std::vector<WheelSlot> wheelSlots() {
    std::vector<WheelSlot> slots;
    const ConfValue* value = conf().ActiveVar->getValueByName(wheelPrizes);
    if (!value) return slots;
    for (const ConfValue& entry : value->list()) {
        // Entries after the sixth are ignored, so they neither win nor take a share of the weight.
        if (slots.size() == 6) break;
        // Positions count from 1, and the weight is read from the last one, whatever the entry's
        // length.
        slots.push_back({{entry.at(1).whole(), entry.at(2).whole()}, entry.at(entry.size()).whole()});
    }
    return slots;
}

PrizeWheelReply sendWheel(Role& role, const PrizeWheelRequest&) {
    require(activityOpen(role, activity_id::prizeWheel));
    return {.leftTime = leftOf(role, activity_id::prizeWheel)};
}

/// One of each double card a draw, ten draws ten of each; the wheel shows the last prize.
PrizeWheelDrawReply drawWheel(Role& role, const PrizeWheelDrawRequest& request) {
    require(activityOpen(role, activity_id::prizeWheel));
    require(request.playType == 0 || request.playType == 1);
    const int draws = request.playType == 1 ? tenDraws : 1;
    const std::vector<WheelSlot> slots = wheelSlots();
    require(!slots.empty());
    // The cards are paid once for the whole request: ten draws take 10 of each of the four.
    for (const int tool : wheelTools) role.spend(tool, draws);
    std::vector<Reward> won;
    int32_t last = 0;
    for (int i = 0; i < draws; ++i) {
        const WheelSlot& slot = weightedChoice<WheelSlot>(slots, &WheelSlot::weight);
        // The index comes from the distance between addresses, which relies on `weightedChoice`
        // returning a reference into `slots` and not a copy.
        last = int32_t(&slot - slots.data());
        won.push_back(slot.prize);
    }
    // The fixed slot replaces the last prize, the one the wheel stops at; in a ten-draw the other
    // nine stay as drawn. The console counts slots from 1 and the reply from 0. A number out of
    // range is used up without effect.
    if (const auto forced = takeForcedOutcome(role, "wheel");
        forced && *forced >= 1 && *forced <= int(slots.size())) {
        last = *forced - 1;
        won.back() = slots[size_t(last)].prize;
    }
    return {.gotIndex = last, .items = role.grant(won)};
}

// The red-packet reels.

struct RedPacketState {
    int32_t opened = 0;
    /// The diamonds of the last packet.
    int32_t diamond = 0;
};
BOOST_DESCRIBE_STRUCT(RedPacketState, (), (opened, diamond))

int packetsAllowed() {
    // Without a configured row the allowance is 0, and `openPacket` lets nothing through.
    const NameValueRow* row = conf().active->getItem(packetCount);
    return row ? row->value.whole() : 0;
}

/// A range {lowest, highest, weight} by its weight, then an amount within it.
int packetAmount() {
    struct Range {
        int low, high, weight;
    };
    std::vector<Range> ranges;
    if (const NameValueRow* row = conf().active->getItem(packetRanges))
        for (const ConfValue& entry : row->value.list())
            ranges.push_back({entry.at(1).whole(), entry.at(2).whole(), entry.at(3).whole()});
    require(!ranges.empty());
    const Range& range = weightedChoice<Range>(ranges, &Range::weight);
    // The two ends are put in order first, so a range written as 50 to 20 still draws from 20 to
    // 50.
    return rng().between(std::min(range.low, range.high), std::max(range.low, range.high));
}

RedPacketReelsReply sendPacket(Role& role, const RedPacketReelsRequest&) {
    require(activityOpen(role, activity_id::redPacketReels));
    const RedPacketState& state = role.state<RedPacketState>();
    return {.diamond = state.diamond,
            .count = state.opened,
            .remainTime = leftOf(role, activity_id::redPacketReels)};
}

RedPacketRollReply openPacket(Role& role, const RedPacketRollRequest&) {
    require(activityOpen(role, activity_id::redPacketReels));
    RedPacketState& state = role.state<RedPacketState>();
    // The count lives in the role's lasting state, so the allowance covers the whole activity and
    // not a day.
    require(state.opened < packetsAllowed());
    const auto forced = takeForcedOutcome(role, "packet");
    // `packetAmount` runs even when the console has fixed the amount, so the table of ranges must
    // have an entry in both cases. The clamp applies to both too: a fixed 5000 becomes 999, and 0
    // becomes 1.
    const int amount = std::clamp(forced.value_or(packetAmount()), 1, mostDiamonds);
    role.grant(diamondItemId, amount);
    ++state.opened;
    state.diamond = amount;
    return {.diamond = amount, .count = state.opened};
}

// The treasure pot.

struct TreasurePotState {
    /// Recharged while the pot ran, in tenths of a yuan.
    int recharged = 0;
    /// Draws of the ladder taken, from its start.
    int taken = 0;
};
BOOST_DESCRIBE_STRUCT(TreasurePotState, (), (recharged, taken))

/// Taken draws, then the next one, open once recharges reach its quota, then those behind it.
std::vector<int32_t> potStates(Role& role) {
    const TreasurePotState& state = role.state<TreasurePotState>();
    const std::vector<PotStep> steps = conf().Cornucopia->steps();
    std::vector<int32_t> states;
    // `taken` is both a count and the index of the next step. With 2 taken out of 5, steps 0 and 1
    // are taken, step 2 is open or locked by its quota, and steps 3 and 4 wait.
    for (int i = 0; i < int(steps.size()); ++i) {
        if (i < state.taken)
            states.push_back(pot_state::taken);
        else if (i > state.taken)
            states.push_back(pot_state::waiting);
        else
            states.push_back(state.recharged >= steps[size_t(i)].quota ? pot_state::open : pot_state::locked);
    }
    return states;
}

CornucopiaReply sendPot(Role& role, const CornucopiaRequest&) {
    require(activityOpen(role, activity_id::treasurePot));
    return {.stateIndexs = potStates(role), .remainTime = leftOf(role, activity_id::treasurePot)};
}

CornucopiaDrawReply drawPot(Role& role, const CornucopiaDrawRequest&) {
    require(activityOpen(role, activity_id::treasurePot));
    TreasurePotState& state = role.state<TreasurePotState>();
    const std::vector<PotStep> steps = conf().Cornucopia->steps();
    require(state.taken < int(steps.size()));
    const PotStep step = steps[size_t(state.taken)];
    // The recharged total is compared whole and never reduced by a draw, so quotas are totals
    // since the pot began rather than amounts per step.
    require(state.recharged >= step.quota);
    const std::vector<PotRange> ranges = conf().Cornucopia->ranges();
    require(!ranges.empty());
    int32_t label = int32_t(&weightedChoice<PotRange>(ranges, &PotRange::weight) - ranges.data());
    // A fixed label in range overrides the weighted one; labels count from 0, as in the reply.
    if (const auto forced = takeForcedOutcome(role, "pot");
        forced && *forced >= 0 && *forced < int(ranges.size()))
        label = *forced;
    role.spend(Currency::diamonds, step.cost);
    // Multiplied in 64 bits before the division, so a large cost does not overflow. A cost of 200
    // at a multiple of 150 returns 300.
    const int32_t won = int32_t(int64_t{step.cost} * ranges[size_t(label)].multiple / hundredths);
    role.grant(diamondItemId, won);
    // Raised before the reply is built, so that `potStates` already shows the following step as
    // the next one.
    ++state.taken;
    return {.stateIndexs = potStates(role), .rangeIndex = label, .diamond = won};
}

void countPotRecharge(Role& role, int yuan) {
    // Payments made while the pot is closed are not counted towards its quotas.
    if (activityOpen(role, activity_id::treasurePot))
        role.state<TreasurePotState>().recharged += yuan * tenthsAYuan;
}

void countWork(Role& role) {
    bool tools = activityOpen(role, activity_id::prizeWheel);
    // A draw takes one of each card, so the wheel has work only while none of the four is missing.
    for (const int tool : wheelTools) tools = tools && role.count(tool) > 0;
    setLimitedWork(role, activity_id::prizeWheel, tools);
    const int packets = packetsAllowed() - role.state<RedPacketState>().opened;
    setLimitedWork(role, activity_id::redPacketReels,
                   activityOpen(role, activity_id::redPacketReels) ? packets : 0);
    const auto states =
        activityOpen(role, activity_id::treasurePot) ? potStates(role) : std::vector<int32_t>{};
    // Just one step can be open at a time, so this count is 0 or 1.
    setLimitedWork(role, activity_id::treasurePot, int(std::ranges::count(states, pot_state::open)));
}

}  // namespace

void installLotteryWheels(Rules& rules) {
    rules.on(sendWheel);
    rules.on(drawWheel);
    rules.on(sendPacket);
    rules.on(openPacket);
    rules.on(sendPot);
    rules.on(drawPot);
    rules.onPayment.add(countPotRecharge);
    rules.onChange.add(countWork);
}

}  // namespace gb::dev
