/*
 * Loads the shop settings from shop_global and three kinds of goods from their own tables.
 */
#include "conf/task/shop.h"

namespace gb {

ShopConf::ShopConf()
    : BaseConf("ShopConf"),
      settings_("shop_global"),
      pointGoods_("shop_hy_item"),
      soulGoods_("shop_soul_item"),
      integralGoods_("shop_integral_item") {}

}  // namespace gb
