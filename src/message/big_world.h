#pragma once

#include <optional>

#include "message/records.h"

// The big world map. Cells are named by grid id, y × width + x + 1. March distances are map points and
// march speeds points per second, both in ten-thousandths except `sumDistance`; collection rates are
// ten-thousandths of a unit per second, and times are instants of the server's clock in seconds.

namespace gb {

namespace world_status {
enum Code : int32_t {
    /// Passes without a tip.
    quiet = 21700001,
    alreadyBound = 21700002,
    targetGone = 21700003,
    cellTaken = 21700004,
    underTruce = 21700005,
    /// A second march, or a fifth task.
    noFreeTeam = 21700006,
    baseMoved = 21700007,
    returning = 21700009,
};
}

/// `gridModelId` of a player's base.
inline constexpr int32_t baseModel = 3;
/// The vehicle lines.
inline constexpr int32_t planeLine = 101;
inline constexpr int32_t sledLine = 201;
/// `opType` of 128004 and 128005.
inline constexpr int32_t marchOut = 1;
inline constexpr int32_t marchRecall = 2;
inline constexpr int32_t abandonCollection = 11;
/// `eventId` of a new march: both words all ones.
inline constexpr Id64 newMarchId{0xFFFFFFFFu, 0xFFFFFFFFu};

/// A cell of the map as the server knows it: a base, a resource point or a field boss.
struct WorldGrid {
    int32_t gridId = 0;
    /// `baseModel`, or the cell kind of the point.
    int32_t gridModelId = 0;
    /// The owner of the base, or the occupier of the point; none when free.
    Id64 crossRoleId;
    std::string showName;
    std::string guildName;
    /// The packed head code of a base's owner.
    int32_t imgId = 0;
    /// 0 once exhausted.
    int32_t leftNum = 0;
    /// The point's level; on a boss cell the boss's.
    int32_t resLev = 0;
    /// 0 on a boss cell without a boss.
    int32_t bossModel = 0;
    /// Above 0 once the boss is killed.
    int32_t die = 0;
};
BOOST_DESCRIBE_STRUCT(WorldGrid, (),
                      (gridId, gridModelId, crossRoleId, showName, guildName, imgId, leftNum, resLev,
                       bossModel, die))

/// A team on its way. The player's own carries the player's id as its `eventId`.
struct WorldMarch {
    Id64 eventId;
    int32_t srcGridId = 0;
    int32_t tarGridId = 0;
    int32_t planId = 0;
    int32_t sledId = 0;
    /// `planeLine` or `sledLine`.
    int32_t usePlanId = 0;
    /// Points, whole.
    int32_t sumDistance = 0;
    int32_t moveDistance = 0;
    int32_t speed = 0;
    std::string roleName;
    std::string guildName;
    /// 0 on the way out.
    int32_t isBack = 0;
};
BOOST_DESCRIBE_STRUCT(WorldMarch, (),
                      (eventId, srcGridId, tarGridId, planId, sledId, usePlanId, sumDistance, moveDistance,
                       speed, roleName, guildName, isBack))

/// A point that one of the player's teams collects.
struct CollectTask {
    int32_t gridId = 0;
    int32_t modelId = 0;
    int32_t resLev = 0;
    int32_t collectStartTime = 0;
    /// When `collectNum` was last settled.
    int32_t lastColletTime = 0;
    int32_t collectNum = 0;
    int32_t collectSumNum = 0;
    int32_t collectSpeed = 0;

    // Worked out by the one-second tick; not on the wire. `leftRecTime` is empty until the next tick
    // after a vehicle changed.
    int64_t all = 0;
    int64_t past = 0;
    std::optional<int64_t> leftRecTime;
};
BOOST_DESCRIBE_STRUCT(CollectTask, (),
                      (gridId, modelId, resLev, collectStartTime, lastColletTime, collectNum, collectSumNum,
                       collectSpeed))

struct WorldBossEntry {
    int32_t gridId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t bossModel = 0;
    int32_t resLev = 0;
    /// 1 once killed.
    int32_t die = 0;
};
BOOST_DESCRIBE_STRUCT(WorldBossEntry, (), (gridId, x, y, bossModel, resLev, die))

/// What the player's team would find on a point.
struct WorldPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t modelId = 0;
    int32_t resLev = 0;
    int32_t leftNum = 0;
    int32_t collectSpeed = 0;
    int32_t sjySpeed = 0;
    int32_t collectedNum = 0;
    int32_t collectSjy = 0;
    /// "" while free.
    std::string robName;
    std::string robGuild;
    int32_t power = 0;
    /// The occupier's weakening, in percent.
    int32_t weekCoef = 0;
    int32_t sameGuild = 0;
};
BOOST_DESCRIBE_STRUCT(WorldPoint, (),
                      (x, y, modelId, resLev, leftNum, collectSpeed, sjySpeed, collectedNum, collectSjy,
                       robName, robGuild, power, weekCoef, sameGuild))

