/*
 * Serves the guide book's three pages, each from its own table. getPageData picks the page's table
 * through rows, sorts it by id and keeps the children of one parent.
 */
#include "conf/task/strategy.h"

namespace gb {

StrategyConf::StrategyConf()
    : BaseConf("StrategyConf"), conf1("strategy_conf"), conf2("strategy_conf_2"), conf3("strategy_conf_3") {}

std::vector<const StrategyRow*> StrategyConf::getPageData(Page page, int parent) const {
    auto rows = this->rows(page).sortedBy(&StrategyRow::id);
    // Integer division: row 1203 belongs to parent 12, and ids below 100 belong to parent 0.
    std::erase_if(rows, [parent](const StrategyRow* row) { return row->id / 100 != parent; });
    return rows;
}

const Table<StrategyRow>& StrategyConf::rows(Page page) const {
    return page == Page::topics ? conf1 : page == Page::subTopics ? conf2 : conf3;
}

std::string StrategyConf::getResPath(Page page) {
    return page == Page::sources ? "res/views/ui_res/imagefont/" : "res/views/ui_res/icon/";
}

}  // namespace gb
