#pragma once

#include "conf/base_conf.h"
#include "conf/item_record.h"
#include "conf/item_row.h"

namespace gb {

class CardConf;

/// Writes the debug line for an id that a table of goods lacks.
void reportUnknownItem(int64_t id);

/// Answers every question about an item id. An unknown id gets a debug line and the getter's default;
/// a text or a list that is not there is empty. Stages count from 1.
class ItemConf : public BaseConf {
public:
    explicit ItemConf(const CardConf& cards);

    const Table<ItemRow>& getall() const { return conf_; }
    /// Null, without a debug line, for an unknown id.
    const ItemRow* getItemConf(int mId) const { return conf_.find(mId); }

    /// With its properties, a card is named after its stage, and "+N" follows a card or a piece of
    /// equipment. `next` previews a card's next evolution step.
    std::string getName(int mId, const PropertyMap* propertys = nullptr, bool next = false) const;
    std::string getName(const ItemRecord& item) const { return getName(item.mId, &item.propertys); }
    const std::string& getItemDescribe(int mId) const;
    /// The id of the icon; for a card, of its stage's head.
    std::optional<int> getSrc(int mId, const PropertyMap* propertys = nullptr) const;
    /// The path of that picture, when the file exists.
    std::optional<std::string> getItemSrcbymid(int mId, const PropertyMap* propertys = nullptr) const;
    std::optional<int> getModel(int mId, const PropertyMap* propertys = nullptr) const;
    std::optional<int> getModelPro(int mId) const { return column(conf_.find(mId), &ItemRow::modelSrc); }
    std::optional<int> getItemQuality(int mId) const;
    int getSort(int mId) const { return read(mId, &ItemRow::sort).value_or(0); }
    std::optional<int> getType(int mId) const { return read(mId, &ItemRow::type); }
    std::optional<int> getBuyPrice(int mId) const { return read(mId, &ItemRow::buy_price); }
    std::optional<int> getBuyType(int mId) const { return read(mId, &ItemRow::buy_type); }
    std::optional<int> getPrice(int mId) const { return column(described(mId), &ItemRow::price); }

    // Cards.
    std::optional<int> getCardId(int mId, int stage) const;
    std::optional<int> getModelByJJ(int mId, int stage) const;
    const std::string& getJieName(int mId, int stage) const;
    /// The number of stages.
    int getCardMaxjie(int mId) const;
    int getCardMaxlv(int mId) const { return column(conf_.find(mId), &ItemRow::max_lvl).value_or(0); }
    /// The restraint type.
    std::optional<int> getICardType(const ItemRecord& item) const;
    const std::vector<int>& getSkillList(int mId, const PropertyMap* propertys) const;
    const std::vector<int>& getGiftList(int mId) const;
    const std::string& getItemWord(int mId) const;
    std::optional<int> getIsCard(int mId) const { return read(mId, &ItemRow::iscard); }
    std::optional<int> getIntimacyID(int mId) const { return read(mId, &ItemRow::qinmi_id); }
    std::optional<int> getItemSjPre(int mId) const { return read(mId, &ItemRow::sj_att_pre); }
    std::optional<int> getItemJHPre(int mId) const { return read(mId, &ItemRow::jh_att_pre); }
    std::optional<int> getItemJJPre(int mId) const { return read(mId, &ItemRow::jj_att_pre); }
    std::optional<int> getItemJJClPre(int mId) const { return read(mId, &ItemRow::jj_cl_pre); }

    // Equipment and runes.
    int getItemPart(int mId) const { return read(mId, &ItemRow::part).value_or(1); }
    int getItemtypePart(int mId) const { return read(mId, &ItemRow::att_type).value_or(1); }
    int getMaxQhLv(int mId) const { return column(conf_.find(mId), &ItemRow::max_lvl).value_or(1); }
    int getMaxJhLv(int mId) const { return column(conf_.find(mId), &ItemRow::max_rank).value_or(1); }
    /// The keys of the strengthening row and the refining row of a level.
    int getEquipmentQhId(int mId, int level) const { return getItemQhPre(mId).value_or(0) + level; }
    int getEquipmentJLId(int mId, int level) const { return getItemJlPre(mId).value_or(0) + level; }
    std::optional<int> getItemSuitId(int mId) const { return read(mId, &ItemRow::suit_id); }
    std::optional<int> getItemQhPre(int mId) const { return read(mId, &ItemRow::qh_att_pre); }
    std::optional<int> getItemJlPre(int mId) const { return read(mId, &ItemRow::jl_att_pre); }
    std::optional<int> getAttPre(int mId) const { return read(mId, &ItemRow::att_pre); }

