#pragma once

#include <string>
#include <vector>

#include "conf/base_conf.h"

namespace gb {

/// A lap reward of the dice board.
struct TourAwardRow {
    int id = 0;
    /// Laps that it needs.
    int tour_amount = 0;
    int count = 0;
    /// Its label in the list of lap rewards.
    std::string desc;
    std::vector<Reward> awards;
};
BOOST_DESCRIBE_STRUCT(TourAwardRow, (), (id, tour_amount, count, desc, awards))

}  // namespace gb
