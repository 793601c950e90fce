/*
 * Puts cards into a role's lineup and applies stat bonuses to cards. `fieldTeam` picks distinct
 * kinds from `cardKinds` and places each through `field`, while `addBonuses` works on a card whose
 * own stats are already computed.
 */
#include "devserver/lineup.h"

#include <algorithm>

#include "cache/card_stats.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/cards.h"

namespace gb::dev {
namespace {

/// One card item for each kind of creature, best quality first. None comes from an ultimate evolution.
std::vector<const ItemRow*> cardKinds() {
    std::vector<const ItemRow*> cards;
    std::set<int> kinds;
    for (const ItemRow& row : conf().Item->getall()) {
        if (row.type == pack_type::SPRITE && row.old_id == 0 &&
            kinds.insert(row.type_id ? row.type_id : row.id).second)
            cards.push_back(&row);
    }
    // The stable sort keeps table order among cards of equal quality, so the same team comes out
    // each time.
    std::ranges::stable_sort(cards, std::greater(), &ItemRow::color);
    return cards;
}

}  // namespace

ItemRecord& field(Role& role, int mId, int place) {
    ItemRecord& card = role.create(mId);
    card.propertys[item_property::battleSlot] = place;
    card.propertys[item_property::gridPosition] = place;
    return card;
}

void fieldTeam(Role& role, int size, int level, int skipped) {
    const std::vector<const ItemRow*> kinds = cardKinds();
    for (int place = 1; place <= std::min<int>(size, std::ssize(kinds)); ++place) {
        // Wraps around at the end of the list: with 10 kinds and 8 skipped, places 1 to 3 take
        // indexes 8, 9 and 0.
        const ItemRow& row = *kinds[(skipped + place - 1) % kinds.size()];
        field(role, row.id, place).propertys[property_index::LV] =
            std::min(level, row.max_lvl.value_or(level));
    }
}

void addBonuses(Role& role, ItemRecord& card, const PropertyMap& bonuses) {
    using namespace property_index;
    constexpr int firstPercentage = percentOf(EXP);
    PropertyMap& stats = card.propertys;
    const StatSum grown = unraisedStats(card, secretsOf(role, card).eaten);
    const PropertyMap unraised{{ATK, int(grown.base_atk)}, {MAX_HP, int(grown.base_hp)}};
    const int attack = stats.get(ATK);
    const int hp = stats.get(MAX_HP);
    for (const auto& [id, value] : bonuses) {
        if (id < firstPercentage) {
            stats[id] += value;
        } else if (const int stat = id - percentOf(0); stats.contains(stat)) {
            // A percentage applies to the part above the unraised stat: 1000 with 400 unraised and
            // a value of 10 gains 60.
            stats[stat] += int(int64_t{stats[stat] - unraised.get(stat)} * value / 100);
        }
    }
    // Power follows the gains alone: 20 attack and 160 HP add 10 + 10.
    stats[POWER] += (stats.get(ATK) - attack) / 2 + (stats.get(MAX_HP) - hp) / 16;
}

}  // namespace gb::dev
