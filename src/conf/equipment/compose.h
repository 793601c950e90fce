#pragma once

#include "conf/base_conf.h"

namespace gb {

/// How many cards or pieces make one of the next quality.
inline constexpr int composeSetSize = 5;
inline constexpr int topItemQuality = 7;
inline constexpr int starDownVipLevel = 2;

/// The key of a card's or a piece's row in the tables of composing and of star-down.
int workshopKey(int kind, int quality);

struct StarDownRow {
    int id = 0;
    int money_zs = 0;
    /// The chests, then the gold.
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(StarDownRow, (), (id, money_zs, items))

/// Both lists have one entry.
struct CastingRow {
    int id = 0;
    int money_gold = 0;
    std::vector<Reward> cost_items;
    std::vector<Reward> get_items;
};
BOOST_DESCRIBE_STRUCT(CastingRow, (), (id, money_gold, cost_items, get_items))

class ComposeConf : public BaseConf {
public:
    ComposeConf();

    /// The diamonds that a star-down costs, by `workshopKey`.
    std::optional<int> getItemUse(int id) const { return column(findStarDown(id), &StarDownRow::money_zs); }
    const StarDownRow* findStarDown(int id) const { return starDowns_.find(id); }

    const Table<CastingRow>& getItemCrystal() const { return castings_; }
    /// The row that takes this crystal; null for any other item.
    const CastingRow* castingOf(int mId) const;

private:
    Table<StarDownRow> starDowns_;
    Table<CastingRow> castings_;
};

}  // namespace gb
