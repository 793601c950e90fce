/*
 * Works out a piece's stats, prices and order from its two levels and the conf tables. Item id and
 * level together give the id of a growth row, from which prices and bonuses are read. The
 * strengthened stats and the refining bonus are built apart, and G_getEquipPro adds them up.
 */
#include "cache/equipment_stats.h"

#include "conf/equipment/growth.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {

using item_property::crit, item_property::critDamage, item_property::critResistance, item_property::dodge,
    item_property::hit;
using property_index::ATK, property_index::MAX_HP, property_index::POWER;

ItemRecord pieceAt(ItemRecord piece, int strengthened, int refined) {
    piece.propertys[item_property::strengthenLevel] = strengthened;
    piece.propertys[item_property::refineLevel] = refined;
    return piece;
}

int strengthenCap(const ItemRecord& piece, int playerLevel) {
    return std::min(conf().Item->getMaxQhLv(piece.mId), playerLevel);
}

int strengthenPrice(const ItemRecord& piece) {
    // The row is that of the current level: a piece at level 4 is priced by its level 4 row for
    // the step to 5.
    return conf().EquipmentQh->getJb(conf().Item->getEquipmentQhId(piece.mId, strengthenLevel(piece)));
}

int refinePrice(const ItemRecord& piece) {
    return conf().EquipmentJh->getJb(conf().Item->getEquipmentJLId(piece.mId, refineLevel(piece)));
}

std::span<const int> statsOfPart(int part) {
    // Static, because the returned span points into these vectors and must stay valid after the
    // call.
    static const std::vector<std::vector<int>> byPart{{ATK, MAX_HP, critDamage}, {ATK, hit},
                                                      {MAX_HP, critResistance},  {ATK, MAX_HP, critDamage},
                                                      {MAX_HP, dodge},           {ATK, crit}};
    const std::vector<int>* stats = entryAt(byPart, part);
    return stats ? *stats : std::span<const int>();
}

PropertyMap strengthenedStats(const ItemRecord& piece) {
    const ItemRow& row = itemRowOf(piece.mId);
    PropertyMap stats{{POWER, row.power.value_or(0)},        {ATK, row.att_102.value_or(0)},
                      {MAX_HP, row.att_105.value_or(0)},     {crit, row.att_106.value_or(0)},
                      {critDamage, row.att_107.value_or(0)}, {critResistance, row.att_108.value_or(0)},
                      {dodge, row.att_109.value_or(0)},      {hit, row.att_110.value_or(0)}};
    // Level 0 has no bonus to add. Above it only power, attack and health grow, and the other five
    // stats stay at the item's row.
    if (const int level = strengthenLevel(piece); level > 0) {
        const int id = conf().Item->getEquipmentQhId(piece.mId, level);
        stats[POWER] += conf().EquipmentQh->getPower(id);
        stats[ATK] += conf().EquipmentQh->getAtk(id);
        stats[MAX_HP] += conf().EquipmentQh->getHp(id);
    }
    return stats;
}

PropertyMap refineBonus(const ItemRecord& piece) {
    if (refineLevel(piece) <= 0) return {};
    const EquipmentJhConf& table = *conf().EquipmentJh;
    const int id = conf().Item->getEquipmentJLId(piece.mId, refineLevel(piece));
    return {{POWER, table.getPower(id)},         {ATK, table.getAtk(id)},
            {MAX_HP, table.getHp(id)},           {crit, table.getCrit(id)},
            {critDamage, table.getCrithurt(id)}, {critResistance, table.getdefCrit(id)},
            {dodge, table.getDodge(id)},         {hit, table.getMz(id)}};
}

StatSum G_getEquipPro(const ItemRecord& piece) {
    const PropertyMap own = strengthenedStats(piece);
    const PropertyMap bonus = refineBonus(piece);
    // Widened before adding, so that two large values can't overflow. An unrefined piece has an
    // empty bonus map, so a missing stat has to read as 0.
    const auto sum = [&](int id) { return int64_t{own.get(id)} + bonus.get(id); };
    return {sum(ATK), sum(MAX_HP), sum(POWER)};
}

ItemList refineMaterials(int part) {
    ItemList pieces = G_autoSearchEquipment(part);
    // The pairs compare power first and then id: (50, 3) comes before (50, 9), and both before
    // (60, 2).
    std::ranges::stable_sort(
        pieces, {}, [](const ItemPtr& piece) { return std::pair(ItemConf::getPower(*piece), piece->mId); });
    return pieces;
}

ItemPtr wornBeside(const WornItems& worn, int wearIndex, int direction) {
    ItemList inOrder;
    for (const auto& [seat, items] : worn) {
        for (const auto& [part, item] : items) inOrder.push_back(item);
    }
    if (inOrder.empty()) return nullptr;
    if (direction < 0) std::ranges::reverse(inOrder);
    // Multiplying by direction lets one test serve both ways. With indexes 11, 12, 15 and
    // direction -1, the reversed list gives 11 from 12, while from 11 nothing matches and it wraps
    // to 15. This needs worn to yield its pieces in ascending index.
    const auto beyond = std::ranges::find_if(
        inOrder, [=](const ItemPtr& item) { return (item->index - wearIndex) * direction > 0; });
    return beyond == inOrder.end() ? inOrder.front() : *beyond;
}

}  // namespace gb
