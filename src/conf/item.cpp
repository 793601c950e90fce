/*
 * Resolves an item id, often with the held item's properties, to names, pictures, models, skills
 * and single columns. Questions about a card take two steps: stageOf turns the stored stage into a
 * position in the row's srcs, and the card id found there is put to CardConf. The lookups differ
 * in what they log: lookUp and described report an unknown id, while a bare find stays silent.
 */
#include "conf/item.h"

#include "conf/assets.h"
#include "conf/card.h"
#include "conf/constants.h"
#include "engine/base/log.h"

namespace gb {
namespace {

// The property counts from 0 and the lists from 1, so a stored 2 gives 3. Without properties the
// first stage is meant.
int stageOf(const PropertyMap* propertys) {
    // A stage from the server may be any number, so the sum must not overflow.
    constexpr int beyondAnyStage = 1000;
    return propertys ? std::min(propertys->get(item_property::stage), beyondAnyStage) + 1 : 1;
}

// Zero or negative steps leave the name bare.
std::string withPlus(const std::string& name, int64_t steps) {
    return steps > 0 ? fmt::format("{}+{}", name, steps) : name;
}

}  // namespace

void reportUnknownItem(int64_t id) {
    log::debug("找不到ID {}物品！", id);
}

// The card tables are held by reference and must outlive this object.
ItemConf::ItemConf(const CardConf& cards) : BaseConf("ItemConf"), conf_("item"), cards_(cards) {}

std::optional<int> ItemConf::read(int mId, Column member) const {
    return column(lookUp(conf_, mId), member);
}

const ItemRow* ItemConf::described(int mId) const {
    const ItemRow* row = conf_.find(mId);
    if (!row) reportUnknownItem(mId);
    return row;
}

// Keeps two cases apart: an unknown id gives nullopt, a known item without the stat gives 0.
std::optional<int> ItemConf::stat(int mId, Column member) const {
    const ItemRow* row = described(mId);
    if (!row) return std::nullopt;
    return (row->*member).value_or(0);
}

std::string ItemConf::getName(int mId, const PropertyMap* propertys, bool next) const {
    const ItemRow* row = lookUp(conf_, mId);
    if (!row) return {};
    // Equipment is settled before the card branch, so `next` has no effect on it.
    if (propertys && row->type == pack_type::EQUIPMENT)
        return withPlus(row->name, propertys->get(item_property::refineLevel));
    if (!propertys || row->type != pack_type::SPRITE) return row->name;

    const int* cardId = entryAt(row->srcs, stageOf(propertys));
    // A stage that the row does not list gives an empty name, not the item's own.
    if (!cardId) return {};
    // With 3 evolution steps, `next` shows +4. The sum is made in 64 bits so that the largest int
    // plus one cannot overflow.
    return withPlus(cards_.getName(*cardId), int64_t{next} + propertys->get(item_property::evolutionSteps));
}

const std::string& ItemConf::getItemDescribe(int mId) const {
    return columnOrEmpty(described(mId), &ItemRow::describe);
}

std::optional<int> ItemConf::getSrc(int mId, const PropertyMap* propertys) const {
    const ItemRow* row = lookUp(conf_, mId);
    if (!row) return std::nullopt;
    // An icon in the row wins over the card's head, whatever the stage.
    if (row->src) return row->src;
    const int* cardId = entryAt(row->srcs, stageOf(propertys));
    return cardId ? cards_.getImageSrc(*cardId) : std::nullopt;
}

std::optional<std::string> ItemConf::getItemSrcbymid(int mId, const PropertyMap* propertys) const {
    const auto src = getSrc(mId, propertys);
    if (!src) return std::nullopt;
    const std::string id = std::to_string(*src);
    // Head and item pictures are found through different path functions, so the type decides which
    // one gets the id.
    return getType(mId) == pack_type::SPRITE ? PathMgr::getImageHeadPath(id) : PathMgr::getItemImagePath(id);
}

std::optional<int> ItemConf::getModel(int mId, const PropertyMap* propertys) const {
    const ItemRow* row = conf_.find(mId);
    // The row's own src is preferred; without it the model comes from the stage's card. An unknown
    // id also takes the second way, where getCardId looks it up again.
    return row && row->src ? row->src : getModelByJJ(mId, stageOf(propertys));
}

std::optional<int> ItemConf::getItemQuality(int mId) const {
    const auto quality = column(conf_.find(mId), &ItemRow::color);
    // Reports both an unknown id and a row without a quality.
    if (!quality) Error(mId);
    return quality;
}

std::optional<int> ItemConf::getCardId(int mId, int stage) const {
    const int* cardId = entryAt(columnOrEmpty(lookUp(conf_, mId), &ItemRow::srcs), stage);
    return cardId ? std::optional(*cardId) : std::nullopt;
}

std::optional<int> ItemConf::getModelByJJ(int mId, int stage) const {
    const auto cardId = getCardId(mId, stage);
    return cardId ? cards_.getModel(*cardId) : std::nullopt;
}

// Returns a reference, hence the static empty string for a miss.
const std::string& ItemConf::getJieName(int mId, int stage) const {
    static const std::string none;
    const auto& names = columnOrEmpty(described(mId), &ItemRow::jienname);
    // Stages below 1 read the first name; one past the end is logged and gives the empty text.
    if (const std::string* name = entryAt(names, std::max(stage, 1))) return *name;
    if (!names.empty()) log::debug("配置表 没有这个阶段..{}", stage);
    return none;
}

int ItemConf::getCardMaxjie(int mId) const {
    const ItemRow* row = lookUp(conf_, mId);
    // An unknown id counts as one stage, but a known item that lists no cards gives 0.
    return row ? static_cast<int>(row->srcs.size()) : 1;
}

std::optional<int> ItemConf::getICardType(const ItemRecord& item) const {
    const auto& cardIds = columnOrEmpty(lookUp(conf_, item.mId), &ItemRow::srcs);
    if (cardIds.empty()) return std::nullopt;
    const int* cardId = entryAt(cardIds, stageOf(&item.propertys));
    // A stage outside the list falls back to the first card here, whereas getSrc and getCardId
    // give nothing.
    return cards_.getKzType(cardId ? *cardId : cardIds.front());
}

const std::vector<int>& ItemConf::getSkillList(int mId, const PropertyMap* propertys) const {
    static const std::vector<int> none;
    // Null is refused here, although stageOf would take it for stage 1.
    if (!propertys) {
        Error("propertys 参数错误！！");
        return none;
    }
    const auto cardId = getCardId(mId, stageOf(propertys));
    return cardId ? cards_.getSkill(*cardId) : none;
}

const std::vector<int>& ItemConf::getGiftList(int mId) const {
    return columnOrEmpty(lookUp(conf_, mId), &ItemRow::tianfu_ids);
}

const std::string& ItemConf::getItemWord(int mId) const {
    return columnOrEmpty(lookUp(conf_, mId), &ItemRow::word);
}

int64_t ItemConf::getUseTime(int mId) const {
    return column(lookUp(conf_, mId), &ItemRow::use_time).value_or(0);
}

int ItemConf::getLimitNum(int mId) const {
    return column(lookUp(conf_, mId), &ItemRow::is_limit).value_or(0);
}

int ItemConf::getis_use_all(int mId) const {
    return column(lookUp(conf_, mId), &ItemRow::is_use_all).value_or(0);
}

std::optional<ItemArgs> ItemConf::getArg1(int mId) const {
    return column(lookUp(conf_, mId), &ItemRow::args);
}

// The pointer leads into the table's row, so it must not outlive that row; null means an unknown
// id or an item that leads nowhere.
const JumpRecord* ItemConf::UseToVire(int mId) const {
    const ItemRow* row = lookUp(conf_, mId);
    return row && row->viewid ? &*row->viewid : nullptr;
}

const std::vector<ConfValue>& ItemConf::FromView(int mId) const {
    return columnOrEmpty(lookUp(conf_, mId), &ItemRow::formView);
}

const std::vector<std::vector<std::string>>& ItemConf::getItemjumpDesc(int mId) const {
    const ItemRow* row = described(mId);
    // An unknown id has already been reported by described, so only a known row with an empty
    // column is logged here.
    if (row && row->jump_desc.empty()) log::debug("没有jump_desc这个属性id={}", mId);
    return columnOrEmpty(row, &ItemRow::jump_desc);
}

const std::vector<std::string>& ItemConf::getJumpMode(int mId) const {
    const ItemRow* row = described(mId);
    if (row && row->mode.empty()) log::debug("没有mode这个属性id={}", mId);
    return columnOrEmpty(row, &ItemRow::mode);
}

const std::vector<std::string>& ItemConf::getJumpFont(int mId) const {
    return columnOrEmpty(described(mId), &ItemRow::jump_font);
}

std::optional<std::string> ItemConf::getExt03Icon(int mId) const {
    // A missing money type becomes 0 and so ends in the default, without a picture. The results
    // are asset keys, not file paths.
    switch (getExt03(mId).value_or(0)) {
        case 1: return "image.GOLD";
        case 2: return "image.ZS";
        case 3: return "image.BADGE";
        case 4: return "icon.GONGXIANIOCN";
        default: return std::nullopt;
    }
}

// This and the next three read only the record, so they work without the item table.
int ItemConf::getBattleProperty(const ItemRecord& item) {
    return item.propertys.get(item_property::battleSlot);
}

int ItemConf::getBattlePropertyTo(const ItemRecord& item) {
    return item.propertys.get(item_property::gridPosition);
}

int ItemConf::getPower(const ItemRecord& item) {
    return item.propertys.get(property_index::POWER);
}

int ItemConf::getLv(const ItemRecord& item) {
    return item.propertys.get(property_index::LV);
}

}  // namespace gb
