/*
 * Ties the egg accessor to its table, `act_hatch_origin`.
 */
#include "conf/lottery/hatch.h"

namespace gb {

hatchConf::hatchConf() : BaseConf("hatchConf"), act_hatch_origin_("act_hatch_origin") {}

}  // namespace gb