struct EnterWorldRequest {
    static constexpr MsgId msgId = 128001;
};
BOOST_DESCRIBE_STRUCT(EnterWorldRequest, (), ())

struct EnterWorldReply : Reply {
    static constexpr MsgId msgId = 528001;
    /// The records around the base, the base's among them.
    std::vector<WorldGrid> maps;
    int32_t mineGridId = 0;
    /// The plane's vehicle id, and the sled's; 0 before the sled line is active.
    int32_t planId = 0;
    int32_t sledId = 0;
    int32_t usePlanId = planeLine;
    /// Fly charges, and the seconds until the next; 0 when no countdown runs.
    int32_t planCount = 0;
    int32_t leftRecTime = 0;
    int32_t todayBuyCount = 0;
    std::vector<CollectTask> mineTasks;
    /// At most one is used.
    std::vector<WorldMarch> mineEvents;
    std::vector<WorldMarch> viewEvent;
    std::vector<WorldBossEntry> bossList;
};
BOOST_DESCRIBE_STRUCT(EnterWorldReply, (),
                      (maps, mineGridId, planId, sledId, usePlanId, planCount, leftRecTime, todayBuyCount,
                       mineTasks, mineEvents, viewEvent, bossList))

/// What a window of the map holds. No reply to it waits.
struct WorldWindowRequest {
    static constexpr MsgId msgId = 128002;
    /// The cell under the window's lower left corner; it may lie off the map.
    int32_t leftDownX = 0;
    int32_t leftDownY = 0;
};
BOOST_DESCRIBE_STRUCT(WorldWindowRequest, (), (leftDownX, leftDownY))

struct WorldWindowReply : Reply {
    static constexpr MsgId msgId = 528002;
    std::vector<WorldGrid> maps;
    std::vector<WorldMarch> viewEvents;
};
BOOST_DESCRIBE_STRUCT(WorldWindowReply, (), (maps, viewEvents))

struct MoveBaseRequest {
    static constexpr MsgId msgId = 128003;
    int32_t birthX = 0;
    int32_t birthY = 0;
};
BOOST_DESCRIBE_STRUCT(MoveBaseRequest, (), (birthX, birthY))

struct MoveBaseReply : Reply {
    static constexpr MsgId msgId = 528003;
    int32_t mineGridId = 0;
    /// The cell that the base left.
    int32_t birthX = 0;
    int32_t birthY = 0;
};
BOOST_DESCRIBE_STRUCT(MoveBaseReply, (), (mineGridId, birthX, birthY))

struct MarchRequest {
    static constexpr MsgId msgId = 128004;
    /// -1, -1 for a recall.
    int32_t gridX = 0;
    int32_t gridY = 0;
    /// `marchOut` or `marchRecall`.
    int32_t opType = marchOut;
    /// `newMarchId`, or the own march's to recall it.
    Id64 eventId = newMarchId;
};
BOOST_DESCRIBE_STRUCT(MarchRequest, (), (gridX, gridY, opType, eventId))

struct MarchReply : Reply {
    static constexpr MsgId msgId = 528004;
    int32_t planCount = 0;
    int32_t leftRecTime = 0;
    std::vector<WorldMarch> mineEvents;
};
BOOST_DESCRIBE_STRUCT(MarchReply, (), (planCount, leftRecTime, mineEvents))

struct AbandonTaskRequest {
    static constexpr MsgId msgId = 128005;
    int32_t gridX = 0;
    int32_t gridY = 0;
    int32_t opType = abandonCollection;
};
BOOST_DESCRIBE_STRUCT(AbandonTaskRequest, (), (gridX, gridY, opType))

