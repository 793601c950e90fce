#pragma once

#include "conf/base_conf.h"
#include "conf/item_record.h"

namespace gb {

/// In the two lists of bonuses, the first entry is for two worn pieces; an empty one gives nothing.
struct SuitRow {
    int id = 0;
    std::vector<int> items;
    std::vector<std::string> items_name;
    /// Each is a flat list of pairs: property id, value.
    std::vector<std::vector<int>> prop_affect;
};
BOOST_DESCRIBE_STRUCT(SuitRow, (), (id, items, items_name, prop_affect))

/// Adds every entry of a suit's `prop_affect` that so many worn pieces reach.
void addSuitBonuses(PropertyMap& bonuses, std::span<const std::vector<int>> tiers, int worn);

/// The suits of equipment and of runes (Fw). The lists of an unknown suit are empty.
class SuitConf : public BaseConf {
public:
    static constexpr int fewestPieces = 2;

    SuitConf();

    const auto& getEquipmentIdList(int suitId) const { return read(pieces_, suitId, &SuitRow::items); }
    const auto& getEquipmentNameList(int suitId) const { return read(pieces_, suitId, &SuitRow::items_name); }
    const auto& getEquipmentPropertyList(int suitId) const {
        return read(pieces_, suitId, &SuitRow::prop_affect);
    }
    const auto& getFwIdList(int suitId) const { return read(runes_, suitId, &SuitRow::items); }
    const auto& getFwNameList(int suitId) const { return read(runes_, suitId, &SuitRow::items_name); }
    const auto& getFwPropertyList(int suitId) const { return read(runes_, suitId, &SuitRow::prop_affect); }

private:
    template <class List>
    const List& read(const Table<SuitRow>& table, int suitId, List SuitRow::*member) const {
        return columnOrEmpty(lookUp(table, suitId), member);
    }

    Table<SuitRow> pieces_;
    Table<SuitRow> runes_;
};

}  // namespace gb
