/*
 * Loads the suit tables and sums the bonuses that a number of worn pieces reaches.
 */
#include "conf/equipment/suit.h"

namespace gb {

void addSuitBonuses(PropertyMap& bonuses, std::span<const std::vector<int>> tiers, int worn) {
    int needed = SuitConf::fewestPieces;
    for (const std::vector<int>& pairs : tiers) {
        // With 3 worn, the tiers for 2 and 3 pieces are added and the one for 4 ends the loop.
        if (needed++ > worn) return;
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) bonuses[pairs[i]] += pairs[i + 1];
    }
}

SuitConf::SuitConf() : BaseConf("SuitConf"), pieces_("equip_suit"), runes_("fuwen_suit") {}

}  // namespace gb
