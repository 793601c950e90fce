/*
 * Reads one price column, picked by a member pointer, from the row of the n-th purchase.
 */
#include "conf/buy_price.h"

namespace gb {

buypriceConf::buypriceConf() : BaseConf("buypriceConf"), conf_("buy_count_price") {}

std::optional<int> buypriceConf::price(int n, Kind kind) const {
    return column(lookUp(conf_, n), kind);
}

int buypriceConf::priceOrLargest(int n, Kind kind) const {
    const BuyPriceRow* row = conf_.find(n);
    return row ? row->*kind : largest(kind);
}

int buypriceConf::largest(Kind kind) const {
    // Scans every row, so prices need not rise with n; an empty table gives 0.
    int most = 0;
    for (const BuyPriceRow& row : conf_) most = std::max(most, row.*kind);
    return most;
}

}  // namespace gb
