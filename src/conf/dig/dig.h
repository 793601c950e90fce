#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conf/base_conf.h"

namespace gb {

class CardConf;
class ItemConf;

struct IslandEventRow {
    int id = 0;
    /// With %s and %d in the places of the event's arguments.
    std::string content_str;
};
BOOST_DESCRIBE_STRUCT(IslandEventRow, (), (id, content_str))

/// The templates of the island event log.
class DigConf : public BaseConf {
public:
    DigConf(const CardConf& cards, const ItemConf& items);

    /// Empty for an id without a row.
    std::string_view getContentstr(int id) const;
    /// An entry "id#time#arg#arg#arg" as the log shows it: the time, then the filled template.
    /// Nothing, after a debug line, for an event without a template.
    std::optional<std::string> eventLine(std::string_view entry) const;

private:
    const CardConf& cards_;
    const ItemConf& items_;
    Table<IslandEventRow> events_;
};

struct IslandGuardianRow {
    int id = 0;
    /// A card id; also its picture's.
    int boss_id = 0;
    int power = 0;
    /// The monsters of the battle, which the server fights.
    std::vector<int> army;
    std::vector<WeightedReward> awards;
};
BOOST_DESCRIBE_STRUCT(IslandGuardianRow, (), (id, boss_id, power, army, awards))

/// The guardians that stand before islands 2 to 6.
class TongConf : public BaseConf {
public:
    /// The stage of island n's guardian is this plus n.
    static constexpr int firstStage = 900100;

    TongConf();

    /// Null, after a debug line, for a missing row.
    const IslandGuardianRow* getItemMsg(int id) const { return lookUp(guardians_, id); }

private:
    Table<IslandGuardianRow> guardians_;
};

}  // namespace gb
