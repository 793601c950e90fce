/*
 * Ties the notice board's config to its table, "gonggao".
 */
#include "conf/city/gonggao.h"

namespace gb {

GonggaoConf::GonggaoConf() : BaseConf("GonggaoConf"), rows_("gonggao") {}

}  // namespace gb
