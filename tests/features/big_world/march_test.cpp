/*
 * Checks which offer follows from a player's own allowance, the highest allowance and the number
 * already bought.
 */
#include "features/big_world/march_view.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(FlyChargeOffer, TheHighestAllowanceSellsOutWhileALowerOneIsOfferedAVipLevel) {
    struct Case {
        int own, top, bought;
        ChargeOffer offer;
    };
    // An own allowance of 0 does not stop buying: below a top of 9, eight bought still gives buy
    // and nine gives soldOut.
    const Case cases[] = {
        {3, 9, 2, ChargeOffer::buy},      {3, 9, 3, ChargeOffer::recharge}, {9, 9, 9, ChargeOffer::soldOut},
        {9, 9, 12, ChargeOffer::soldOut}, {0, 9, 8, ChargeOffer::buy},      {0, 9, 9, ChargeOffer::soldOut},
        {0, 0, 0, ChargeOffer::soldOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " of " << c.top << ", bought " << c.bought);
        EXPECT_EQ(chargeOffer(c.own, c.top, c.bought), c.offer);
    }
}

}  // namespace
}  // namespace gb
