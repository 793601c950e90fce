#pragma once

#include <optional>
#include <vector>

#include "conf/table.h"

namespace gb {

class activeConf;

/// The lucky star runs in two editions with the same rules, each with its own table.
enum class LuckyStarEdition { first = 1, second = 2 };

/// A cell of the dial. The double cell has the item id -2.
struct LuckyStarCell {
    int mId = 0;
    int amount = 0;
    /// Out of the weights of all sixteen; read by the server alone.
    int weight = 0;
};

/// One edition's table, by the meaning of its rows. What a row lacks is empty or 0.
struct LuckyStarTable {
    static constexpr int doubleCell = -2;

    /// Cell n of the dial is entry n - 1.
    std::vector<LuckyStarCell> cells;
    int freeTime = 0;
    int oneCost = 0;
    int tenCost = 0;
    /// Praises that earn one more free draw.
    int praiseFreeCount = 0;
    int oneLucky = 0;
    int tenLucky = 0;
    /// Lucky value that boxes 1 to 5 need, and what they hold.
    std::vector<int> boxThresholds;
    std::vector<std::vector<Reward>> boxes;
    /// The prizes of ranking places 1 to 3.
    std::vector<std::vector<Reward>> rankPrizes;
    /// The most praised ranked player's award.
    std::vector<Reward> popPrizes;
    int praiseLimit = 0;
    int rankMinLucky = 0;
    /// None, and nobody may draw.
    std::optional<int> levelLimit;
};

LuckyStarTable luckyStarTable(const activeConf& tables, LuckyStarEdition edition);

}  // namespace gb
