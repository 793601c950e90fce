/*
 * Ties the daily dungeon config to its dungeon and stage tables.
 */
#include "conf/dungeon/day_fuben.h"

namespace gb {

DayFubenConf::DayFubenConf() : BaseConf("DayFubenConf"), dungeons_("daily_fb_conf"), stages_("daily_fuben") {}

}  // namespace gb
