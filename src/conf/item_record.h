#pragma once

#include <map>
#include <memory>
#include <vector>

namespace gb {

/// The properties of one card, piece of equipment, rune or prop, beyond those of `property_index`.
namespace item_property {
enum Id : int {
    crit = 106,
    critDamage = 107,
    critResistance = 108,
    dodge = 109,
    hit = 110,
    armourBreak = 116,
    block = 119,
    /// In hundredths of a percent: added to the damage against the restrained type, and taken off the damage
    /// from the restraining one.
    restraintBonus = 126,
    restraintRelief = 127,
    strengthenLevel = 303,
    /// A card's stage, from 0.
    stage = 307,
    /// A card's place in the lineup, 1 to 6; 0 when it is not fielded.
    battleSlot = 308,
    gridPosition = 309,
    /// A card's "+N" within its stage.
    evolutionSteps = 310,
    /// The "+N" of a piece of equipment.
    refineLevel = 311,
    /// How many of a limited prop the player has used.
    useCount = 312,
    /// The gold paid into strengthening a piece, which a rebirth returns.
    strengthenGold = 313,
    runeLevel = 315,
    partnerSlot = 317,
    /// How many cards a card has consumed by composing.
    composeCount = 318,
    /// 0 while a card's genes are closed.
    geneSwitch = 319,
    /// Counts up from the start of the item's timer.
    secondsElapsed = 40108,
    /// Both count down to 0.
    secondsLeft = 40109,
    secondsLeft2 = 40110,
};
}

/// The items that stand for money in a list of goods.
inline constexpr int goldItemId = 221051001;
inline constexpr int diamondItemId = 221051002;

/// Where each store's slots begin. The third digit of a worn item's slot is its lineup position.
namespace slot_range {
inline constexpr int bag = 200000;
inline constexpr int wornEquipment = 400000;
inline constexpr int runeBag = 500000;
inline constexpr int wornRunes = 600000;
inline constexpr int materials = 700000;
}  // namespace slot_range

/// An item's properties by id.
class PropertyMap : public std::map<int, int> {
public:
    using map::map;

    int get(int id, int absent = 0) const;
};

/// One stack that the player holds.
struct ItemRecord {
    /// The slot: the record's identity.
    int index = 0;
    int mId = 0;
    int amount = 0;
    PropertyMap propertys;
    /// The item's place in the bag's order.
    int sort = 0;
    /// It arrived or grew since the bag was last looked at.
    bool isNew = false;
};

/// A push replaces the record, so whoever holds the old one can still read it.
using ItemPtr = std::shared_ptr<ItemRecord>;
using ItemList = std::vector<ItemPtr>;
using ItemsBySlot = std::map<int, ItemPtr>;

}  // namespace gb
