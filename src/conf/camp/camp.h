#pragma once

#include <optional>

#include "conf/base_conf.h"

namespace gb {

/// Gold first, badges second.
struct CampPay {
    int jb = 0;
    int zs = 0;

    CampPay& operator+=(const CampPay& more) {
        jb += more.jb;
        zs += more.zs;
        return *this;
    }
    bool operator==(const CampPay&) const = default;
};
BOOST_DESCRIBE_STRUCT(CampPay, (), (jb, zs))

/// What the duels of the camp battle pay at one streak length.
struct CampAwardRow {
    int id = 0;
    /// A won duel at this streak.
    CampPay lq_awards;
    /// The extra for ending a streak of this length.
    CampPay zq_awards;
    /// A lost duel; row 1's is the one paid.
    CampPay lose_awards;
};
BOOST_DESCRIBE_STRUCT(CampAwardRow, (), (id, lq_awards, zq_awards, lose_awards))

struct CampEventRow {
    int id = 0;
    /// Starts with "#"; each "#" stands for a slot in turn.
    std::string content_str;
};
BOOST_DESCRIBE_STRUCT(CampEventRow, (), (id, content_str))

/// The camp battle's feed templates and pay table.
class CampConf : public BaseConf {
public:
    /// Streaks above it are paid as this one.
    static constexpr int longestStreak = 90;

    CampConf();

    /// The template of a feed event; empty for an unknown one.
    std::string_view getItem(int64_t id) const;
    /// Null for a streak length without a row.
    const CampAwardRow* getReward(int streak) const { return awards_.find(streak); }

    /// The pay of a duel: a won one at own streak `own` against a streak of `other`, or a lost one.
    CampPay duelPay(bool won, int own, int other) const;

private:
    Table<CampEventRow> events_;
    Table<CampAwardRow> awards_;
};

}  // namespace gb
