/*
 * Finds a channel's product id by price: the price becomes a column name, which is looked up in
 * the channel's row.
 */
#include "conf/login/waresid.h"

#include <fmt/core.h>

#include <cmath>

namespace gb {

WaresidConf::WaresidConf() : BaseConf("WaresidConf"), rows_("waresid") {}

std::optional<std::string> WaresidConf::getWaresid(int channel, double yuan) const {
    const Products* products = rows_.find(channel);
    if (!products) return "1";
    // Tenths of a yuan are rounded, not cut, so an inexact product still finds its key: 6 yuan
    // gives "price60".
    const auto product = products->find(fmt::format("price{}", std::lround(yuan * 10)));
    if (product == products->end()) return std::nullopt;
    return std::visit([](const auto& id) { return fmt::format("{}", id); }, product->second);
}

}  // namespace gb
