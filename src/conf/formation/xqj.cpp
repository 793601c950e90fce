/*
 * Finds a device's line by attribute and picks the bonus column that belongs to one.
 */
#include "conf/formation/xqj.h"

#include "conf/constants.h"

namespace gb {

const InheritingLine* XqjTitleRow::lineOf(int attribute) const {
    const auto found = std::ranges::find(value, attribute, &InheritingLine::attribute);
    return found == value.end() ? nullptr : &*found;
}

int XqjUpRow::bonus(int attribute) const {
    // Attack and maximum health are the attributes with a column; others give 0.
    return attribute == property_index::ATK ? att_102 : attribute == property_index::MAX_HP ? att_105 : 0;
}

XqjConf::XqjConf() : BaseConf("XqjConf"), titles_("xqj_title"), levels_("xqj_up") {}

}  // namespace gb
