#pragma once

#include <map>
#include <string>
#include <variant>

#include "conf/base_conf.h"

namespace gb {

/// The channels' own ids for what can be bought with money.
class WaresidConf : public BaseConf {
public:
    WaresidConf();

    /// "1" on a channel that has no list; nothing for a price that the channel's list lacks.
    std::optional<std::string> getWaresid(int channel, double yuan) const;

private:
    /// "price60" is the id of the product that costs 6 yuan.
    using Products = std::map<std::string, std::variant<int64_t, std::string>>;
    Table<Products> rows_;
};

}  // namespace gb
