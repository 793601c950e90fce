/*
 * Names the tournament's tables and lists the rows of three of them. The lists hold pointers to
 * the tables' own rows, so they must not outlive this config.
 */
#include "conf/contest/lwds.h"

namespace gb {

LWDSawardsconf::LWDSawardsconf()
    : BaseConf("LWDSawardsconf"),
      awards_("lwds_awards"),
      winners_("lwds_winner"),
      shops_("lwds_shop"),
      shopItems_("lwds_shopitem"),
      stakes_("lwds_jingcai") {}

std::vector<const LwdsAwardRow*> LWDSawardsconf::getAllItemaward() const {
    std::vector<const LwdsAwardRow*> rows;
    for (const LwdsAwardRow& row : awards_) rows.push_back(&row);
    return rows;
}

std::vector<const LwdsShopRow*> LWDSawardsconf::getShoplist() const {
    std::vector<const LwdsShopRow*> rows;
    for (const LwdsShopRow& row : shops_) rows.push_back(&row);
    return rows;
}

std::vector<const LwdsShopItemRow*> LWDSawardsconf::getShopItemByShopID(int shopId) const {
    std::vector<const LwdsShopItemRow*> rows;
    for (const LwdsShopItemRow& row : shopItems_) {
        // A shop without goods gives an empty list, not an error.
        if (row.shopid == shopId) rows.push_back(&row);
    }
    // Only the pointers move; goods with an equal `sort` keep the table's order.
    std::ranges::stable_sort(rows, {}, &LwdsShopItemRow::sort);
    return rows;
}

}  // namespace gb
