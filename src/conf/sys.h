#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// The game's named constants: prices, daily limits, thresholds and reward lists.
class SysConf : public BaseConf {
public:
    SysConf() : BaseConf("SysConf") {}

    /// No value when there is no such setting.
    const ConfValue& getValue(std::string_view name) const { return conf_.value(name); }

private:
    NameValueTable conf_{"sys_conf"};
};

}  // namespace gb
