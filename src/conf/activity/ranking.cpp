/*
 * Ties the palace, egg and guild accessors to their tables and prepares the egg's order by money.
 */
#include "conf/activity/ranking.h"

namespace gb {

PalaceTableConf::PalaceTableConf(const char* className, std::string_view table)
    : BaseConf(className), rows_(table) {}

std::vector<PalaceRow> PalaceTableConf::getData() const {
    // A table's rows come in key order, which is id order.
    std::vector<PalaceRow> rows;
    for (const PalaceRow& row : rows_) rows.push_back(row);
    return rows;
}

PalaceConf::PalaceConf() : PalaceTableConf("PalaceConf", "special_palace_conf") {}

OpenActJHSDConf::OpenActJHSDConf() : PalaceTableConf("OpenActJHSDConf", "open_act_jhsd") {}

HitEggConf::HitEggConf() : BaseConf("HitEggConf"), rows_("special_hit_egg_conf") {
    // The sorted list points into rows_, so it can be built only once rows_ is loaded, and it is
    // usable only as long as rows_ lives.
    byMoney_ = rows_.sortedBy(&HitEggRow::money);
}

GuildCmpConf::GuildCmpConf() : BaseConf("GuildCmpConf"), rows_("guild_cmp_conf") {}

}  // namespace gb
