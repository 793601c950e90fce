/*
 * Works out the tower's awards, difficulty, box prices and sweep gains, partly from its three
 * configuration tables, partly from the shared box prices, and for sweeps by arithmetic on stage
 * ids.
 */
#include "conf/tower/tower.h"

#include "conf/buy_price.h"
#include "conf/item_record.h"
#include "conf/registry.h"

namespace gb {

TowerTables::TowerTables() : stages_("pata_fuben"), difficulties_("pata_config"), ranks_("pata_award") {}

std::vector<StarAward> TowerTables::getTowerStarAward(int difficulty) const {
    std::vector<StarAward> awards;
    for (const auto& entry :
         columnOrEmpty(difficulties_.find(difficulty), &TowerDifficultyRow::start_awards)) {
        // An entry {15, 101, 2, 102, 5} gives 15 stars with 2 of item 101 and 5 of item 102. An
        // empty entry still adds an award, so later ones keep their index.
        StarAward& award = awards.emplace_back(entry.empty() ? 0 : entry.front());
        for (size_t i = 2; i < entry.size(); i += 2) award.items.push_back({entry[i - 1], entry[i]});
    }
    return awards;
}

std::optional<int> TowerTables::getTowerAward(int difficulty, int rank) const {
    // Rows of all difficulties are numbered in one run: difficulty 2, rank 3 is row 13. Unchecked,
    // rank 11 of difficulty 1 would read difficulty 2's first row.
    if (rank < 1 || rank > tower::rankedPlaces) return std::nullopt;
    const TowerRankRow* row = ranks_.find((difficulty - 1) * tower::rankedPlaces + rank);
    for (const Reward& reward : columnOrEmpty(row, &TowerRankRow::rank_awards)) {
        if (reward.id == diamondItemId) return reward.amount;
    }
    return std::nullopt;
}

int TowerTables::towerDifficultyFor(int64_t power) const {
    int difficulty = 1;
    for (const TowerDifficultyRow& row : difficulties_) {
        // The last match wins, so this relies on rows in order of rising power_begin.
        if (power >= row.power_begin) difficulty = row.id;
    }
    return difficulty;
}

int towerBoxPrice(int difficulty, int count, int bought) {
    int sum = 0;
    // With 2 bought and 3 wanted, this adds boxes 3, 4 and 5.
    for (int box = bought + 1; box <= bought + count; ++box) {
        const BuyPriceRow* row = conf().buyprice->getTowerPricex().find(box);
        if (const int* price = entryAt(columnOrEmpty(row, &BuyPriceRow::pata_box), difficulty)) sum += *price;
    }
    return sum;
}

int starAwardsSwept(int limitId, int position, int stars) {
    const int floors = getTowerGq(limitId) - getTowerGq(position) + 1;
    // From floor 5 to 14 with 20 stars: 5 left over plus 3 for each of 10 floors is 35, so 2
    // awards.
    return std::max(0, (stars % tower::starsPerAward + tower::opponents * floors) / tower::starsPerAward);
}

}  // namespace gb
