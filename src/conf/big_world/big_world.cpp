/*
 * Loads the big world's map and tables and answers lookups of tiles, resources, bosses, vehicles,
 * events and task costs. The map can be parsed early: readMapAhead starts a background read, and
 * the constructor's loadMap collects it through the shared mapAhead state. Without such a read, or
 * if the file's stamp has changed since, loadMap loads the map on the spot. Calling readMapAhead
 * first is therefore optional and only saves waiting.
 */
#include "conf/big_world/big_world.h"

#include <algorithm>
#include <future>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace gb {
namespace {

constexpr std::string_view mapTable = "bigworldmap";

struct MapReading {
    /// That of the file read.
    std::string stamp;
    std::future<std::pair<TileMap, std::string>> mapAndFault;
};

MapReading& mapAhead() {
    static MapReading reading;
    return reading;
}

TileMap loadMap() {
    MapReading& ahead = mapAhead();
    // The future is invalid when no read was started and also after its result was taken, so a
    // later construction loads the map itself.
    if (!ahead.mapAndFault.valid()) return loadDocument<TileMap>(mapTable);
    // get() waits for the background read if it is still running, and leaves the future invalid,
    // which lets readMapAhead start another.
    auto [map, fault] = ahead.mapAndFault.get();
    // Compared before the fault is looked at, so that a fault in a replaced file is neither logged
    // nor allowed to empty the map.
    if (ahead.stamp != files().stamp(tablePath(mapTable))) return loadDocument<TileMap>(mapTable);
    // map is a structured binding, which a plain return would copy; the move spares copying the
    // tile data.
    if (fault.empty()) return std::move(map);
    log::error("{}: {}", tablePath(mapTable), fault);
    return {};
}

}  // namespace

void bigworldmapConf::readMapAhead() {
    MapReading& ahead = mapAhead();
    const auto path = files().fullPath(tablePath(mapTable));
    // A missing map is logged by the game's own thread, once the world opens.
    if (ahead.mapAndFault.valid() || !path) return;
    // Taken before the read begins, so a file replaced during the read no longer matches in
    // loadMap.
    ahead.stamp = files().stamp(tablePath(mapTable));
    // The task owns a copy of the resolved path and hands its fault back as text, leaving the
    // files() lookup and the logging to the calling side.
    ahead.mapAndFault = std::async(std::launch::async, [path = *path] {
        std::pair<TileMap, std::string> mapAndFault;
        auto& [map, fault] = mapAndFault;
        const auto text = readFile(path);
        fault = text ? json::readValue(*text, reflect::typeOf<TileMap>, &map) : "missing";
        return mapAndFault;
    });
}

bigworldmapConf::bigworldmapConf()
    : BaseConf("bigworldmapConf"),
      map_(loadMap()),
      geometry_(map_.width, map_.height, map_.tilewidth, map_.tileheight),
      kinds_("grid_conf"),
      resources_("grid_res_conf"),
      settings_("big_world_conf"),
      vehicles_("big_world_plan"),
      bosses_("sub_boss"),
      events_("big_world_events"),
      quotas_("big_world_sksp") {}

const std::vector<int>& bigworldmapConf::tiles() const {
    // The result is a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<int> none;
    return map_.layers.empty() ? none : map_.layers.front().data;
}

std::optional<int> bigworldmapConf::getValue(int x, int y) const {
    if (!geometry_.inMap({x, y})) return std::nullopt;
    const std::vector<int>& codes = tiles();
    // Grid ids count from 1 and the codes from 0: grid 1 is codes[0]. The layer may hold fewer
    // codes than the map has cells, hence the second check.
    const size_t index = size_t(geometry_.gridIdOf({x, y}) - 1);
    if (index >= codes.size()) return std::nullopt;
    return codes[index];
}

std::string bigworldmapConf::getSrc(int64_t kind) const {
    const GridKindRow* row = kinds_.find(kind);
    if (!row || row->src.empty()) return {};
    return "res/views/ui_res/bg/" + row->src + ".png";
}

std::string_view bigworldmapConf::getName(int64_t resourceId) const {
    const GridResourceRow* row = resources_.find(resourceId);
    return row ? std::string_view(row->name) : std::string_view();
}

int bigworldmapConf::getPower(int64_t resourceId) const {
    return column(resources_.find(resourceId), &GridResourceRow::power).value_or(0);
}

int bigworldmapConf::getPercent(int64_t resourceId) const {
    return column(resources_.find(resourceId), &GridResourceRow::sjy_percent).value_or(0);
}

const FieldBossRow* bigworldmapConf::bossOrFallback(int64_t bossId) const {
    const FieldBossRow* row = bosses_.find(bossId);
    // An unknown id is replaced without a debug line; one is written only if the fallback row is
    // missing as well.
    return row ? row : lookUp(bosses_, fallbackBoss);
}

const VehicleRow* bigworldmapConf::planOrFallback(int64_t vehicleId) const {
    const VehicleRow* row = vehicles_.find(vehicleId);
    return row ? row : lookUp(vehicles_, fallbackVehicle);
}

const ConfValue& bigworldmapConf::setting(int id) const {
    const WorldSettingRow* row = settings_.find(id);
    return row ? row->value : ConfValue::none();
}

std::string_view bigworldmapConf::getItem(int64_t eventId) const {
    const WorldEventRow* row = events_.find(eventId);
    return row ? std::string_view(row->content_str) : std::string_view();
}

std::optional<std::string_view> bigworldmapConf::getTitle(int64_t eventId) const {
    const WorldEventRow* row = events_.find(eventId);
    // A row without a title gives the same nothing as a missing row, whereas getItem answers both
    // kinds of absence with empty text.
    if (!row || !row->title) return std::nullopt;
    return std::string_view(*row->title);
}

std::vector<const QuotaRow*> bigworldmapConf::getSksp() const {
    std::vector<const QuotaRow*> rows;
    for (const QuotaRow& row : quotas_) rows.push_back(&row);
    return rows;
}

int bigworldmapConf::flyChargePrice(int boughtToday) const {
    // The price asked for is that of the next purchase: 0 bought reads entry 1, 2 bought entry 3.
    // A negative count is taken as 0.
    return setting(world_setting::planBuyCost).atOrLast(std::max(boughtToday, 0) + 1).whole();
}

int bigworldmapConf::taskShare(int task) const {
    return setting(world_setting::hurtCoef).atOrLast(std::max(task, 1)).whole();
}

int64_t bigworldmapConf::shownPower(int64_t power, int task) const {
    // Adding 99 rounds the percentage up: power 1001 at a share of 50 is 500.5 and shows as 501,
    // while an exact 500 stays 500.
    return (power * taskShare(task) + 99) / 100;
}

int64_t bigworldmapConf::dataSourceLeft(int64_t amountLeft, int64_t resourceId) const {
    const int64_t percent = getPercent(resourceId);
    // The percent is in ten-thousandths: 300 left at 2500 gives 1200. Multiplying first keeps the
    // digits that an early division would drop, and a percent of 0 or less gives 0 instead of a
    // division by zero.
    return percent > 0 ? amountLeft * 10000 / percent : 0;
}

int bigworldmapConf::mostTasks() const {
    // The number of tasks is the length of the same list that taskShare reads, one entry a task.
    return setting(world_setting::hurtCoef).size();
}

}  // namespace gb
