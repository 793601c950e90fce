#include "conf/lottery/cash.h"

namespace gb {

CashConf::CashConf() : BaseConf("CashConf"), settings_("cash_common") {}

}  // namespace gb
