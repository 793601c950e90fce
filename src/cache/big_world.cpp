/*
 * Keeps the last accepted map reply and lets later replies and the one-second tick change it in
 * place. Until `setData` has accepted a first one, the setters of the world's fields do nothing
 * and their getters give a default, so callers need no check of their own. The own base's record
 * and the current boss lie outside that world and can be set without it.
 */
#include "cache/big_world.h"

#include <algorithm>

namespace gb {

namespace {

void takeMarches(WorldState& world, const EnterWorldReply& reply) {
    world.mineEvents = reply.mineEvents;
    // A longer list is cut to its first entry, which keeps the rule of `mineEvents`.
    if (world.mineEvents.size() > 1) world.mineEvents.resize(1);
    world.viewEvent = reply.viewEvent;
}

}  // namespace

bool BigWorldcache::setData(const EnterWorldReply& reply) {
    // Built aside and moved in at the end, so that a reply without the own base leaves the former
    // world and `self` untouched.
    WorldState world;
    for (const WorldGrid& grid : reply.maps) world.maps[grid.gridId] = grid;
    world.mineGridId = reply.mineGridId;
    world.planId = reply.planId;
    world.sledId = reply.sledId;
    world.usePlanId = reply.usePlanId;
    world.planCount = reply.planCount;
    world.leftRecTime = reply.leftRecTime;
    world.todayBuyCount = reply.todayBuyCount;
    world.mineTasks = reply.mineTasks;
    takeMarches(world, reply);
    world.bossList = reply.bossList;
    const auto own = world.maps.find(reply.mineGridId);
    if (own == world.maps.end()) return false;
    state_.self = own->second;
    state_.data = std::move(world);
    return true;
}

void BigWorldcache::updateBirth(const MoveBaseReply& reply) {
    if (!state_.data) return;
    state_.data->mineGridId = reply.mineGridId;
    state_.self.gridId = reply.mineGridId;
}

// The own base is held twice, as `self` and as an entry of the map, so the picture goes to both.
void BigWorldcache::updateRoleImageid(const BaseImageReply& reply) {
    state_.self.imgId = reply.imgId;
    if (!state_.data) return;
    if (auto own = state_.data->maps.find(state_.data->mineGridId); own != state_.data->maps.end())
        own->second.imgId = reply.imgId;
}

void BigWorldcache::updateTaskData(const WorldPollReply& reply) {
    if (!state_.data) return;
    state_.data->mineTasks = reply.mineTask;
    state_.data->bossList = reply.bossList;
}

const std::vector<WorldBossEntry>& BigWorldcache::getBossList() const {
    static const std::vector<WorldBossEntry> none;
    return state_.data ? state_.data->bossList : none;
}

void BigWorldcache::setMyTask(const AbandonTaskRequest& fields, int width) {
    if (!state_.data) return;
    auto& tasks = state_.data->mineTasks;
    // Cells are numbered row by row from 1: on a map 100 wide, x 4 and y 2 give 2 * 100 + 4 + 1 =
    // 205. The cast comes before the product, which is thus worked out in 64 bits.
    const int64_t gridId = int64_t(fields.gridY) * width + fields.gridX + 1;
    const auto task = std::ranges::find(tasks, gridId, &CollectTask::gridId);
    if (task != tasks.end()) tasks.erase(task);
}

int64_t BigWorldcache::getBossId() const {
    // Model 3 at level 25 gives 100000 + 3000 + 25 = 103025, so models and levels stay apart while
    // the level is below 1000.
    return 100000 + int64_t(state_.boss.bossModel) * 1000 + state_.boss.bossLev;
}

void BigWorldcache::setPlanId(int id) {
    if (state_.data) state_.data->planId = id;
}

int BigWorldcache::getPland() const {
    return state_.data ? state_.data->planId : 0;
}

void BigWorldcache::setSledId(int id) {
    if (state_.data) state_.data->sledId = id;
}

int BigWorldcache::getSledId() const {
    return state_.data ? state_.data->sledId : 0;
}

void BigWorldcache::setUseID(int line) {
    if (state_.data) state_.data->usePlanId = line;
}

int BigWorldcache::getUseID() const {
    return state_.data ? state_.data->usePlanId : planeLine;
}

// Not const, because asking also writes `usePlanId`. A sled id of 0 falls back to the plane's id,
// whatever the choice.
int BigWorldcache::getPlanId() {
    if (!state_.data) return 0;
    WorldState& world = *state_.data;
    world.usePlanId = state_.panlemodel == Vehicle::sled ? sledLine : planeLine;
    if (world.sledId == 0) return world.planId;
    return world.usePlanId == sledLine ? world.sledId : world.planId;
}

void BigWorldcache::_setFlyCount(int count) {
    if (state_.data) state_.data->planCount = count;
}

int BigWorldcache::getFlyCount() const {
    return state_.data ? state_.data->planCount.value_or(0) : 0;
}

void BigWorldcache::_setBuyCount(int count) {
    if (state_.data) state_.data->todayBuyCount = count;
}

int BigWorldcache::getBuyCount() const {
    return state_.data ? state_.data->todayBuyCount.value_or(0) : 0;
}

void BigWorldcache::setleftRecTime(int64_t seconds) {
    if (state_.data) state_.data->leftRecTime = seconds;
}

int64_t BigWorldcache::getleftRecTime() const {
    return state_.data ? state_.data->leftRecTime : 0;
}

void BigWorldcache::setClear_leftRecTime() {
    if (!state_.data) return;
    for (CollectTask& task : state_.data->mineTasks) task.leftRecTime.reset();
}

void BigWorldcache::countDown(int64_t elapsed, int64_t serverTime, int flyMax, int flyTime) {
    if (!state_.data) return;
    WorldState& world = *state_.data;
    // An unknown count or a full one leaves the countdown alone.
    if (world.planCount && *world.planCount < flyMax) {
        // A countdown at 0 starts afresh and loses the elapsed time in the same call: with
        // `flyTime` 600 and 1 second elapsed it stands at 599. Reaching 0 gains one charge per
        // call, however long the elapsed time, and the next call starts the next countdown.
        if (world.leftRecTime == 0) world.leftRecTime = flyTime;
        world.leftRecTime = std::max<int64_t>(0, world.leftRecTime - elapsed);
        if (world.leftRecTime == 0) _setFlyCount(std::min(*world.planCount + 1, flyMax));
    }
    // This also fills in again what `setClear_leftRecTime` emptied.
    for (CollectTask& task : world.mineTasks) workOutCollectTimes(task, serverTime);
}

void workOutCollectTimes(CollectTask& task, int64_t serverTime) {
    task.past = serverTime - task.collectStartTime;
    // Leaves before the division below, which a rate of 0 would break; `past` is set all the same.
    if (task.collectSpeed <= 0) {
        task.all = 0;
        task.leftRecTime.reset();
        return;
    }
    const int64_t toCollect = int64_t(task.collectSumNum) - task.collectNum;
    // The rate counts per 10000 seconds. With a start at 1000, the last collection at 1600, 50 of
    // 200 collected and a rate of 2500, this is 600 + 150 * 10000 / 2500 = 1200 seconds. At server
    // time 1700, `past` is 700 and 500 seconds are left.
    task.all = (int64_t(task.lastColletTime) - task.collectStartTime) + toCollect * 10000 / task.collectSpeed;
    task.leftRecTime = std::max<int64_t>(0, task.all - task.past);
}

}  // namespace gb