struct AbandonTaskReply : Reply {
    static constexpr MsgId msgId = 528005;
};
BOOST_DESCRIBE_STRUCT(AbandonTaskReply, (), ())

struct SpyRequest {
    static constexpr MsgId msgId = 128006;
    int32_t x = 0;
    int32_t y = 0;
};
BOOST_DESCRIBE_STRUCT(SpyRequest, (), (x, y))

struct SpyReply : Reply {
    static constexpr MsgId msgId = 528006;
    /// 1 for the player's own point.
    int32_t me = 0;
    WorldPoint result;
};
BOOST_DESCRIBE_STRUCT(SpyReply, (), (me, result))

struct UpgradeVehicleRequest {
    static constexpr MsgId msgId = 128007;
    /// The line.
    int32_t planId = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeVehicleRequest, (), (planId))

struct UpgradeVehicleReply : Reply {
    static constexpr MsgId msgId = 528007;
    /// The line, and its new level.
    int32_t planId = 0;
    int32_t lev = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeVehicleReply, (), (planId, lev))

struct BaseImageRequest {
    static constexpr MsgId msgId = 128008;
    /// A row of the head table.
    int32_t imgId = 0;
};
BOOST_DESCRIBE_STRUCT(BaseImageRequest, (), (imgId))

struct BaseImageReply : Reply {
    static constexpr MsgId msgId = 528008;
    /// The base's new packed head code.
    int32_t imgId = 0;
};
BOOST_DESCRIBE_STRUCT(BaseImageReply, (), (imgId))

struct WorldLogRequest {
    static constexpr MsgId msgId = 128009;
};
BOOST_DESCRIBE_STRUCT(WorldLogRequest, (), ())

/// Each event is "id#fight#role#value#…": the template, the fight to replay and the player to take revenge
/// on (both 64-bit in decimal, 0 for none), then the template's values.
struct WorldLogReply : Reply {
    static constexpr MsgId msgId = 528009;
    /// About the player.
    std::vector<std::string> selfs;
    /// Of the whole map.
    std::vector<std::string> alls;
};
BOOST_DESCRIBE_STRUCT(WorldLogReply, (), (selfs, alls))

struct CellInfoRequest {
    static constexpr MsgId msgId = 128010;
    int32_t gridId = 0;
};
BOOST_DESCRIBE_STRUCT(CellInfoRequest, (), (gridId))

struct CellInfoReply : Reply {
    static constexpr MsgId msgId = 528010;
    int32_t me = 0;
    WorldPoint result;
};
BOOST_DESCRIBE_STRUCT(CellInfoReply, (), (me, result))

/// The poll of the tasks and bosses; with a cell once the own march has reached it. No reply waits.
struct WorldPollRequest {
    static constexpr MsgId msgId = 128011;
    int32_t x = 0;
    int32_t y = 0;
};
BOOST_DESCRIBE_STRUCT(WorldPollRequest, (), (x, y))

struct WorldPollReply : Reply {
    static constexpr MsgId msgId = 528011;
    std::vector<CollectTask> mineTask;
    std::vector<WorldBossEntry> bossList;
};
BOOST_DESCRIBE_STRUCT(WorldPollReply, (), (mineTask, bossList))

struct RevengeRequest {
    static constexpr MsgId msgId = 128013;
    Id64 crossRoleId;
};
BOOST_DESCRIBE_STRUCT(RevengeRequest, (), (crossRoleId))

/// The base of the player to take revenge on.
struct RevengeReply : Reply {
    static constexpr MsgId msgId = 528013;
    int32_t x = 0;
    int32_t y = 0;
};
BOOST_DESCRIBE_STRUCT(RevengeReply, (), (x, y))

struct BuyFlyChargeRequest {
    static constexpr MsgId msgId = 128014;
};
BOOST_DESCRIBE_STRUCT(BuyFlyChargeRequest, (), ())

struct BuyFlyChargeReply : Reply {
    static constexpr MsgId msgId = 528014;
    int32_t planCount = 0;
    int32_t leftRecTime = 0;
    int32_t todayBuyCount = 0;
};
BOOST_DESCRIBE_STRUCT(BuyFlyChargeReply, (), (planCount, leftRecTime, todayBuyCount))

