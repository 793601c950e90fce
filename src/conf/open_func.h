#pragma once

#include "conf/table.h"

namespace gb {

/// A screen that a player level unlocks.
struct OpenFuncRow {
    int id = 0;
    int level = 0;
    /// The screen's view path.
    std::string win_name;
    std::optional<int> index;
    std::string img_id;
    /// The feature's name.
    std::string dec;
};
BOOST_DESCRIBE_STRUCT(OpenFuncRow, (), (id, level, win_name, index, img_id, dec))

}  // namespace gb
