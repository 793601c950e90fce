/*
 * Loads the boss table that getBoss searches by id.
 */
#include "conf/adventure/adventure.h"

namespace gb {

AdventureConf::AdventureConf() : BaseConf("AdventureConf"), bosses_("adventure") {}

}  // namespace gb
