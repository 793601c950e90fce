/*
 * Lists a hole's attributes and selects holes by page and step. The selections build on one
 * another: the step filter and the highest step both start from the rows of a page, so the seat
 * check there holds for them too.
 */
#include "conf/fruit/fruit.h"

#include "engine/base/log.h"

namespace gb {

std::vector<FruitRow::Attribute> FruitRow::attributes() const {
    const std::pair<int, std::optional<int>> columns[] = {
        {102, att_102}, {105, att_105}, {103, att_103}, {116, att_116}, {106, att_106}, {108, att_108},
        {110, att_110}, {109, att_109}, {120, att_120}, {119, att_119}, {107, att_107}, {125, att_125},
        {122, att_122}, {123, att_123}, {124, att_124}, {121, att_121}};
    std::vector<Attribute> present;
    for (int label = 1; const auto& [property, value] : columns) {
        if (value) present.push_back({property, label, *value});
        // The label also moves past a missing column, because captions are numbered by position in
        // the full list: with 102 and 103 alone present, the labels are 1 and 3.
        ++label;
    }
    return present;
}

FruitConf::FruitConf() : BaseConf("FruitConf"), holes_("fruit_hc") {}

const FruitRow* FruitConf::getItemData(int id) const {
    const FruitRow* row = holes_.find(id);
    if (!row) log::debug("合成果实配置没有这个id={}", id);
    return row;
}

std::vector<const FruitRow*> FruitConf::getDataByIdxPage(int page) const {
    std::vector<const FruitRow*> rows;
    for (const FruitRow& row : holes_) {
        // The second test keeps seat 00 alone: 101010203 maps to 100010203, so that row is
        // dropped.
        if (row.page() == page && row.id == rowId(row.id)) rows.push_back(&row);
    }
    if (rows.empty()) log::debug("没有这样的数据");
    return rows;
}

std::vector<const FruitRow*> FruitConf::getDataByIdxPageStep(int page, int step) const {
    std::vector<const FruitRow*> rows = getDataByIdxPage(page);
    std::erase_if(rows, [step](const FruitRow* row) { return row->jie != step; });
    if (rows.empty()) log::debug("读取配置错误出战位=00分类={}", page);
    return rows;
}

int FruitConf::getStepNum(int page) const {
    // A page without rows gives 0.
    int highest = 0;
    for (const FruitRow* row : getDataByIdxPage(page)) highest = std::max(highest, row->jie);
    return highest;
}

}  // namespace gb
