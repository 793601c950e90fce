#pragma once

#include "conf/base_conf.h"

namespace gb {

/// The whole bonus of a piece at a level, and the gold that the next level costs.
struct PieceGrowthRow {
    int id = 0;
    int att_102 = 0, att_105 = 0, att_106 = 0, att_107 = 0, att_108 = 0, att_109 = 0, att_110 = 0;
    /// The strengthening table calls the combat power `power`, the refining table `att_305`.
    int power = 0, att_305 = 0;
    int money_jb = 0;
};
BOOST_DESCRIBE_STRUCT(PieceGrowthRow, (),
                      (id, att_102, att_105, att_106, att_107, att_108, att_109, att_110, power, att_305,
                       money_jb))

/// Rows are keyed by the item's base key plus the level. A missing row or column reads as 0.
class PieceGrowthConf : public BaseConf {
public:
    bool isExist(int id) const { return conf_.find(id) != nullptr; }
    int getAtk(int id) const { return read(id, &PieceGrowthRow::att_102); }
    int getHp(int id) const { return read(id, &PieceGrowthRow::att_105); }
    int getJb(int id) const { return read(id, &PieceGrowthRow::money_jb); }

protected:
    PieceGrowthConf(const char* className, std::string_view table);
    int read(int id, int PieceGrowthRow::*member) const;

private:
    Table<PieceGrowthRow> conf_;
};

/// Strengthening.
class EquipmentQhConf : public PieceGrowthConf {
public:
    EquipmentQhConf() : PieceGrowthConf("EquipmentQhConf", "card_equip_qianghua") {}

    int getPower(int id) const { return read(id, &PieceGrowthRow::power); }
};

/// Refining.
class EquipmentJhConf : public PieceGrowthConf {
public:
    EquipmentJhConf() : PieceGrowthConf("EquipmentJhConf", "card_equip_jinglian") {}

    int getPower(int id) const { return read(id, &PieceGrowthRow::att_305); }
    int getCrit(int id) const { return read(id, &PieceGrowthRow::att_106); }
    int getCrithurt(int id) const { return read(id, &PieceGrowthRow::att_107); }
    int getdefCrit(int id) const { return read(id, &PieceGrowthRow::att_108); }
    int getDodge(int id) const { return read(id, &PieceGrowthRow::att_109); }
    int getMz(int id) const { return read(id, &PieceGrowthRow::att_110); }
};

}  // namespace gb
