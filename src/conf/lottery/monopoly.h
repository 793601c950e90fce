#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "conf/base_conf.h"
#include "conf/lottery/tour_award.h"
#include "conf/value.h"

namespace gb {

/// A cell of the dice board's path. Kinds 1 to 5 pay a prize of `awards` ({0, 0, weight, item id, amount}),
/// kind 6 moves the piece on by `zs_count`'s odds, and kind 7 opens the mysterious shop; only the server
/// reads the two lists.
struct ParadeCellRow {
    int id = 0;
    /// 1 to 4, ten cells each.
    int page = 0;
    int type = 0;
    ConfValue awards;
    ConfValue zs_count;
};
BOOST_DESCRIBE_STRUCT(ParadeCellRow, (), (id, page, type, awards, zs_count))

/// A good of the mysterious shop.
struct ParadeShopRow {
    int id = 0;
    int itemId = 0;
    int amount = 0;
    /// Purchases left: the shop writes the server's count here as it arrives.
    mutable int count = 0;
    /// Diamonds per purchase, and the old price shown beside it.
    int price = 0;
    int original_price = 0;
    int score = 0;
    int gailv = 0;
    int bd = 0;
    int fdb = 0;
};
BOOST_DESCRIBE_STRUCT(ParadeShopRow, (),
                      (id, itemId, amount, count, price, original_price, score, gailv, bd, fdb))

/// What a place of the dice board's ranking wins.
struct ParadeRankRow {
    int id = 0;
    int rank = 0;
    std::vector<Reward> awards;
};
BOOST_DESCRIBE_STRUCT(ParadeRankRow, (), (id, rank, awards))

/// The dice board's settings, path, shop, ranking awards and lap rewards.
class MonopolyConf : public BaseConf {
public:
    MonopolyConf();

    const Table<NameValueRow>& getParadeCommon() const { return parade_common_; }
    /// Diamonds for one roll when no free roll is left; none without the setting.
    std::optional<int> getDiceMoney() const;

    /// Every cell, by id.
    std::vector<const ParadeCellRow*> getAllParadeMap() const {
        return parade_map_.sortedBy(&ParadeCellRow::id);
    }
    /// None for a cell that the path lacks.
    std::optional<int> getMapPage(int cellId) const;
    std::optional<int> getMapType(int cellId) const;

    /// The cells of the four pages from the given cell's page on, by id, and those pages, ascending. Both are
    /// empty for a cell that the path lacks.
    std::pair<std::vector<const ParadeCellRow*>, std::vector<int>> getParadeMap(int cellId) const;

    const Table<ParadeShopRow>& getParadeShop() const { return parade_shop_; }
    std::vector<const TourAwardRow*> getTourAward() const { return tour_award_.sortedBy(&TourAwardRow::id); }
    /// Null for a place without a reward.
    const std::vector<Reward>* getRankAward(int rank) const;

private:
    Table<NameValueRow> parade_common_;
    Table<ParadeCellRow> parade_map_;
    Table<ParadeShopRow> parade_shop_;
    Table<ParadeRankRow> rank_award_;
    Table<TourAwardRow> tour_award_;
};

}  // namespace gb
