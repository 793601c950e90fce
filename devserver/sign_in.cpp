/*
 * Keeps a sign-in calendar for each role as a day and a claimed flag. Claiming sets the flag and
 * grants the day's awards, and a new day moves the calendar on only if the flag is set.
 */
#include "message/sign_in.h"

#include "conf/registry.h"
#include "conf/shop/qiandao.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

/// A day that was not claimed waits for the player.
struct SignInCalendar {
    int day = 101;
    bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(SignInCalendar, (), (day, claimed))

SignInStateReply sendState(Role& role, const SignInStateRequest&) {
    const auto [day, claimed] = role.state<SignInCalendar>();
    return {.currDay = day, .awardState = claimed ? SignInState::claimed : SignInState::claimable};
}

SignInReply signIn(Role& role, const SignInRequest& request) {
    SignInCalendar& calendar = role.state<SignInCalendar>();
    // The day is compared first, so a wrong one leaves the flag alone. The exchange then refuses a
    // second claim, which finds it already set.
    require(request.day == calendar.day && !std::exchange(calendar.claimed, true));
    const SignInRow& row = required(conf().qiandao->get1DayData(calendar.day));
    std::vector<Reward> awards = row.awards;
    if (role.vip() >= row.vip_lvl)
        awards.insert(awards.end(), row.double_awards.begin(), row.double_awards.end());
    return {.items = role.grant(awards)};
}

void turnCalendar(Role& role) {
    SignInCalendar& calendar = role.state<SignInCalendar>();
    // Assigning a whole new value also resets claimed to false.
    if (calendar.claimed) calendar = {required(conf().qiandao->get1DayData(calendar.day, 1)).id};
}

}  // namespace

void installSignIn(Rules& rules) {
    rules.on(sendState);
    rules.on(signIn);
    rules.onNewDay.add(turnCalendar);
    rules.onChange.add([](Role& role) {
        // The property is set while the day's award is still unclaimed.
        role.setProperty(property_index::REAND_QIAODAO, !role.state<SignInCalendar>().claimed);
    });
}

}  // namespace gb::dev
