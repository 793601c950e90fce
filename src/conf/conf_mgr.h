#pragma once

#include <optional>
#include <string>

#include "conf/constants.h"
#include "conf/item_record.h"

namespace gb {

/// Short reads of the shared tables and of a held item's properties. It has no state.
class ConfMgr {
public:
    // An unknown id gets a debug line, and nothing or an empty text.
    static const std::string& getItemDescribe(int mId);
    static std::optional<int> getItemQuality(int mId);
    /// The card of a stage, counted from 1.
    static std::optional<int> getItemID(int mId, int stage);
    static std::optional<int> getItembyID(int mId) { return getItemID(mId, 1); }
    static std::optional<int> getLocalEquipAtt(int mId);
    static std::optional<int> getLocalEquipdef(int mId);
    static std::optional<int> getLocalEquipHp(int mId);

    static int getLv(const PropertyMap& map) { return map.get(property_index::LV, 1); }
    static int getExp(const PropertyMap& map) { return map.get(property_index::EXP); }
    static int getCrit(const PropertyMap& map) { return map.get(item_property::crit); }
    static int getDodge(const PropertyMap& map) { return map.get(item_property::dodge); }
    static int getMz(const PropertyMap& map) { return map.get(item_property::hit); }
    static int getItemQhLV(const PropertyMap& map) { return map.get(item_property::strengthenLevel); }
    static int getPower(const PropertyMap& map) { return map.get(property_index::POWER); }
    static int getItemJh(const PropertyMap& map) { return map.get(item_property::refineLevel); }
};

}  // namespace gb
