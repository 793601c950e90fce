#pragma once

#include "conf/base_conf.h"

namespace gb {

struct RulesRow {
    int id = 0;
    /// In a line, "=" stands for ":".
    std::vector<std::string> text;
};
BOOST_DESCRIBE_STRUCT(RulesRow, (), (id, text))

/// The texts behind the features' rules buttons.
class GuizeConf : public BaseConf {
public:
    GuizeConf();

    /// Empty, after a debug line, when there are no such rules.
    const std::vector<std::string>& getTextById(int id) const;

private:
    Table<RulesRow> conf_;
};

}  // namespace gb
