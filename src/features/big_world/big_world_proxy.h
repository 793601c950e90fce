#pragma once

#include "message/battle.h"
#include "message/big_world.h"
#include "net/base_proxy.h"

namespace gb {

/// The big world map's requests and replies. A replay goes through the battle gateway.
class BigWorldProxy : public BaseProxy {
public:
    BigWorldProxy();

    /// Enters the map.
    void send_128001();
    /// The window whose lower left cell is given. Nothing waits for it.
    void send_128002(const WorldWindowRequest& fields) { send(fields); }
    void send_128003(const MoveBaseRequest& fields) { sendAndWait(fields); }
    void send_128004(const MarchRequest& fields);
    void send_128005(const AbandonTaskRequest& fields);
    void send_128006(const SpyRequest& fields) { sendAndWait(fields); }
    void send_128007(const UpgradeVehicleRequest& fields) { sendAndWait(fields); }
    void send_128008(const BaseImageRequest& fields) { sendAndWait(fields); }
    void send_128009() { sendAndWait(WorldLogRequest{}); }
    void send_128010(const CellInfoRequest& fields) { sendAndWait(fields); }
    /// The poll, or the arrival at a cell. Nothing waits for it.
    void send_128011(const WorldPollRequest& fields) { send(fields); }
    void send_128013(const RevengeRequest& fields) { sendAndWait(fields); }
    void send_128014() { sendAndWait(BuyFlyChargeRequest{}); }
    void send_128015(const OtherBaseRequest& fields) { sendAndWait(fields); }
    void send_128016() { sendAndWait(FindMarchRequest{}); }
    /// Nothing waits for it.
    void send_128017(const FieldBossRequest& fields) { send(fields); }
    void send_128018(const BossRanksRequest& fields) { sendAndWait(fields); }
    void send_128019(const VehicleLineRequest& fields) { sendAndWait(fields); }
    void send_128020(const QuotaAwardRequest& fields) { sendAndWait(fields); }

private:
    void add_528012(WorldVideoReply&& reply);
    void onEnter(const EnterWorldReply& reply);
    void onWindow(const WorldWindowReply& reply);
    void onBaseMoved(const MoveBaseReply& reply);
    void onMarch(const MarchReply& reply);
    void onAbandoned(const AbandonTaskReply& reply);
    void onSpied(const SpyReply& reply);
    void onUpgraded(const UpgradeVehicleReply& reply);
    void onBaseImage(const BaseImageReply& reply);
    void onLog(const WorldLogReply& reply);
    void onCellInfo(const CellInfoReply& reply);
    void onPoll(const WorldPollReply& reply);
    void onRevenge(const RevengeReply& reply);
    void onFlyChargeBought(const BuyFlyChargeReply& reply);
    void onOtherBase(const OtherBaseReply& reply);
    void onMarchFound(const FindMarchReply& reply);
    void onBoss(const FieldBossReply& reply);
    void onBossRanks(const BossRanksReply& reply);
    void onVehicleLine(const VehicleLineReply& reply);
    void onQuota(const QuotaAwardReply& reply);

    /// The kind of the last march request.
    int opType_ = marchOut;
    bool enteredBefore_ = false;
    AbandonTaskRequest abandoned_;
    WorldPollRequest polled_;
};

}  // namespace gb
