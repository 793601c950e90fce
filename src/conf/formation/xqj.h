#pragma once

#include "conf/base_conf.h"

namespace gb {

/// The tuple {property id, top level}.
struct InheritingLine {
    int attribute = 0;
    int cap = 0;
};
BOOST_DESCRIBE_STRUCT(InheritingLine, (), (attribute, cap))

/// A type of the device that inheriting raises.
struct XqjTitleRow {
    int id = 0;
    /// The pictures of its title and of its head.
    std::string name, src;
    std::vector<InheritingLine> value;

    /// Null for an attribute that the device lacks.
    const InheritingLine* lineOf(int attribute) const;
};
BOOST_DESCRIBE_STRUCT(XqjTitleRow, (), (id, name, src, value))

/// The tuple {money type, amount}.
struct InheritingPrice {
    int moneyType = 0;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(InheritingPrice, (), (moneyType, amount))

/// The whole bonus of a line at one level.
struct XqjUpRow {
    int id = 0;
    int att_102 = 0, att_105 = 0, power = 0;
    /// The price of the next step; empty on the last level.
    std::vector<InheritingPrice> cost_type;

    int bonus(int attribute) const;
};
BOOST_DESCRIBE_STRUCT(XqjUpRow, (), (id, att_102, att_105, power, cost_type))

/// A line is named by the digits of its device and of its attribute, and a row by those and the level's.
constexpr int xqjLineKey(int type, int attribute) {
    return type * 1000 + attribute;
}
constexpr int64_t xqjLevelKey(int type, int attribute, int64_t level) {
    return (int64_t{type} * 1000 + attribute) * 1000 + level;
}

/// The tables of inheriting.
class XqjConf : public BaseConf {
public:
    XqjConf();

    const Table<XqjTitleRow>& getAllItem() const { return titles_; }
    const XqjTitleRow* getItemListbyId(int type) const { return lookUp(titles_, type); }
    /// Takes an `xqjLevelKey`.
    const XqjUpRow* getItembyID(int64_t key) const { return levels_.find(key); }

private:
    Table<XqjTitleRow> titles_;
    Table<XqjUpRow> levels_;
};

}  // namespace gb
