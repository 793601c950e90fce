/*
 * Keeps each role's current round of cups, its past rounds and its resets of the day. Requests
 * reach the current round through roundOf, which deals one when none of the right size is stored,
 * so the other functions can index nine prizes without checking. Opening adds a slot to the round,
 * and the number of slots opened sets the next price. A reset files the round in the history
 * before dealing another, and the record reads only that history.
 */
#include <algorithm>

#include "conf/guild/guild.h"
#include "conf/registry.h"
#include "devserver/chance.h"
#include "devserver/guild.h"
#include "devserver/rules.h"
#include "message/shop.h"

// The guild's tech cups: a round of nine distinct prizes from the table, the grand prize always among them;
// the first cup is free and the others cost more and more diamonds; a few resets a day are free.

namespace gb::dev {
namespace {

constexpr int slots = 9;
constexpr size_t keptRounds = 12;
/// A reset past the free ones is not sold, so none can cost diamonds by mistake.
constexpr int32_t noMoreResets = shop_status::noRefreshesLeft;

struct TechRound {
    int round = 0;
    std::vector<int> prizes;
    std::vector<int> opened;
};
BOOST_DESCRIBE_STRUCT(TechRound, (), (round, prizes, opened))

struct GuildTechState {
    TechRound current;
    std::vector<TechRound> past;
};
BOOST_DESCRIBE_STRUCT(GuildTechState, (), (current, past))

struct GuildTechDay {
    int resets = 0;
};
BOOST_DESCRIBE_STRUCT(GuildTechDay, (), (resets))

TechRound newRound(int number) {
    // A copy of the table that can be cut and shuffled: the grand prize is set aside, the rest are
    // shuffled and the first eight of them join it.
    std::vector<TechPrize> all = conf().guild->getAllTechList();
    require(std::ssize(all) >= slots);
    const auto grand = std::ranges::find(all, true, &TechPrize::grand);
    require(grand != all.end());
    // The number is read before the erase below, which invalidates the iterator.
    TechRound round{.round = number, .prizes = {grand->number}};
    all.erase(grand);
    rng().shuffle(all);
    for (size_t i = 0; round.prizes.size() < slots; ++i) round.prizes.push_back(all[i].number);
    // Without this second shuffle the grand prize would lie under the first cup in every round.
    rng().shuffle(round.prizes);
    return round;
}

TechRound& roundOf(Role& role) {
    GuildTechState& state = role.state<GuildTechState>();
    // A new role has no prizes and round number 0, so its first round is number 1.
    if (state.current.prizes.size() != slots) state.current = newRound(state.current.round + 1);
    return state.current;
}

bool isOpen(const TechRound& round, int slot) {
    return std::ranges::count(round.opened, slot) > 0;
}

GuildTechReply stateOf(Role& role) {
    const TechRound& round = roundOf(role);
    GuildTechReply reply{.freeResetCount = role.today<GuildTechDay>().resets};
    // Slots count from 1 and prizes from 0. Prize 12 under an opened cup is sent as 12_1, under a
    // closed one as 12_0.
    for (int slot = 1; slot <= slots; ++slot)
        reply.itemList.push_back(
            fmt::format("{}_{}", round.prizes[size_t(slot - 1)], isOpen(round, slot) ? 1 : 0));
    return reply;
}

void open(Role& role, int slot) {
    require(slot >= 1 && slot <= slots);
    TechRound& round = roundOf(role);
    require(!isOpen(round, slot));
    const int ordinal = static_cast<int>(round.opened.size());
    // The third cup has ordinal 2 and costs getTechZS(2); the ninth has ordinal 8, the highest the
    // price is asked for.
    if (ordinal > 0) role.spend(Currency::diamonds, conf().guild->getTechZS(std::min(ordinal, slots - 1)));
    const std::optional<TechPrize> prize = conf().guild->getTechList(round.prizes[size_t(slot - 1)]);
    require(prize.has_value());
    round.opened.push_back(slot);
    role.grant(prize->itemId, prize->amount);
}

void reset(Role& role) {
    GuildTechDay& day = role.today<GuildTechDay>();
    require(day.resets < conf().guild->getTechTimes().max_reset, noMoreResets);
    ++day.resets;
    GuildTechState& state = role.state<GuildTechState>();
    // The round is copied into the history here, before the assignment below overwrites it. Going
    // through roundOf means that a role without a round files a freshly dealt one, never an empty
    // one.
    state.past.insert(state.past.begin(), roundOf(role));
    if (state.past.size() > keptRounds) state.past.resize(keptRounds);
    state.current = newRound(state.current.round + 1);
}

GuildTechReply cups(Role& role, const GuildTechRequest& request) {
    // The returned guild is not used, since rounds are kept with the role.
    guilds::of(role);
    switch (request.type) {
        case guild_tech_op::state: break;
        case guild_tech_op::open: open(role, request.index); break;
        case guild_tech_op::reset: reset(role); break;
        default: refuse(status::illegal);
    }
    return stateOf(role);
}

GuildTechRecordReply record(Role& role, const GuildTechRecordRequest&) {
    guilds::of(role);
    GuildTechRecordReply reply;
    for (const TechRound& round : role.state<GuildTechState>().past) {
        GuildTechRound shown{.round = round.round};
        for (const int slot : round.opened) {
            // A prize that the table no longer has is left out of the record.
            if (const auto prize = conf().guild->getTechList(round.prizes[size_t(slot - 1)]))
                shown.itemList.push_back(fmt::format("{}_{}", prize->itemId, prize->amount));
        }
        reply.guildRecords.push_back(std::move(shown));
    }
    return reply;
}

}  // namespace

void installGuildTech(Rules& rules) {
    rules.on(cups);
    rules.on(record);
}

}  // namespace gb::dev
