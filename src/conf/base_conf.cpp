/*
 * Writes the missing-row debug line, numeric ids going through the text overload.
 */
#include "conf/base_conf.h"

#include "engine/base/log.h"

namespace gb {

void BaseConf::Error(int64_t id) const {
    Error(std::to_string(id));
}

void BaseConf::Error(std::string_view id) const {
    log::debug("{}(配置表)没有这个配置:{}", className_, id);
}

}  // namespace gb
