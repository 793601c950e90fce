/*
 * Picks an item with equal chances among the rows of the item table that match a type and a
 * quality.
 */
#include "devserver/chance.h"

#include "conf/item.h"
#include "conf/registry.h"

namespace gb::dev {

int anyItem(int kind, int quality) {
    std::vector<int> pool;
    for (const ItemRow& row : conf().Item->getall()) {
        if (row.type == kind && row.color == quality && !row.no_tujian && !row.old_id) pool.push_back(row.id);
    }
    // A combination that no listed item has is refused, as there is nothing to pick from.
    require(!pool.empty());
    return rng().pick(pool);
}

}  // namespace gb::dev
