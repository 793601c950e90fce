/*
 * Hands out one random prize a day until no slot is left to win. sendSignIn reports the standing
 * and signIn changes it, both refusing while the activity is closed. The slots won sit in
 * role.state and last across days, while the mark for having signed in sits in role.today.
 */
#include "message/rich_rank.h"

#include <algorithm>

#include "conf/activity/active_var.h"
#include "conf/activity/activity_ids.h"
#include "conf/registry.h"
#include "devserver/activities.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/random.h"

namespace gb::dev {
namespace {

constexpr int slots = 7;
constexpr const char* prizesName = "yunyingqiandao";

struct SevenDaySignIn {
    /// The slots won, from 0, in the order won.
    std::vector<int32_t> gotGoods;
};
BOOST_DESCRIBE_STRUCT(SevenDaySignIn, (), (gotGoods))

struct SevenDaySignInToday {
    bool signedIn = false;
};
BOOST_DESCRIBE_STRUCT(SevenDaySignInToday, (), (signedIn))

std::vector<Reward> prizes() {
    // A missing value gives an empty table, which leaves signIn no open slot, so it refuses.
    const ConfValue* value = conf().ActiveVar->getValueByName(prizesName);
    return value ? value->rewards() : std::vector<Reward>{};
}

LimitedSignInReply sendSignIn(Role& role, const LimitedSignInRequest&) {
    require(activityOpen(role, activity_id::sevenDaySignIn));
    return {.gotGoods = role.state<SevenDaySignIn>().gotGoods,
            .awardSign = role.today<SevenDaySignInToday>().signedIn,
            .leftTime = activitySecondsLeft(role, activity_id::sevenDaySignIn),
            .dayLeft = int32_t(untilMidnight())};
}

/// The server picks one of the prizes not won yet.
LimitedSignInClaimReply signIn(Role& role, const LimitedSignInClaimRequest&) {
    require(activityOpen(role, activity_id::sevenDaySignIn), activityEnded);
    auto& got = role.state<SevenDaySignIn>().gotGoods;
    require(!role.today<SevenDaySignInToday>().signedIn);
    const std::vector<Reward> table = prizes();
    std::vector<int32_t> open;
    // A slot is a position in the configured table, so reordering the table changes which prizes
    // count as won. A shorter table offers just the positions it has.
    for (int32_t slot = 0; slot < std::min<int32_t>(slots, int32_t(table.size())); ++slot)
        if (std::ranges::find(got, slot) == got.end()) open.push_back(slot);
    require(!open.empty());
    // With slots 0 and 2 won of seven, open holds 1, 3, 4, 5, 6, and a roll of 2 wins slot 4.
    const int32_t won = open[size_t(rng().between(0, int(open.size()) - 1))];
    got.push_back(won);
    role.today<SevenDaySignInToday>().signedIn = true;
    return {.gotGoods = got, .awardSign = 1, .items = role.grant(std::array{table[size_t(won)]})};
}

}  // namespace

void installDailyWelfare(Rules& rules) {
    rules.on(sendSignIn);
    rules.on(signIn);
}

}  // namespace gb::dev
