#include "features/card/material.h"

#include "cache/pack.h"
#include "cache/registry.h"

namespace gb {

Materials spareCards() {
    Materials cards;
    for (const auto& [index, card] : cache().Pack->getTypePackInfo(pack_type::SPRITE)) {
        if (!isFielded(*card) && !isPartner(*card)) cards.push_back({*card});
    }
    return cards;
}

Materials stoneUnits(size_t most) {
    Materials units;
    for (const int mId : EXP_STONE_ID) {
        for (const ItemPtr& stack : cache().Pack->getItemAllitemByMid(pack_type::PRO, mId)) {
            for (int unit = 1; unit <= stack->amount; ++unit) {
                if (units.size() == most) return units;
                units.push_back({{.index = stack->index, .mId = mId}, unit});
            }
        }
    }
    return units;
}

}  // namespace gb
