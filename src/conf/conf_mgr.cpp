/*
 * Reads single columns of the item, level and card tables. A small helper per table finds the row
 * and reports a missing one, then the public method hands the row, possibly null, to column or
 * columnOrEmpty, so no method needs its own null check. The tables come from conf(), which must be
 * set up before the first call.
 */
#include "conf/conf_mgr.h"

#include "conf/card.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/role.h"

namespace gb {
namespace {

template <class Row>
const Row* reported(const Row* row, int id) {
    // Levels and cards are reported through the same function as items, so the number in the
    // report may be any of the three.
    if (!row) reportUnknownItem(id);
    return row;
}

const ItemRow* itemRow(int mId) {
    return reported(conf().Item->getItemConf(mId), mId);
}

const LevelRow* levelRow(int level) {
    return reported(conf().Role->findLevel(level), level);
}

const CardRow* cardRow(int cardId) {
    return reported(conf().Card->find(cardId), cardId);
}

}  // namespace

std::optional<int> ConfMgr::getItemID(int mId, int stage) {
    // The row serves only as a check: an unknown item is reported and gives nothing, and getCardId
    // is not asked. The stage is passed on as it is.
    return itemRow(mId) ? conf().Item->getCardId(mId, stage) : std::nullopt;
}

const std::string& ConfMgr::getItemName(int mId) {
    return columnOrEmpty(itemRow(mId), &ItemRow::name);
}

const std::string& ConfMgr::getItemDescribe(int mId) {
    return columnOrEmpty(itemRow(mId), &ItemRow::describe);
}

std::optional<int> ConfMgr::getItemSrc(int mId) {
    return column(itemRow(mId), &ItemRow::src);
}

std::optional<int> ConfMgr::getItemQuality(int mId) {
    return column(itemRow(mId), &ItemRow::color);
}

std::optional<int> ConfMgr::getItemType(int mId) {
    return column(itemRow(mId), &ItemRow::type);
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

// The numbered columns agree with those of items: att_102 is attack, att_103 defence and att_105
// hit points. Here att_101 is the level's experience.
std::optional<int> ConfMgr::getPlayerExp(int level) {
    return column(levelRow(level), &LevelRow::att_101);
}

std::optional<int> ConfMgr::getPlayerMaxHp(int level) {
    return column(levelRow(level), &LevelRow::att_105);
}

std::optional<int> ConfMgr::getPlayeAtk(int level) {
    return column(levelRow(level), &LevelRow::att_102);
}

std::optional<int> ConfMgr::getPlayerDef(int level) {
    return column(levelRow(level), &LevelRow::att_103);
}

const std::string& ConfMgr::getCardName(int cardId) {
    return columnOrEmpty(cardRow(cardId), &CardRow::name);
}

std::optional<int> ConfMgr::getCardSrc(int cardId) {
    return column(cardRow(cardId), &CardRow::img_src);
}

}  // namespace gb
