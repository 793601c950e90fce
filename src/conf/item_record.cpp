/*
 * Reads a property without inserting it, as operator[] would; a stored 0 is returned as 0, not as
 * `absent`.
 */
#include "conf/item_record.h"

namespace gb {

int PropertyMap::get(int id, int absent) const {
    const auto found = find(id);
    return found == end() ? absent : found->second;
}

}  // namespace gb
