/*
 * Keeps the portraits and titles a role owns and lets it wear one of each. Ownership sits in the
 * Honours state, while what is worn sits elsewhere: the title in the profile, the portrait inside
 * the head code. The list replies merge the two sources, and the wear handlers accept only ids
 * that Honours lists.
 */
#include "devserver/profile.h"

#include "message/profile.h"

#include "conf/profile/honours.h"
#include "conf/registry.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

constexpr int portraitDigits = 100;

struct Honours {
    // Portrait 0 is owned from the start, so a role that has won nothing can still go back to it.
    std::vector<int> portraits{0};
    std::vector<int> titles;
};
BOOST_DESCRIBE_STRUCT(Honours, (), (portraits, titles))

IntMap statesOf(const std::vector<int>& owned, int inUse) {
    IntMap states;
    for (const int id : owned) states[id] = id == inUse ? ownership::inUse : ownership::owned;
    return states;
}

TitlesReply sendTitles(Role& role, const TitlesRequest&) {
    return {.titles = statesOf(role.state<Honours>().titles, role.profile().titleId)};
}

WearTitleReply wearTitle(Role& role, const WearTitleRequest& request) {
    require(std::ranges::count(role.state<Honours>().titles, request.titleId) > 0);
    role.profile().titleId = request.titleId;
    return {.titleId = request.titleId};
}

// The portrait in use is the last two decimal digits of the head code: 211 % 100 marks portrait
// 11.
PortraitsReply sendPortraits(Role& role, const PortraitsRequest&) {
    return {.headImgs =
                statesOf(role.state<Honours>().portraits, role.property(Role::headCode) % portraitDigits)};
}

UsePortraitReply usePortrait(Role& role, const UsePortraitRequest& request) {
    require(std::ranges::count(role.state<Honours>().portraits, request.headId) > 0);
    role.setProperty(Role::headCode,
                     withPortrait(role.property(Role::headCode), role.profile().sex, request.headId));
    return {.headId = request.headId};
}

/// Two competitions won, and one still to win.
void decorate(Role& role) {
    // This replaces both lists whole, so portrait 0 has to be named again.
    role.state<Honours>() = {.portraits = {0, 11, 12}, .titles = {302001, 303001}};
}

}  // namespace

bool ownsPortrait(Role& role, int portrait) {
    return std::ranges::count(role.state<Honours>().portraits, portrait) > 0;
}

void installProfile(Rules& rules) {
    rules.on(sendTitles);
    rules.on(wearTitle);
    rules.on(sendPortraits);
    rules.on(usePortrait);
    rules.onVeteran.add(decorate);
}

}  // namespace gb::dev