struct OtherBaseRequest {
    static constexpr MsgId msgId = 128015;
    Id64 crossRoleId;
};
BOOST_DESCRIBE_STRUCT(OtherBaseRequest, (), (crossRoleId))

struct WorldCard {
    int32_t mId = 0;
    PropertyList propertys;
};
BOOST_DESCRIBE_STRUCT(WorldCard, (), (mId, propertys))

struct OtherBaseReply : Reply {
    static constexpr MsgId msgId = 528015;
    int32_t planId = 0;
    int32_t sledId = 0;
    /// The squad.
    std::vector<WorldCard> cards;
    int32_t imgId = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string roleName;
    std::string guildName;
};
BOOST_DESCRIBE_STRUCT(OtherBaseReply, (), (planId, sledId, cards, imgId, x, y, roleName, guildName))

struct FindMarchRequest {
    static constexpr MsgId msgId = 128016;
};
BOOST_DESCRIBE_STRUCT(FindMarchRequest, (), ())

struct FindMarchReply : Reply {
    static constexpr MsgId msgId = 528016;
    int32_t x = 0;
    int32_t y = 0;
};
BOOST_DESCRIBE_STRUCT(FindMarchReply, (), (x, y))

/// No reply to it waits.
struct FieldBossRequest {
    static constexpr MsgId msgId = 128017;
    int32_t gridId = 0;
};
BOOST_DESCRIBE_STRUCT(FieldBossRequest, (), (gridId))

struct FieldBossReply : Reply {
    static constexpr MsgId msgId = 528017;
    int32_t gridId = 0;
    int32_t bossModel = 0;
    int32_t bossLev = 0;
    int32_t maxHp = 0;
    int32_t curHp = 0;
    int32_t die = 0;
};
BOOST_DESCRIBE_STRUCT(FieldBossReply, (), (gridId, bossModel, bossLev, maxHp, curHp, die))

struct BossRanksRequest {
    static constexpr MsgId msgId = 128018;
    int32_t gridId = 0;
};
BOOST_DESCRIBE_STRUCT(BossRanksRequest, (), (gridId))

struct BossDamage {
    std::string roleName;
    int32_t hurt = 0;
    std::string guidName;
};
BOOST_DESCRIBE_STRUCT(BossDamage, (), (roleName, hurt, guidName))

struct BossRanksReply : Reply {
    static constexpr MsgId msgId = 528018;
    /// In rank order.
    std::vector<BossDamage> rankList;
    int32_t myHurt = 0;
    /// 0 or less when not ranked.
    int32_t myRank = 0;
    /// The killer; "" while the boss lives.
    std::string atkName;
    std::string atkGuild;
};
BOOST_DESCRIBE_STRUCT(BossRanksReply, (), (rankList, myHurt, myRank, atkName, atkGuild))

/// `reqType` 1 activates the sled line (`chooseId` `sledLine`); 2 chooses the line that marches use.
struct VehicleLineRequest {
    static constexpr MsgId msgId = 128019;
    int32_t chooseId = 0;
    int32_t reqType = 0;
};
BOOST_DESCRIBE_STRUCT(VehicleLineRequest, (), (chooseId, reqType))

struct VehicleLineReply : Reply {
    static constexpr MsgId msgId = 528019;
    int32_t reqType = 0;
    int32_t chooseId = 0;
};
BOOST_DESCRIBE_STRUCT(VehicleLineReply, (), (reqType, chooseId))

namespace vehicle_line {
inline constexpr int32_t activate = 1;
inline constexpr int32_t choose = 2;
}  // namespace vehicle_line

/// `type` 1 asks for the state; 2 claims the award `index`.
struct QuotaAwardRequest {
    static constexpr MsgId msgId = 128020;
    int32_t index = 0;
    int32_t type = 1;
};
BOOST_DESCRIBE_STRUCT(QuotaAwardRequest, (), (index, type))

struct QuotaAwardReply : Reply {
    static constexpr MsgId msgId = 528020;
    int32_t type = 0;
    std::vector<RewardInfo> items;
    /// The awards claimed today, each at 1.
    IntMap signMap;
    /// The data source collected today.
    int32_t daySjy = 0;
};
BOOST_DESCRIBE_STRUCT(QuotaAwardReply, (), (type, items, signMap, daySjy))

}  // namespace gb
