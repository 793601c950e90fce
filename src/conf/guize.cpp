/*
 * Hands out rules texts by id; an unknown id still gets a list to iterate, so callers need no null
 * check.
 */
#include "conf/guize.h"

#include "engine/base/log.h"

namespace gb {

GuizeConf::GuizeConf() : BaseConf("GuizeConf"), conf_("guize") {}

const std::vector<std::string>& GuizeConf::getTextById(int id) const {
    const RulesRow* row = conf_.find(id);
    if (!row) log::debug("需要配置规则");
    return columnOrEmpty(row, &RulesRow::text);
}

}  // namespace gb
