/*
 * Grants the welcome gift once to each role and refuses other codes, an expired one with its own
 * status.
 */
#include "message/gift_code.h"

#include "devserver/rules.h"

namespace gb::dev {
namespace {

constexpr std::string_view welcomeCode = "WELCOME";
constexpr std::string_view expiredCode = "LASTYEAR";
constexpr Reward welcomeGift[] = {{221051002, 200}, {221051001, 50'000}, {221015001, 1}};

struct GiftCodeUse {
    bool welcomed = false;
};
BOOST_DESCRIBE_STRUCT(GiftCodeUse, (), (welcomed))

GiftCodeReply redeem(Role& role, const GiftCodeRequest& request) {
    require(request.giftCode != expiredCode, gift_code_status::expired);
    require(request.giftCode == welcomeCode, gift_code_status::unknown);
    // Reading and setting the mark is one step, reached only with the right code, so a wrong code
    // does not use up the gift.
    require(!std::exchange(role.state<GiftCodeUse>().welcomed, true), gift_code_status::used);
    return {.itrems = role.grant(welcomeGift)};
}

}  // namespace

void installGiftCode(Rules& rules) {
    rules.on(redeem);
}

}  // namespace gb::dev