    // Base stats: 0 where the row has none, and nothing for an unknown id.
    std::optional<int> getloaclEquippower(int mId) const { return stat(mId, &ItemRow::power); }
    std::optional<int> getLocalEquipAtt(int mId) const { return stat(mId, &ItemRow::att_102); }
    std::optional<int> getLocalEquipdef(int mId) const { return stat(mId, &ItemRow::att_103); }
    std::optional<int> getLocalEquipHp(int mId) const { return stat(mId, &ItemRow::att_105); }
    std::optional<int> getLocalEquipCrit(int mId) const { return stat(mId, &ItemRow::att_106); }
    std::optional<int> getLocalEquipCrithurt(int mId) const { return stat(mId, &ItemRow::att_107); }
    std::optional<int> getLocalEquipdefCrit(int mId) const { return stat(mId, &ItemRow::att_108); }
    std::optional<int> getLocalEquipdshanbi(int mId) const { return stat(mId, &ItemRow::att_109); }
    std::optional<int> getLocalEquipdefmingzhong(int mId) const { return stat(mId, &ItemRow::att_110); }
    std::optional<int> getPojia(int mId) const { return stat(mId, &ItemRow::att_116); }
    std::optional<int> getPercentAtk(int mId) const { return stat(mId, &ItemRow::att_202); }
    std::optional<int> getPercentDef(int mId) const { return stat(mId, &ItemRow::att_203); }
    std::optional<int> getPercentHp(int mId) const { return stat(mId, &ItemRow::att_205); }
    std::optional<int> getPercentCri(int mId) const { return stat(mId, &ItemRow::att_206); }
    std::optional<int> getPercentDefCri(int mId) const { return stat(mId, &ItemRow::att_208); }
    std::optional<int> getPercentsb(int mId) const { return stat(mId, &ItemRow::att_209); }
    std::optional<int> getPercentMZ(int mId) const { return stat(mId, &ItemRow::att_210); }

    // Props.
    int getExp(int mId) const { return column(conf_.find(mId), &ItemRow::exp).value_or(0); }
    int64_t getUseTime(int mId) const;
    int getLimitNum(int mId) const;
    int getis_use_all(int mId) const;
    std::optional<ItemArgs> getArg1(int mId) const;
    std::optional<int> getSp_type(int mId) const { return read(mId, &ItemRow::sp_type); }
    std::optional<int> getItemTimelimit(int mId) const { return read(mId, &ItemRow::time_limit); }

    // Where to use an item and where to get it.
    const JumpRecord* UseToVire(int mId) const;
    const std::vector<ConfValue>& FromView(int mId) const;
    const std::vector<std::vector<std::string>>& getItemjumpDesc(int mId) const;
    const std::vector<std::string>& getJumpMode(int mId) const;
    const std::vector<std::string>& getJumpFont(int mId) const;

    // Red packets.
    std::optional<int> getExtTpye(int mId) const { return column(described(mId), &ItemRow::ext_type); }
    std::optional<int> getExt01(int mId) const { return column(described(mId), &ItemRow::ext01); }
    std::optional<int> getExt02(int mId) const { return column(described(mId), &ItemRow::ext02); }
    std::optional<int> getExt03(int mId) const { return column(described(mId), &ItemRow::ext03); }
    /// The picture of the money inside.
    std::optional<std::string> getExt03Icon(int mId) const;

    // One property of a held item, 0 when it has none.
    static int getBattleProperty(const ItemRecord& item);
    static int getBattlePropertyTo(const ItemRecord& item);
    static int getPower(const ItemRecord& item);
    static int getLv(const ItemRecord& item);

private:
    using Column = std::optional<int> ItemRow::*;

    std::optional<int> read(int mId, Column member) const;
    std::optional<int> stat(int mId, Column member) const;
    /// The row, or null after `reportUnknownItem`.
    const ItemRow* described(int mId) const;

    Table<ItemRow> conf_;
    const CardConf& cards_;
};

}  // namespace gb
