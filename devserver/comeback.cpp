/*
 * Notes the time of each login and, when one follows the last by a week or more, opens a run of
 * daily rewards. The day of the run is derived from the clock on each request, and a claim is
 * accepted for that day alone, so a day missed cannot be made up. The onChange hook lights the
 * client's mark while today's reward is unclaimed.
 */
#include "message/comeback.h"

#include "conf/activity/activity_ids.h"
#include "conf/activity/gifts.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "message/login.h"

// The returning player: a role that logs in after a week away gets seven days of rewards.

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int comebackDays = 7;
constexpr int64_t awayLongEnough = 7 * secondsADay;

struct Comeback {
    // Written at logins, so an absence is measured from one login to the next; 0 before the first.
    int64_t lastSeen = 0;
    /// The midnight of the first day back; 0 while the player has not been away.
    int64_t start = 0;
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(Comeback, (), (lastSeen, start, claimed))

/// 1 to 7 during the comeback, else 0.
int comebackDay(Role& role) {
    const Comeback& back = role.state<Comeback>();
    if (back.start <= 0) return 0;
    const int64_t days = (midnightOf(now()) - back.start) / secondsADay + 1;
    // A clock set back before the start gives a day below 1, which counts as no comeback.
    return days >= 1 && days <= comebackDays ? int(days) : 0;
}

// Clearing the claims lets a later comeback pay all its days again.
void begin(Role& role) {
    Comeback& back = role.state<Comeback>();
    back.start = midnightOf(now());
    back.claimed.clear();
    // The run ends at a midnight: begun at noon, it has six and a half days left.
    setActivityTime(role, activity_id::comeback, back.start + comebackDays * secondsADay - now());
}

std::vector<int32_t> states(Role& role) {
    const auto& claimed = role.state<Comeback>().claimed;
    std::vector<int32_t> list;
    for (int dayNumber = 1; dayNumber <= comebackDays; ++dayNumber)
        list.push_back(std::ranges::find(claimed, dayNumber) != claimed.end());
    return list;
}

ComebackReply comebackState(Role& role, const ComebackRequest&) {
    const int today = comebackDay(role);
    require(today > 0);
    return {.comeBackDay = today, .itemStateList = states(role)};
}

ComebackClaimReply claimComeback(Role& role, const ComebackClaimRequest& request) {
    const int today = comebackDay(role);
    require(today > 0 && request.itemIndex == today);
    auto& claimed = role.state<Comeback>().claimed;
    require(std::ranges::find(claimed, today) == claimed.end());
    const ComebackDayRow& row = required(conf().OldPlayer->getData().find(today));
    role.grant(row.itemList);
    claimed.push_back(today);
    return {.comeBackDay = today, .itemStateList = states(role)};
}

void seen(Role& role) {
    Comeback& back = role.state<Comeback>();
    // Must read lastSeen before it is overwritten below. The test for 0 keeps a new role from
    // counting as returned.
    if (back.lastSeen > 0 && now() - back.lastSeen >= awayLongEnough) begin(role);
    back.lastSeen = now();
}

}  // namespace

void installComeback(Rules& rules) {
    rules.on(comebackState);
    rules.on(claimComeback);
    rules.onLogin.add([](Role& role, RoleDataReply&) { seen(role); });
    rules.onChange.add([](Role& role) {
        const int today = comebackDay(role);
        // The test of today comes first because day 0 would index the list at -1.
        const bool waiting = today > 0 && !states(role)[today - 1];
        role.setProperty(OLDPLAYER, waiting);
    });
    rules.command("comeback", [](const Command& line) { begin(line.role()); });
}

}  // namespace gb::dev
