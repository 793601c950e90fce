/*
 * Gathers one edition's id-and-value rows into a single typed table. One lambda fetches a row's
 * value from the edition's own source, a second turns a list of lists into reward lists, and the
 * rest assigns row ids to fields. The table is built anew on each call and returned by value.
 */
#include "conf/activity/lucky_star.h"

#include "conf/activity/active.h"

namespace gb {

LuckyStarTable luckyStarTable(const activeConf& tables, LuckyStarEdition edition) {
    const auto value = [&](int id) -> const ConfValue& {
        const NameValueRow* row =
            edition == LuckyStarEdition::first ? tables.getLuckItem(id) : tables.getLuckItem2(id);
        return columnOrEmpty(row, &NameValueRow::value);
    };
    const auto rewardLists = [&](int id) {
        std::vector<std::vector<Reward>> lists;
        for (const ConfValue& list : value(id).list()) lists.push_back(list.rewards());
        return lists;
    };

    using namespace lucky_star_row;
    // Cell fields are counted from 1: of {1, 50, 3, 0, 0, 20}, at(2) is item 50, at(3) amount 3
    // and at(6) weight 20. The index is not kept, so the list's own order decides which cell is n.
    LuckyStarTable table;
    // A cell is {index, item id, amount, two numbers of the server's, weight}.
    for (const ConfValue& cell : value(itemList).list())
        table.cells.push_back(
            {.mId = cell.at(2).whole(), .amount = cell.at(3).whole(), .weight = cell.at(6).whole()});
    table.freeTime = value(free_time).whole();
    table.oneCost = value(one_cost_diamond).whole();
    table.tenCost = value(ten_cost_diamond).whole();
    table.praiseFreeCount = value(praise_free_count).whole();
    table.oneLucky = value(one_lucky_value).whole();
    table.tenLucky = value(ten_lucky_value).whole();
    table.boxThresholds = value(treasure_lucky_value).wholes();
    table.boxes = rewardLists(treasure_items);
    table.rankPrizes = rewardLists(rank_items);
    table.popPrizes = value(pop_items).rewards();
    table.praiseLimit = value(praise_limit_time).whole();
    table.rankMinLucky = value(rank_min_lucky_value).whole();
    // An unconditional assignment would always fill the optional, and a missing row could no
    // longer be told from a limit of 0.
    if (value(lucky_star_level_limit).isNumber()) table.levelLimit = value(lucky_star_level_limit).whole();
    return table;
}

}  // namespace gb
