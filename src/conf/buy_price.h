#pragma once

#include "conf/base_conf.h"

namespace gb {

/// The diamonds that the day's `id`-th purchase of each kind costs.
struct BuyPriceRow {
    int id = 0;
    int buy_tl = 0, buy_tx = 0, buy_jjc = 0, buy_pata_rest = 0, buy_guild_fb_count = 0;
    int buy_zhaocai = 0, buy_dsj = 0, buy_cross = 0, buy_dayfb = 0;
    /// The five chests of a tower sweep.
    std::vector<int> pata_box;
};
BOOST_DESCRIBE_STRUCT(BuyPriceRow, (),
                      (id, buy_tl, buy_tx, buy_jjc, buy_pata_rest, buy_guild_fb_count, buy_zhaocai, buy_dsj,
                       buy_cross, buy_dayfb, pata_box))

/// Prices the day's n-th refill of a counter; the first is n = 1.
class buypriceConf : public BaseConf {
public:
    buypriceConf();

    // Past the table, these have no price.
    std::optional<int> getPrice(int n) const { return price(n, &BuyPriceRow::buy_tl); }
    std::optional<int> getPriceADV(int n) const { return price(n, &BuyPriceRow::buy_tx); }
    std::optional<int> getZhaocai(int n) const { return price(n, &BuyPriceRow::buy_zhaocai); }
    std::optional<int> getPriceCross(int n) const { return price(n, &BuyPriceRow::buy_cross); }
    std::optional<int> getPriceDayFuben(int n) const { return price(n, &BuyPriceRow::buy_dayfb); }

    // Past the table, these cost the most that they ever do.
    int getAthleticsPrice(int n) const { return priceOrLargest(n, &BuyPriceRow::buy_jjc); }
    int getTowerPrice(int n) const { return priceOrLargest(n, &BuyPriceRow::buy_pata_rest); }
    int getGuildFBPrice(int n) const { return priceOrLargest(n, &BuyPriceRow::buy_guild_fb_count); }
    int getPriceDsj(int n) const { return priceOrLargest(n, &BuyPriceRow::buy_dsj); }
    /// The gold purchases after the `made`-th of the day, `count` of them together.
    int64_t getZhaocaiTotal(int made, int count) const {
        int64_t total = 0;
        for (int64_t n = int64_t{made} + 1; n <= int64_t{made} + count; ++n)
            total += priceOrLargest(int(std::min<int64_t>(n, INT32_MAX)), &BuyPriceRow::buy_zhaocai);
        return total;
    }

    int getPriceMax() const { return largest(&BuyPriceRow::buy_tl); }
    int getZhaocaiMax() const { return largest(&BuyPriceRow::buy_zhaocai); }
    const Table<BuyPriceRow>& getTowerPricex() const { return conf_; }

private:
    using Kind = int BuyPriceRow::*;

    std::optional<int> price(int n, Kind kind) const;
    int priceOrLargest(int n, Kind kind) const;
    int largest(Kind kind) const;

    Table<BuyPriceRow> conf_;
};

}  // namespace gb
