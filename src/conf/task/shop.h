#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// The rows of shop_global that the client reads.
namespace shop_setting {
enum Id : int {
    /// The price of the next paid refresh of the point shop, by the refreshes made today.
    hy_ref_cost = 13,
    /// What each activity chest holds, and the points that open it.
    hy_awards = 14,
    hy_need = 15,
};
}

struct PointGoodsRow {
    int id = 0;
    int mid = 0;
    int amount = 0;
    int money_type = 0;
    int money_price = 0;
    /// Its weight in the draw for the shelves.
    int gailv = 0;
};
BOOST_DESCRIBE_STRUCT(PointGoodsRow, (), (id, mid, amount, money_type, money_price, gailv))

struct SoulGoodsRow {
    int id = 0;
    int mid = 0;
    int amount = 0;
    int cost_soul = 0;
};
BOOST_DESCRIBE_STRUCT(SoulGoodsRow, (), (id, mid, amount, cost_soul))

struct IntegralGoodsRow {
    int id = 0;
    int itemId = 0;
    /// Of the first purchase, the second, and so on; as many as can be made.
    std::vector<int> price;
    int isNoLimit = 0;
};
BOOST_DESCRIBE_STRUCT(IntegralGoodsRow, (), (id, itemId, price, isNoLimit))

/// The shops' settings, and the goods of the shops that take coins of their own.
class ShopConf : public BaseConf {
public:
    ShopConf();

    /// No value when there is no such row.
    const ConfValue& getValue(int id) const {
        return columnOrEmpty(settings_.find(id), &NameValueRow::value);
    }
    const Table<PointGoodsRow>& getHyShopItems() const { return pointGoods_; }
    const Table<SoulGoodsRow>& getShShop() const { return soulGoods_; }
    const Table<IntegralGoodsRow>& getIntegralItem() const { return integralGoods_; }

private:
    Table<NameValueRow> settings_;
    Table<PointGoodsRow> pointGoods_;
    Table<SoulGoodsRow> soulGoods_;
    Table<IntegralGoodsRow> integralGoods_;
};

}  // namespace gb
