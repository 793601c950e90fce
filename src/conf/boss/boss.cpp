/*
 * Names the two tables that the class's inline lookups read.
 */
#include "conf/boss/boss.h"

namespace gb {

BossConf::BossConf() : BaseConf("BossConf"), common_("worldboss_common"), ranks_("worldboss_rank") {}

}  // namespace gb
