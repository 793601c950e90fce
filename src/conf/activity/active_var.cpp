/*
 * Loads a table of settings and indexes its rows by name, so that lookups need no scan.
 */
#include "conf/activity/active_var.h"

namespace gb {

NamedValueConf::NamedValueConf(const char* className, std::string_view table)
    : BaseConf(className), rows_(table) {
    // The index points into rows_, which must stay unchanged; emplace keeps the first row of a
    // repeated name.
    for (const NamedValueRow& row : rows_) byName_.emplace(row.name, &row);
}

const NamedValueRow* NamedValueConf::getAllDatabyName(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found != byName_.end()) return found->second;
    Error(name);
    return nullptr;
}

const ConfValue* NamedValueConf::getValueByName(std::string_view name) const {
    const NamedValueRow* row = getAllDatabyName(name);
    return row ? &row->value : nullptr;
}

}  // namespace gb
