/*
 * Passes the getters of both growth tables through one reader, which takes the wanted column as a
 * member pointer.
 */
#include "conf/equipment/growth.h"

namespace gb {

PieceGrowthConf::PieceGrowthConf(const char* className, std::string_view table)
    : BaseConf(className), conf_(table) {}

int PieceGrowthConf::read(int id, int PieceGrowthRow::*member) const {
    return column(lookUp(conf_, id), member).value_or(0);
}

}  // namespace gb
