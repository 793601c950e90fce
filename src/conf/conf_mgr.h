/*
 * Static shortcuts in two groups. The first looks up an id or a level in the shared tables and
 * returns an optional or a text, so a caller can tell a missing row from a value of 0. The second
 * reads one property from a map that the caller passes in and returns a plain int, without
 * touching the tables.
 */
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
    static const std::string& getItemName(int mId);
    static const std::string& getItemDescribe(int mId);
    static std::optional<int> getItemSrc(int mId);
    static std::optional<int> getItemQuality(int mId);
    static std::optional<int> getItemType(int mId);
    /// The card of a stage, counted from 1.
    static std::optional<int> getItemID(int mId, int stage);
    // Stage 1 is the first, so this gives the item's first card.
    static std::optional<int> getItembyID(int mId) { return getItemID(mId, 1); }
    // The three "Local" reads take the item's table row, the same for every copy of the item;
    // getItemAtK, getItemDef and getItemHp read the map of one held item.
    static std::optional<int> getLocalEquipAtt(int mId);
    static std::optional<int> getLocalEquipdef(int mId);
    static std::optional<int> getLocalEquipHp(int mId);
    // Takes a player's level, not an item id, as do the next three.
    static std::optional<int> getPlayerExp(int level);
    static std::optional<int> getPlayerMaxHp(int level);
    static std::optional<int> getPlayeAtk(int level);
    static std::optional<int> getPlayerDef(int level);
    static const std::string& getCardName(int cardId);
    static std::optional<int> getCardSrc(int cardId);

    // The only read that passes a second argument to get; the others rely on its default.
    static int getLv(const PropertyMap& map) { return map.get(property_index::LV, 1); }
    static int getExp(const PropertyMap& map) { return map.get(property_index::EXP); }
    static int getItemAtK(const PropertyMap& map) { return map.get(property_index::ATK); }
    static int getItemDef(const PropertyMap& map) { return map.get(property_index::DEF); }
    static int getItemHp(const PropertyMap& map) { return map.get(property_index::MAX_HP); }
    static int getCrit(const PropertyMap& map) { return map.get(item_property::crit); }
    static int getCritSh(const PropertyMap& map) { return map.get(item_property::critDamage); }
    static int getResistantCrit(const PropertyMap& map) { return map.get(item_property::critResistance); }
    static int getDodge(const PropertyMap& map) { return map.get(item_property::dodge); }
    static int getHit(const PropertyMap& map) { return map.get(item_property::hit); }
    // Reads the same property as getHit.
    static int getMz(const PropertyMap& map) { return map.get(item_property::hit); }
    // The strengthening level, which is separate from the level that getLv reads.
    static int getItemQhLV(const PropertyMap& map) { return map.get(item_property::strengthenLevel); }
    static int getPower(const PropertyMap& map) { return map.get(property_index::POWER); }
    static int getItemJJ(const PropertyMap& map) { return map.get(item_property::stage); }
    // Differs from getItemJh only in the case of one letter: this one reads the evolution steps,
    // that one the refine level. A mix-up still compiles.
    static int getItemJH(const PropertyMap& map) { return map.get(item_property::evolutionSteps); }
    static int getItemJh(const PropertyMap& map) { return map.get(item_property::refineLevel); }
};

}  // namespace gb
