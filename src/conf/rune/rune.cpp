/*
 * Loads the rune levels from the table fuwen_up, keyed by prefix * 1000 + level.
 */
#include "conf/rune/rune.h"

namespace gb {

RuneConf::RuneConf() : BaseConf("RuneConf"), rows_("fuwen_up") {}

}  // namespace gb
