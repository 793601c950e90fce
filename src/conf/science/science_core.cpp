/*
 * Rates science cards by star, sums their bonuses, checks which cards fit a slot and works out
 * which star a player has reached. A card's star comes from its item's quality, and in turn sets
 * how many slots it has and which cardsOf list it joins. The star table supplies the levels and
 * experience that highestOpenStar compares.
 */
#include "conf/science/science_core.h"

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {

int ScienceCardRow::star() const {
    constexpr int qualityBelowFirst = 3;
    // Quality 4 gives star 1 and quality 7 gives 4. An item without a quality counts as 0 and is
    // clamped up to 1.
    return std::clamp(conf().Item->getItemQuality(id).value_or(0) - qualityBelowFirst, 1, 4);
}

void ScienceCardRow::addBonuses(int step, PropertyMap& sum) const {
    // Steps past the last slot, such as claimedStep, use the last slot's entry. Step 0 finds no
    // entry and adds nothing.
    const Bonuses* bonuses = entryAt(property, std::min(step, slotCount()));
    if (!bonuses) return;
    for (const auto& [stat, value] : *bonuses) sum[stat] += value;
}

bool ScienceCardRow::accepts(const ItemRecord& card, int slot) const {
    using namespace item_property;
    const PropertyMap& has = card.propertys;
    // Slot 1 takes a card at stage 0, slot 2 one at stage 1, provided that cons lists that stage.
    return card.mId == id && has.get(stage) == slot - 1 && std::ranges::count(cons, slot - 1) > 0 &&
           has.get(battleSlot) == 0 && has.get(partnerSlot) == 0 && has.get(evolutionSteps) == 0 &&
           has.get(property_index::LV, 1) == 1 && has.get(composeCount) <= 0;
}

ScienceCoreConf::ScienceCoreConf()
    : BaseConf("ScienceCoreConf"), cards_("science_core"), stars_("science_award") {}

std::vector<const ScienceCardRow*> ScienceCoreConf::cardsOf(int star) const {
    std::vector<const ScienceCardRow*> rows;
    for (const ScienceCardRow& row : cards_) {
        if (row.star() == star) rows.push_back(&row);
    }
    return rows;
}

int ScienceCoreConf::highestOpenStar(const FlatMap<int32_t, int32_t>& starExp, int level) const {
    int open = 1;
    for (const auto& [star, experience] : starExp) {
        const ScienceStarRow* row = stars_.find(star);
        if (!row) continue;
        if (experience > 0 && level >= row->lv) open = star;
        const ScienceStarRow* next = stars_.find(star + 1);
        // A full star opens the next one even before that has any experience, if the level
        // suffices. Later entries overwrite earlier results.
        if (open == star && experience >= row->total_exp && next && level >= next->lv) open = star + 1;
    }
    return open;
}

}  // namespace gb
