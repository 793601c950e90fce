/*
 * Reads the player's levels, the features they unlock and the sources of items, and makes up names
 * for new roles. Lookups by level go by row id, while features are found by walking their tables.
 * The pointers returned lead into those tables and last no longer than the accessor.
 */
#include "conf/role.h"

#include "engine/base/random.h"

namespace gb {
namespace {

// Draws an id, not a position, so the rows must be numbered from 1 without gaps. A missing id
// leaves that part of the name empty.
const NamePartRow* draw(const Table<NamePartRow>& names) {
    return names.find(rng().between(1, static_cast<int>(names.size())));
}

}  // namespace

RoleConf::RoleConf()
    : BaseConf("RoleConf"),
      conf_("base_property"),
      roleName_("role_name"),
      xing_("role_xing"),
      lvup_("role_lv_up"),
      opendec_("role_miaoshu") {}

// Goes through `lookUp`, where `findLevel` uses a plain find. A level whose row lacks the column
// gives none as well.
std::optional<int> RoleConf::getExp(int level) const {
    return column(lookUp(conf_, level), &LevelRow::att_101);
}

std::optional<int> RoleConf::getManual(int level) const {
    return column(lookUp(conf_, level), &LevelRow::att_117);
}

std::optional<int> RoleConf::getExplore(int level) const {
    return column(lookUp(conf_, level), &LevelRow::att_118);
}

std::vector<const FeatureRow*> RoleConf::getOpenList() const {
    std::vector<const FeatureRow*> features;
    // Rows with level 0 are left out; the rest keep the table's order.
    for (const FeatureRow& row : lvup_)
        if (row.lv > 0) features.push_back(&row);
    return features;
}

const FeatureRow* RoleConf::getSysOpne(std::string_view name, std::optional<int> page) const {
    const FeatureRow* first = nullptr;
    for (const FeatureRow& row : opendec_) {
        if (row.name != name) continue;
        // Without a page, this matches only a row that has none. Such a row therefore wins over an
        // earlier one of the same name that has a page.
        if (row.page == page) return &row;
        if (!first) first = &row;
    }
    // Null when no row has the name.
    return first;
}

std::string RoleConf::getName() const {
    // Drawing the family name in its own statement fixes the order of the two random draws.
    const std::string& family = columnOrEmpty(draw(xing_), &NamePartRow::xing);
    return family + columnOrEmpty(draw(roleName_), &NamePartRow::ming);
}

}  // namespace gb
