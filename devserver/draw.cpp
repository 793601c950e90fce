/*
 * Draws cards for tickets or diamonds, with a free single each time a wait has passed. draw lets
 * payAndDraw take the price and pick the prizes, then reads DrawState afterwards, so the reply
 * shows the new wait and round, and grants the prizes. Ten-draws and ticket draws leave that state
 * alone.
 */
#include "message/draw.h"

#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/chance.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"

namespace gb::dev {
namespace {

constexpr int sureQuality = 5;

struct DrawState {
    int64_t freeAt = 0;
    /// The single diamond draws made so far.
    int singles = 0;
};
BOOST_DESCRIBE_STRUCT(DrawState, (), (freeAt, singles))

int setting(std::string_view name) {
    return conf().Sys->getValue(name).whole();
}

/// Single draws in one round towards a sure prize.
int roundOfSingles() {
    return std::max(setting("lucky_one_bd_count"), 1);
}

Reward cardOfAtLeast(int quality) {
    const int roll = rng().between(1, 100);
    // Each comparison that holds adds one quality step. From 3, rolls of 21 to 100 stay at 3,
    // rolls of 4 to 20 give 4, and 1 to 3 give 5.
    return {anyItem(pack_type::SPRITE, quality + (roll <= 20) + (roll <= 3)), 1};
}

std::vector<Reward> cards(int count) {
    constexpr int usualQuality = 3;
    std::vector<Reward> drawn;
    while (std::ssize(drawn) < count) drawn.push_back(cardOfAtLeast(usualQuality));
    return drawn;
}

std::vector<Reward> drawSingle(Role& role) {
    DrawState& state = role.state<DrawState>();
    // freeAt starts at 0, so a new role's first single costs nothing. Free singles count towards
    // the round like paid ones.
    if (wallClock().now() >= state.freeAt) {
        state.freeAt = wallClock().now() + setting("lucky_one_time");
    } else {
        role.spend(Currency::diamonds, setting("lucky_zs1_money"), tooPoorToDraw);
    }
    // The first single ever gives a fixed item, even if a round is one draw long.
    if (++state.singles == 1) return {{setting("lucky_zs1_one_piece"), 1}};
    return state.singles % roundOfSingles() ? cards(1) : std::vector{cardOfAtLeast(sureQuality)};
}

std::vector<Reward> drawTen(Role& role) {
    role.spend(Currency::diamonds, setting("lucky_zs10_money"), tooPoorToDraw);
    std::vector<Reward> drawn = cards(mostDrawsAtOnce - 1);
    drawn.push_back(cardOfAtLeast(sureQuality));
    return drawn;
}

std::vector<Reward> drawWithTickets(Role& role, int most) {
    // Holding no ticket still asks for one, so the spend cannot be for zero and give cards for
    // nothing.
    const int tickets = std::clamp(role.count(drawTicket), 1, most);
    role.spend(drawTicket, tickets, tooPoorToDraw);
    return cards(tickets);
}

std::vector<Reward> payAndDraw(Role& role, DrawKind kind) {
    switch (kind) {
        case DrawKind::none: return {};
        case DrawKind::ticket: return drawWithTickets(role, 1);
        case DrawKind::single: return drawSingle(role);
        case DrawKind::ten: return drawTen(role);
        case DrawKind::tickets: return drawWithTickets(role, mostDrawsAtOnce);
    }
    refuse();
}

DrawReply draw(Role& role, const DrawRequest& request) {
    const std::vector<Reward> drawn = payAndDraw(role, request.ctype);
    if (!drawn.empty()) role.did(Event::draw, int(drawn.size()));
    const DrawState& state = role.state<DrawState>();
    // In a round of 10, after 3 singles the reply says 7 to go; after the 10th, the sure one, it
    // says 10 again.
    const int cycle = roundOfSingles();
    return {.lastTime = int(std::max<int64_t>(state.freeAt - wallClock().now(), 0)),
            .bdCount = cycle - state.singles % cycle,
            .items = role.grant(drawn)};
}

}  // namespace

void installDraw(Rules& rules) {
    rules.on(draw);
}

}  // namespace gb::dev
