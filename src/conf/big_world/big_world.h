#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conf/base_conf.h"
#include "conf/big_world/geometry.h"
#include "conf/value.h"

namespace gb {

/// Money types of the map's prices.
namespace world_money {
inline constexpr int gold = 1;
inline constexpr int diamonds = 2;
inline constexpr int badges = 3;
inline constexpr int radar = 7;
inline constexpr int flyingStones = 8;
inline constexpr int dataSources = 10;
inline constexpr int fragments = 11;
}  // namespace world_money

/// The settings of `big_world_conf`, by row.
namespace world_setting {
inline constexpr int spyCost = 4;
inline constexpr int flyTime = 7;
inline constexpr int flyMax = 8;
inline constexpr int transferCost = 9;
inline constexpr int planBuyCost = 10;
inline constexpr int robCoef = 11;
inline constexpr int hurtCoef = 13;
inline constexpr int robSjyCoef = 18;
inline constexpr int sledActiveCost = 19;
}  // namespace world_setting

/// The VIP privilege of fly charges bought in a day.
inline constexpr int flyChargePurchases = 40362;

/// Cell kinds: the codes of the tile map.
namespace tile {
inline constexpr int grass = 1;
inline constexpr int obstacle = 2;
inline constexpr int birth = 3;
inline constexpr int firstResource = 4;
inline constexpr int lastResource = 18;
inline constexpr int boss = 19;
inline constexpr int bossStand = 20;
}  // namespace tile

struct MoneyPair {
    int type = 0;
    int amount = 0;
    bool operator==(const MoneyPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(MoneyPair, (), (type, amount))

struct GridKindRow {
    int id = 0;
    std::string desc;
    int res_type = 0;
    /// A picture of the background folder.
    std::string src;
    int collect_sign = 0;
    int refresh_num = 0;
    int res_id = 0;
    std::string res_name;
    std::vector<int> lev_range;
    /// {level, weight}
    std::vector<std::vector<int>> weight;
    std::vector<int> boss_model;
};
BOOST_DESCRIBE_STRUCT(GridKindRow, (),
                      (id, desc, res_type, src, collect_sign, refresh_num, res_id, res_name, lev_range,
                       weight, boss_model))

/// A resource point, by resource id: 10000 + kind × 100 + level.
struct GridResourceRow {
    int id = 0;
    std::string name;
    int power = 0;
    int collect_sum = 0;
    /// Ten-thousandths of a unit per second.
    int collect_speed = 0;
    /// Units worth 10000 data source.
    int sjy_percent = 0;
    int sjy_speed = 0;
    int min_num = 0;
    int max_num = 0;
    int cold_cd = 0;
    std::vector<int> attrs;
};
BOOST_DESCRIBE_STRUCT(GridResourceRow, (),
                      (id, name, power, collect_sum, collect_speed, sjy_percent, sjy_speed, min_num, max_num,
                       cold_cd, attrs))

struct WorldSettingRow {
    int id = 0;
    std::string name;
    std::string desc;
    ConfValue value;
};
BOOST_DESCRIBE_STRUCT(WorldSettingRow, (), (id, name, desc, value))

/// A vehicle, by vehicle id: line × 1000 + level from 0.
struct VehicleRow {
    int id = 0;
    std::string name;
    int effect = 0;
    /// The art: actions 2 × src − 2 (down) and 2 × src − 1 (up) of the effect.
    int src = 1;
    /// Ten-thousandths of a point per second.
    int speed = 0;
    int prcent = 100;
    /// The price of the next level; empty at the top.
    std::vector<MoneyPair> cost_res;
    std::optional<int> collect_percent;
};
BOOST_DESCRIBE_STRUCT(VehicleRow, (), (id, name, effect, src, speed, prcent, cost_res, collect_percent))

/// A field boss, by boss id: 100000 + model × 1000 + level.
struct FieldBossRow {
    int id = 0;
    std::string name;
    std::string src;
    /// Treasure kinds: 1 gold, 2 diamonds, else badges.
    std::vector<int> icon;
    std::vector<Reward> atk_awards;
    std::vector<Reward> atk_ghawards;
    std::vector<Reward> join_awards;
    /// For damage ranks 1 to 10.
    std::vector<std::vector<Reward>> rank_awards;
    std::vector<int> attrs;
};
BOOST_DESCRIBE_STRUCT(FieldBossRow, (),
                      (id, name, src, icon, atk_awards, atk_ghawards, join_awards, rank_awards, attrs))

struct WorldEventRow {
    int id = 0;
    /// "#" stands for each value in turn.
    std::string content_str;
    std::optional<std::string> title;
};
BOOST_DESCRIBE_STRUCT(WorldEventRow, (), (id, content_str, title))

/// A quota award of data source collected in a day.
struct QuotaRow {
    int id = 0;
    int quota = 0;
    std::vector<Reward> items;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(QuotaRow, (), (id, quota, items, desc))

struct TileLayer {
    std::vector<int> data;
};
BOOST_DESCRIBE_STRUCT(TileLayer, (), (data))

/// The tile map: only its size and its first layer are read.
struct TileMap {
    int width = 0;
    int height = 0;
    int tilewidth = 256;
    int tileheight = 128;
    std::vector<TileLayer> layers;
};
BOOST_DESCRIBE_STRUCT(TileMap, (), (width, height, tilewidth, tileheight, layers))

/// The big world map's tables.
class bigworldmapConf : public BaseConf {
public:
    /// Stands in for a boss or a vehicle without a row.
    static constexpr int fallbackBoss = 101001;
    static constexpr int fallbackVehicle = 101000;

    bigworldmapConf();

    /// Starts reading the map's tiles, the largest of the tables, on another thread while the request that
    /// enters the world is under way. The accessor made next takes them, or reads the file itself once it
    /// has changed meanwhile.
    static void readMapAhead();

    std::pair<int, int> getWidthandHeight() const { return {map_.width, map_.height}; }
    int getTilewidth() const { return map_.tilewidth; }
    int gettileheight() const { return map_.tileheight; }
    /// The whole map's arithmetic.
    const MapGeometry& geometry() const { return geometry_; }
    /// The tile code of a cell; none off the map.
    std::optional<int> getValue(int x, int y) const;
    /// The first layer, row by row.
    const std::vector<int>& tiles() const;

    /// The picture of a cell kind; "" without a row.
    std::string getSrc(int64_t kind) const;
    /// "" and 0 without a row.
    std::string_view getName(int64_t resourceId) const;
    int getPower(int64_t resourceId) const;
    int getPercent(int64_t resourceId) const;
    const GridResourceRow* resource(int64_t resourceId) const { return resources_.find(resourceId); }
    /// Null without a row; callers then take `fallbackBoss`.
    const FieldBossRow* getBossMsg(int64_t bossId) const { return bosses_.find(bossId); }
    /// The row, or `fallbackBoss`'s.
    const FieldBossRow* bossOrFallback(int64_t bossId) const;
    /// Null without a row.
    const VehicleRow* getPlan(int64_t vehicleId) const { return vehicles_.find(vehicleId); }
    const VehicleRow* planOrFallback(int64_t vehicleId) const;
    /// Null without a row.
    const WorldSettingRow* getValueByid(int id) const { return settings_.find(id); }
    /// The setting's value, or none.
    const ConfValue& setting(int id) const;
    /// "" without a row.
    std::string_view getItem(int64_t eventId) const;
    /// None for an event without a heading.
    std::optional<std::string_view> getTitle(int64_t eventId) const;
    std::vector<const QuotaRow*> getSksp() const;
    const QuotaRow* quota(int id) const { return quotas_.find(id); }

    /// Diamonds of the next fly charge bought today.
    int flyChargePrice(int boughtToday) const;
    /// The share of the power, in percent, that the n-th concurrent task marches with, counted from 1.
    int taskShare(int task) const;
    /// Power × the share of the n-th concurrent task, rounded up.
    int64_t shownPower(int64_t power, int task) const;
    /// What is left of a point, in data source.
    int64_t dataSourceLeft(int64_t amountLeft, int64_t resourceId) const;
    /// The most tasks at once.
    int mostTasks() const;

private:
    TileMap map_;
    MapGeometry geometry_;
    Table<GridKindRow> kinds_;
    Table<GridResourceRow> resources_;
    Table<WorldSettingRow> settings_;
    Table<VehicleRow> vehicles_;
    Table<FieldBossRow> bosses_;
    Table<WorldEventRow> events_;
    Table<QuotaRow> quotas_;
};

/// Resource id of a point kind and level.
// Wide enough for whatever a reply carries.
constexpr int64_t resourceId(int64_t kind, int64_t level) {
    return 10000 + kind * 100 + level;
}
constexpr int64_t bossId(int64_t model, int64_t level) {
    return 100000 + model * 1000 + level;
}
constexpr int64_t vehicleId(int64_t line, int64_t level) {
    return line * 1000 + level;
}
constexpr int64_t vehicleLine(int64_t vehicleId) {
    return vehicleId / 1000;
}

}  // namespace gb
