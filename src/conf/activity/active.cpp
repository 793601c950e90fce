#include "conf/activity/active.h"

namespace gb {

activeConf::activeConf() : BaseConf("activeConf"), conf_fuben("fuben_active") {}

}  // namespace gb
