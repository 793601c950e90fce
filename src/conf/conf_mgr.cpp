#include "conf/conf_mgr.h"

#include "conf/item.h"
#include "conf/registry.h"

namespace gb {
namespace {

template <class Row>
const Row* reported(const Row* row, int id) {
    if (!row) reportUnknownItem(id);
    return row;
}

const ItemRow* itemRow(int mId) {
    return reported(conf().Item->getItemConf(mId), mId);
}

}  // namespace

std::optional<int> ConfMgr::getItemID(int mId, int stage) {
    return itemRow(mId) ? conf().Item->getCardId(mId, stage) : std::nullopt;
}

const std::string& ConfMgr::getItemDescribe(int mId) {
    return columnOrEmpty(itemRow(mId), &ItemRow::describe);
}

std::optional<int> ConfMgr::getItemQuality(int mId) {
    return column(itemRow(mId), &ItemRow::color);
}

std::optional<int> ConfMgr::getLocalEquipAtt(int mId) {
    return column(itemRow(mId), &ItemRow::att_102);
}

std::optional<int> ConfMgr::getLocalEquipdef(int mId) {
    return column(itemRow(mId), &ItemRow::att_103);
}

std::optional<int> ConfMgr::getLocalEquipHp(int mId) {
    return column(itemRow(mId), &ItemRow::att_105);
}

}  // namespace gb
