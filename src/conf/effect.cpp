/*
 * Ties the effect config to its table, "effect_config".
 */
#include "conf/effect.h"

namespace gb {

EffectConf::EffectConf() : BaseConf("EffectConf"), conf_("effect_config") {}

}  // namespace gb
