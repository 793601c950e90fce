#pragma once

#include <map>
#include <string>

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// A loose setting of an activity.
struct NamedValueRow {
    int id = 0;
    std::string name;
    /// A number, a list of numbers or a list of tuples.
    ConfValue value;
};
BOOST_DESCRIBE_STRUCT(NamedValueRow, (), (id, name, value))

/// A table of named settings, asked by name.
class NamedValueConf : public BaseConf {
public:
    /// Null, after the debug line, for a name that the table lacks.
    const ConfValue* getValueByName(std::string_view name) const;
    const NamedValueRow* getAllDatabyName(std::string_view name) const;

protected:
    NamedValueConf(const char* className, std::string_view table);

private:
    Table<NamedValueRow> rows_;
    std::map<std::string, const NamedValueRow*, std::less<>> byName_;
};

/// The limited activities' settings.
class ActiveVarConf : public NamedValueConf {
public:
    ActiveVarConf() : NamedValueConf("ActiveVarConf", "special_active_var") {}
};

/// The open-server activities' settings.
class OpenActVarConf : public NamedValueConf {
public:
    OpenActVarConf() : NamedValueConf("OpenActVarConf", "open_act_var") {}
};

}  // namespace gb
