/*
 * Builds the row keys of composing and star-down, and finds a casting row by the crystal that it
 * takes.
 */
#include "conf/equipment/compose.h"

#include "conf/constants.h"

namespace gb {

int workshopKey(int kind, int quality) {
    return (kind == pack_type::SPRITE ? 3000 : 1000) + quality;
}

ComposeConf::ComposeConf()
    : BaseConf("ComposeConf"), starDowns_("card_equip_jiangxing"), castings_("crystal_compound") {}

const CastingRow* ComposeConf::castingOf(int mId) const {
    for (const CastingRow& row : castings_) {
        // A row without a cost is passed over, because front() on an empty list is undefined.
        if (!row.cost_items.empty() && row.cost_items.front().id == mId) return &row;
    }
    return nullptr;
}

}  // namespace gb
