#pragma once

#include <optional>
#include <unordered_map>

#include "cache/base_cache.h"
#include "message/big_world.h"

namespace gb {

/// The world as the last map reply told it, and what later replies changed. The map screen writes its
/// window's records and marches into it too, so that every screen sees one record.
struct WorldState {
    /// By grid id.
    std::unordered_map<int32_t, WorldGrid> maps;
    int32_t mineGridId = 0;
    int32_t planId = 0;
    /// 0 before the sled line is active.
    int32_t sledId = 0;
    int32_t usePlanId = planeLine;
    std::optional<int32_t> planCount;
    /// Until the next fly charge; 0 when no countdown runs.
    int64_t leftRecTime = 0;
    std::optional<int32_t> todayBuyCount;
    std::vector<CollectTask> mineTasks;
    /// At most one: the own march.
    std::vector<WorldMarch> mineEvents;
    std::vector<WorldMarch> viewEvent;
    std::vector<WorldBossEntry> bossList;
};

/// The records of the big world map.
class BigWorldcache : public BaseCache {
public:
    /// The vehicle lines the player can choose.
    enum class Vehicle { plane = 1, sled = 2 };

    void init() override { state_ = {}; }

    /// Replaces the world, and copies the own base's record; false without it.
    bool setData(const EnterWorldReply& reply);
    /// Null before the first map reply.
    WorldState* getData() { return state_.data ? &*state_.data : nullptr; }
    const WorldState* getData() const { return state_.data ? &*state_.data : nullptr; }

    void setSelfGrild(const WorldGrid& record) { state_.self = record; }
    const WorldGrid& getSelfGrild() const { return state_.self; }
    /// Whether a role is the player's own base's.
    bool isSelf(const Id64& roleId) const { return roleId && roleId == state_.self.crossRoleId; }

    void updateBirth(const MoveBaseReply& reply);
    void updateRoleImageid(const BaseImageReply& reply);
    void updateTaskData(const WorldPollReply& reply);
    /// Null before the first map reply.
    std::vector<CollectTask>* getMineTasks() { return state_.data ? &state_.data->mineTasks : nullptr; }
    const std::vector<WorldBossEntry>& getBossList() const;
    /// Drops the first task on that cell of a map of that width.
    void setMyTask(const AbandonTaskRequest& fields, int width);

    void setBossValue(const FieldBossReply& reply) { state_.boss = reply; }
    const FieldBossReply& getBossValue() const { return state_.boss; }
    int64_t getBossId() const;
    int getMaxHp() const { return state_.boss.maxHp; }

    void setPlanId(int id);
    /// The plane's vehicle id.
    int getPland() const;
    void setSledId(int id);
    int getSledId() const;
    void setUseID(int line);
    int getUseID() const;
    /// The vehicle id of the line in use; brings `usePlanId` in line with the choice.
    int getPlanId();
    Vehicle vehicleChoice() const { return state_.panlemodel; }
    void chooseVehicle(Vehicle vehicle) { state_.panlemodel = vehicle; }

    void _setFlyCount(int count);
    int getFlyCount() const;
    void _setBuyCount(int count);
    int getBuyCount() const;
    void setleftRecTime(int64_t seconds);
    int64_t getleftRecTime() const;
    /// Until the next tick works them out again.
    void setClear_leftRecTime();

    void setNotice(WorldLogReply reply) { state_.notice = std::move(reply); }
    /// Null before the first log.
    const WorldLogReply* getNotice() const { return state_.notice ? &*state_.notice : nullptr; }
    void setPage(int tab) { state_.page = tab; }
    int getPage() const { return state_.page; }

    /// The one-second tick: regains a fly charge and works out the collect times.
    void countDown(int64_t elapsed, int64_t serverTime, int flyMax, int flyTime);

private:
    struct State {
        std::optional<WorldState> data;
        WorldGrid self;
        FieldBossReply boss;
        std::optional<WorldLogReply> notice;
        int page = 2;
        Vehicle panlemodel = Vehicle::plane;
    };

    State state_;
};

/// Works out `all`, `past` and `leftRecTime` of a task at that server time. A task without a rate never
/// finishes: it gets no `leftRecTime`.
void workOutCollectTimes(CollectTask& task, int64_t serverTime);

}  // namespace gb
