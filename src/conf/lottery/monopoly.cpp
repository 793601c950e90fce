/*
 * Answers questions about the dice board from five tables: the price of a roll, a cell's page and
 * kind, the stretch of path to show, and a rank's prize. Cells are found by id, while the roll
 * price and the prizes are found by walking the rows.
 */
#include "conf/lottery/monopoly.h"

#include <algorithm>

namespace gb {

MonopolyConf::MonopolyConf()
    : BaseConf("MonopolyConf"),
      parade_common_("parade_common"),
      parade_map_("parade_map"),
      parade_shop_("parade_shop"),
      rank_award_("rank_award"),
      tour_award_("tour_award") {}

std::optional<int> MonopolyConf::getDiceMoney() const {
    // The setting is found by its name, so its row may have any id.
    for (const NameValueRow& row : parade_common_)
        if (row.name == "consume_count") return row.value.whole();
    return std::nullopt;
}

std::optional<int> MonopolyConf::getMapPage(int cellId) const {
    const ParadeCellRow* cell = parade_map_.find(cellId);
    return cell ? std::optional(cell->page) : std::nullopt;
}

std::optional<int> MonopolyConf::getMapType(int cellId) const {
    const ParadeCellRow* cell = parade_map_.find(cellId);
    return cell ? std::optional(cell->type) : std::nullopt;
}

std::pair<std::vector<const ParadeCellRow*>, std::vector<int>> MonopolyConf::getParadeMap(int cellId) const {
    constexpr int pagesShown = 4;
    std::pair<std::vector<const ParadeCellRow*>, std::vector<int>> shown;
    const std::optional<int> first = getMapPage(cellId);
    if (!first) return shown;
    auto& [cells, pages] = shown;
    for (const ParadeCellRow* cell : getAllParadeMap()) {
        // The window is half open: a cell on page 2 admits pages 2 to 5, and those that the path
        // lacks simply add nothing.
        if (cell->page < *first || cell->page >= *first + pagesShown) continue;
        cells.push_back(cell);
        if (std::ranges::find(pages, cell->page) == pages.end()) pages.push_back(cell->page);
    }
    // Cells come in order of id, which need not be the order of their pages.
    std::ranges::sort(pages);
    return shown;
}

const std::vector<Reward>* MonopolyConf::getRankAward(int rank) const {
    // The place is a column, not the key, and the first row with it wins. The result points into
    // the table, so it must not outlive this accessor.
    for (const ParadeRankRow& row : rank_award_)
        if (row.rank == rank) return &row.awards;
    return nullptr;
}

}  // namespace gb
