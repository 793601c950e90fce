#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conf/base_conf.h"

namespace gb {

// The tables of the purchase palaces, the egg and the guild competition.

/// A package of a purchase palace.
struct PalaceRow {
    int id = 0;
    std::string name;
    /// Diamonds per purchase.
    int price = 0;
    /// Purchases allowed, until the server's count arrives.
    int count = 0;
    std::vector<Reward> gifts;
    /// The limited palace's: the undiscounted price, shown while `flag` is 1.
    std::optional<int> original_price;
    std::optional<int> flag;
};
BOOST_DESCRIBE_STRUCT(PalaceRow, (), (id, name, price, count, gifts, original_price, flag))

/// A palace's packages in id order; each caller gets rows of its own, whose counts it may change.
class PalaceTableConf : public BaseConf {
public:
    std::vector<PalaceRow> getData() const;
    const PalaceRow* find(int id) const { return rows_.find(id); }

protected:
    PalaceTableConf(const char* className, std::string_view table);

private:
    Table<PalaceRow> rows_;
};

/// The limited purchase palace.
class PalaceConf : public PalaceTableConf {
public:
    PalaceConf();
};

/// The open-server purchase palace.
class OpenActJHSDConf : public PalaceTableConf {
public:
    OpenActJHSDConf();
};

/// A recharge step of the egg, which pays hammers.
struct HitEggRow {
    int id = 0;
    /// The recharges that reach it, ten diamonds to the unit.
    int money = 0;
    int money_zs = 0;
    int hammer = 0;
};
BOOST_DESCRIBE_STRUCT(HitEggRow, (), (id, money, money_zs, hammer))

class HitEggConf : public BaseConf {
public:
    HitEggConf();

    /// By `money`, ascending.
    const std::vector<const HitEggRow*>& getMoneyData() const { return byMoney_; }

private:
    Table<HitEggRow> rows_;
    std::vector<const HitEggRow*> byMoney_;
};

/// What a rank of the guild competition pays.
struct GuildCmpRow {
    /// The rank.
    int id = 0;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(GuildCmpRow, (), (id, gifts))

class GuildCmpConf : public BaseConf {
public:
    GuildCmpConf();

    /// Keyed by rank.
    const Table<GuildCmpRow>& getData() const { return rows_; }

private:
    Table<GuildCmpRow> rows_;
};

}  // namespace gb
