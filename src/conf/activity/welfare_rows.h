#pragma once

#include "conf/table.h"

namespace gb {

// The rows of the welfare tables that the activity accessor answers for.

/// One exchange of the daily diamonds.
struct DiamondExchange {
    int price = 0;
    int received = 0;
    /// The wait before the next one, which the server keeps.
    int wait = 0;
};
BOOST_DESCRIBE_STRUCT(DiamondExchange, (), (price, received, wait))

/// A day of the daily diamonds' schedule, with its three exchanges in order.
struct DiamondDayRow {
    int id = 0;
    std::vector<DiamondExchange> costStatus;
};
BOOST_DESCRIBE_STRUCT(DiamondDayRow, (), (id, costStatus))

/// A day's award of the crystal shop; ids below 2000 are the first tab's.
struct CrystalAwardRow {
    int id = 0;
    int day = 0;
    /// What the day's recharge has to reach, which the server judges.
    int quato = 0;
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(CrystalAwardRow, (), (id, day, quato, items))

/// An exchange of the crystal shop, paid in crystals and diamonds together.
struct CrystalExchangeRow {
    int id = 0;
    std::string title_name;
    std::vector<Reward> awardList;
    /// The diamond price before the discount, which is in tenths.
    int price = 0;
    int disc = 10;
    int cost_diamond = 0;
    int cost_crystal = 0;
    int count = 0;
    /// The lowest role level that may exchange.
    int level = 1;
};
BOOST_DESCRIBE_STRUCT(CrystalExchangeRow, (),
                      (id, title_name, awardList, price, disc, cost_diamond, cost_crystal, count, level))

/// A row of the limited exchange: celebration tokens for rewards, a number of times.
struct YearLimitRow {
    int id = 0;
    std::string title;
    int count = 0;
    Reward costItem;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(YearLimitRow, (), (id, title, count, costItem, awardList))

}  // namespace gb
