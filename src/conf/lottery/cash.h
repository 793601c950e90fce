#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// The rows of cash_common that the client reads.
namespace cash_setting {
enum Id : int {
    /// When the day's play starts and ends, in seconds after local midnight.
    time_conf = 10,
};
}

/// The settings of the number-guessing game.
class CashConf : public BaseConf {
public:
    CashConf();

    /// No value when there is no such row.
    const ConfValue& getCashCommonConf(int id) const {
        return columnOrEmpty(settings_.find(id), &NameValueRow::value);
    }

private:
    Table<NameValueRow> settings_;
};

}  // namespace gb
