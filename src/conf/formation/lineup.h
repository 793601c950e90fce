#pragma once

#include "conf/base_conf.h"

namespace gb {

struct SeatRow {
    int id = 0;
    int lock_lv = 0;
};
BOOST_DESCRIBE_STRUCT(SeatRow, (), (id, lock_lv))

/// When the seats of the lineup open.
class OpenConf : public BaseConf {
public:
    OpenConf();

    /// A seat without a row never opens.
    int getLockLv(int seat) const;

private:
    Table<SeatRow> conf_;
};

/// The tuple {property id, percentage}.
struct BondEffect {
    int property = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(BondEffect, (), (property, value))

/// The bonds of one kind of card. The lists are parallel.
struct IntimacyRow {
    int id = 0;
    /// The partner kinds.
    std::vector<int> effect_ids;
    std::vector<std::string> effect_names;
    /// The bonuses in words.
    std::vector<std::string> plus;
    /// Only the server reads it.
    std::vector<BondEffect> prop_affect;
};
BOOST_DESCRIBE_STRUCT(IntimacyRow, (), (id, effect_ids, effect_names, plus, prop_affect))

/// An id without a row gets a debug line and has no bonds.
class CardIntimacy : public BaseConf {
public:
    CardIntimacy();

    const IntimacyRow* getIntimacy(int id) const { return lookUp(conf_, id); }
    const std::vector<int>& getPetList(int id) const;
    const std::vector<std::string>& getSkillName(int id) const;
    const std::vector<std::string>& getProperyPlus(int id) const;

private:
    Table<IntimacyRow> conf_;
};

}  // namespace gb
