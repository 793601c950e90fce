#pragma once

#include "conf/base_conf.h"

namespace gb {

struct SignInRow {
    int id = 0;
    /// From this VIP level on, the day pays `double_awards` too.
    int vip_lvl = 0;
    std::vector<Reward> awards;
    std::vector<Reward> double_awards;
};
BOOST_DESCRIBE_STRUCT(SignInRow, (), (id, vip_lvl, awards, double_awards))

/// The sign-in calendar: days 101 to 130 for a new role, then 1 to 30 round and round.
class QiandaoConf : public BaseConf {
public:
    QiandaoConf();

    /// The day that comes `offset` days after `date`.
    const SignInRow* get1DayData(int date, int offset = 0) const;

private:
    Table<SignInRow> conf_;
};

}  // namespace gb
