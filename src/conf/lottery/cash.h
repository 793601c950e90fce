#pragma once

#include <optional>
#include <vector>

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// The rows of cash_common that the client reads.
namespace cash_setting {
enum Id : int {
    /// The least role level that plays.
    open_level = 1,
    /// How long a period lasts, in seconds.
    period_diff = 2,
    /// Coins a guess costs once the free guesses are used.
    every_cost_coin = 4,
    /// The most misses a puzzle allows.
    allow_error_times = 5,
    /// The range's top at a period's first puzzle, and what each solved puzzle adds to it.
    first_max_number = 6,
    every_step_number = 7,
    /// Score points a hit earns.
    award_score = 8,
    /// What a hit pays, {item id, amount} each.
    match_awards = 9,
    /// When the day's play starts and ends, in seconds after local midnight.
    time_conf = 10,
};
}

/// Coins that a single recharge earns.
struct CashQuotaRow {
    int id = 0;
    /// The recharge, in tenths of the money shown.
    int quota = 0;
    int coin_num = 0;
    /// How often the row pays during the activity.
    int active_recharge_times = 0;
};
BOOST_DESCRIBE_STRUCT(CashQuotaRow, (), (id, quota, coin_num, active_recharge_times))

/// One period of the guessing day, in seconds after local midnight.
struct CashPeriod {
    /// Guessing stops this long before the period's end, when the period is settled.
    static constexpr int closesEarlyBy = 300;

    int start = 0;
    int end = 0;

    /// The end of guessing.
    int close() const { return end - closesEarlyBy; }
    int hour() const { return start / 3600; }
    bool started(int timeOfDay) const { return start <= timeOfDay; }
    /// Guesses may be sent.
    bool guessing(int timeOfDay) const { return timeOfDay >= start && timeOfDay < close(); }
};

/// The day of the guessing game: periods of equal length from the day's start to its end.
struct CashSchedule {
    int dayStart = 0;
    int dayEnd = 0;
    int length = 0;
    std::vector<CashPeriod> periods;

    /// The game's badge counts: from the day's start until the last period closes.
    bool inPlayWindow(int timeOfDay) const {
        return timeOfDay >= dayStart && timeOfDay < dayEnd - CashPeriod::closesEarlyBy;
    }
    /// The period with start < time <= start + length; the first one outside them all.
    int periodAt(int timeOfDay) const;
    /// The latest period that has started strictly before the time; none before the first.
    std::optional<int> latestStartedBefore(int timeOfDay) const;
};

/// The settings of the number-guessing game and its coins.
class CashConf : public BaseConf {
public:
    CashConf();

    /// No value when there is no such row.
    const ConfValue& getCashCommonConf(int id) const {
        return columnOrEmpty(settings_.find(id), &NameValueRow::value);
    }
    /// A whole setting, 0 when it is missing.
    int setting(cash_setting::Id id) const { return getCashCommonConf(id).whole(); }
    /// The coins of single recharges, by id.
    std::vector<const CashQuotaRow*> getCashConf() const { return quota_.sortedBy(&CashQuotaRow::id); }

    /// From `period_diff` and `time_conf`. A length of 0 gives no periods.
    CashSchedule schedule() const;

private:
    Table<NameValueRow> settings_;
    Table<CashQuotaRow> quota_;
};

}  // namespace gb
