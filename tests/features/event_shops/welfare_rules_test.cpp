/*
 * Checks the price and remaining count of points goods, and the order and state of awards. Both
 * award checks read a map from id to number, but the numbers mean different things in each.
 */
#include <gtest/gtest.h>

#include "conf/activity/welfare_rows.h"
#include "conf/task/shop.h"
#include "features/double_eleven/double_panels.h"
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/ji_fen_shop.h"

namespace gb {
namespace {

TEST(WelfareRules, PointsPricesRiseWithEachPurchaseUpToTheLimit) {
    const IntegralGoodsRow limited{.id = 1, .itemId = 1, .price = {21, 25, 37, 40}};
    const IntegralGoodsRow open{.id = 8, .itemId = 1, .price = {50}, .isNoLimit = 1};
    struct Case {
        const IntegralGoodsRow& row;
        int bought;
        int64_t price, left;
    };
    // Past the limit the price stays at its last entry and the remaining count at 0: nine bought
    // of four gives 40 and 0, not -5.
    for (const Case& test : {Case{limited, 0, 21, 4}, Case{limited, 3, 40, 1}, Case{limited, 4, 40, 0},
                             Case{limited, 9, 40, 0}, Case{open, 0, 50, 1}, Case{open, 7, 50, 0}}) {
        EXPECT_EQ(integralPrice(test.row, test.bought), test.price) << test.bought;
        EXPECT_EQ(integralLeft(test.row, test.bought), test.left) << test.bought;
    }
}

TEST(WelfareRules, ClaimableAwardsComeFirstAndClaimedOnesLast) {
    std::vector<CrystalAwardRow> rows;
    // Filled from the highest id down, so the ascending ids expected below must come from the
    // sorting.
    for (int id = 1007; id >= 1001; --id) rows.push_back({.id = id, .day = id - 1000});
    // Pointers are taken only once rows is full, because push_back may move its elements.
    std::vector<const CrystalAwardRow*> pointers;
    for (const CrystalAwardRow& row : rows) pointers.push_back(&row);
    std::vector<int> order;
    // Here 1 sorts first and 2 last; 0 and a missing entry share the middle.
    for (const CrystalAwardRow* row : orderAwards(pointers, {{1001, 2}, {1002, 1}, {1003, 0}}))
        order.push_back(row->id);
    EXPECT_EQ(order, (std::vector{1002, 1003, 1004, 1005, 1006, 1007, 1001}));

    // Here 1 is claimable and 0 is already claimed, unlike the 0 in the map above.
    const IntMap signs{{1003, 1}, {1001, 0}};
    EXPECT_EQ(tierState(signs, 1003), TierState::claimable);
    EXPECT_EQ(tierState(signs, 1001), TierState::claimed);
    EXPECT_EQ(tierState(signs, 1002), TierState::locked) << "a tier without an entry is locked";
}

}  // namespace
}  // namespace gb
