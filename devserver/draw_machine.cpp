// The draw machine of the cross-server modes: five levels paid in cross coins, a bag of 18 draws that is sold
// or taken whole, a summon to level 4 for diamonds, and the exchange of its fragments for runes.

#include <algorithm>

#include "conf/cross/cross.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "conf/task/shop.h"
#include "devserver/chance.h"
#include "devserver/rules.h"
#include "message/cross.h"
#include "message/shop.h"

namespace gb::dev {
namespace {

constexpr size_t bagSize = 18;
constexpr int tenDraws = 10;
constexpr int tenDrawsVip = 3;
constexpr int topLevel = 5;
/// The machine's own token: it sells for a fragment, where a rune sells for coins.
constexpr int token = 400000000;
constexpr int coinsARuneGrade = 40;

/// The entries of a level's `lz_conf`, by position: back to level 1, stay, one level up.
enum LevelMove { restart = 0, stay = 1, climb = 2 };

struct MachineState {
    int level = 1;
    int fragments = 0;
    std::vector<DrawBagEntry> bag;
    int lastIndex = 0;
};
BOOST_DESCRIBE_STRUCT(MachineState, (), (level, fragments, bag, lastIndex))

/// An entry of `weighted` by its weight at `weightAt`; the weights need not sum to a round number.
template <class Entry, class Weight>
const Entry* pickWeighted(const std::vector<Entry>& weighted, Weight weightOf) {
    int64_t total = 0;
    for (const Entry& entry : weighted) total += std::max(0, weightOf(entry));
    if (total <= 0) return nullptr;
    int64_t roll = rng().between(0, int(total - 1));
    for (const Entry& entry : weighted) {
        roll -= std::max(0, weightOf(entry));
        if (roll < 0) return &entry;
    }
    return nullptr;
}

int lastOf(const std::vector<int>& tuple) {
    return tuple.empty() ? 0 : tuple.back();
}

/// One draw at the machine's level: an item of a weighted pool, then the level that follows.
DrawBagEntry drawOnce(MachineState& state) {
    const DrawLevelRow& level = required(conf().Cross->getSh_Item(state.level));
    const std::vector<int>& pool = required(pickWeighted(level.pz_conf, lastOf));
    const DrawPoolRow& prizes = required(conf().Cross->getPool(pool.front()));
    const WeightedReward& prize =
        required(pickWeighted(prizes.awards_conf, [](const WeightedReward& entry) { return entry.weight; }));
    const DrawBagEntry entry{++state.lastIndex, prize.id};
    state.bag.push_back(entry);
    if (const std::vector<int>* move = pickWeighted(level.lz_conf, lastOf)) {
        const auto position = LevelMove(move - level.lz_conf.data());
        state.level = position == restart ? 1
                      : position == climb ? std::min(state.level + 1, topLevel)
                                          : state.level;
    }
    return entry;
}

DrawMachineReply machine(Role& role, const DrawMachineRequest&) {
    const MachineState& state = role.state<MachineState>();
    return {.lzId = state.level,
            .resNum = role.balance(Currency::crossCoins),
            .spNum = state.fragments,
            .items = state.bag};
}

MachineDrawReply draw(Role& role, const MachineDrawRequest& request) {
    MachineState& state = role.state<MachineState>();
    const int count = request.opType == 1 ? tenDraws : 1;
    if (count == tenDraws) require(role.vip() >= tenDrawsVip, cross_status::vipTooLow);
    require(state.bag.size() + size_t(count) <= bagSize, cross_status::bagFull);
    MachineDrawReply reply;
    for (int i = 0; i < count; ++i) {
        const int price = required(conf().Cross->getSh_Item(state.level)).cost;
        role.spend(Currency::crossCoins, price, cross_status::notEnoughCoins);
        reply.gots.push_back(drawOnce(state));
    }
    reply.lzId = state.level;
    reply.resNum = role.balance(Currency::crossCoins);
    return reply;
}

SummonReply summon(Role& role, const SummonRequest&) {
    MachineState& state = role.state<MachineState>();
    const ConfValue& call = conf().Sys->getValue("shlm_lz_call");
    const int reached = call.at(1).whole();
    require(state.level < reached, cross_status::summonedAlready);
    role.spend(Currency::diamonds, call.at(2).whole(), status::notEnoughDiamonds);
    state.level = reached;
    return {.lzId = state.level, .resNum = role.balance(Currency::crossCoins)};
}

SellDrawsReply sell(Role& role, const SellDrawsRequest&) {
    MachineState& state = role.state<MachineState>();
    require(!state.bag.empty(), cross_status::nothingToTake);
    for (const DrawBagEntry& entry : state.bag) {
        if (entry.mId == token) {
            ++state.fragments;
        } else {
            role.grant(Currency::crossCoins, int64_t{coinsARuneGrade} * (entry.mId / 1000 % 10));
        }
    }
    SellDrawsReply reply{.resNum = role.balance(Currency::crossCoins), .spNum = state.fragments};
    reply.changeList = std::exchange(state.bag, {});
    // The client reckons the gain against what it holds, so the reply goes ahead of the coins' push.
    role.replyFirst();
    return reply;
}

TakeDrawsReply take(Role& role, const TakeDrawsRequest&) {
    MachineState& state = role.state<MachineState>();
    require(!state.bag.empty(), cross_status::nothingToTake);
    for (const DrawBagEntry& entry : state.bag) role.grant(entry.mId, 1);
    return {.changeList = std::exchange(state.bag, {})};
}

FragmentExchangeReply exchange(Role& role, const FragmentExchangeRequest& request) {
    MachineState& state = role.state<MachineState>();
    const FragmentExchangeRow& row = required(conf().Cross->getExchange(request.dhId));
    require(state.fragments >= row.cost, cross_status::notEnoughFragments);
    state.fragments -= row.cost;
    return {.spNum = state.fragments, .gots = role.grant(row.fw_id, 1)};
}

SoulPurchaseReply buyForCoins(Role& role, const SoulPurchaseRequest& request) {
    const SoulGoodsRow& goods = required(conf().Shop->getShShop().find(request.itemId));
    role.spend(Currency::crossCoins, goods.cost_soul, cross_status::notEnoughCoins);
    role.grant(goods.mid, std::max(goods.amount, 1));
    return {};
}

}  // namespace

void installDrawMachine(Rules& rules) {
    rules.on(machine);
    rules.on(draw);
    rules.on(summon);
    rules.on(sell);
    rules.on(take);
    rules.on(exchange);
    rules.on(buyForCoins);
    rules.command("machine LEVEL [FRAGMENTS]", [](const Command& line) {
        MachineState& state = line.role().state<MachineState>();
        state.level = std::clamp(line.number(1), 1, topLevel);
        state.fragments = std::max(line.number(2, state.fragments), 0);
    });
}

}  // namespace gb::dev
