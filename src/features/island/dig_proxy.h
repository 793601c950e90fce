#pragma once

#include <optional>

#include "message/battle.h"
#include "message/island.h"
#include "net/base_proxy.h"

namespace gb {

/// Whether a request waits for its reply under the loading overlay.
enum class Wait : bool { no, yes };

/// The islands' requests and replies. The guardian and raid battles go through the battle gateway.
class DigProxy : public BaseProxy {
public:
    DigProxy();

    /// One island of the player named by `roleId`.
    void sendOneMsg(const IslandDetailRequest& fields, Wait wait = Wait::yes);
    /// A player's islands: by id, or with `anyRole` by name (`chosenTarget`) or at random (`randomTarget`).
    void sendDigMainMsg(const IslandsRequest& fields);
    void sendChallenge(const ExpeditionStartRequest& fields) { sendAndWait(fields); }
    void sendHelp(const IslandRescueRequest& fields) { sendAndWait(fields); }
    /// The friends whose islands can be visited, or with `guardCandidates` those who may guard `daoId`.
    void sendfriend(const IslandFriendsRequest& fields);
    void sendJiasu(int daoId);
    void sendGet(int daoId) { sendAndWait(ExpeditionCollectRequest{daoId}); }
    void sendJiasuMsg(int daoId) { sendAndWait(SpeedUpPriceRequest{daoId}); }
    void sendEnemy() { sendAndWait(IslandEnemiesRequest{}); }
    /// Nothing waits for it. `row` is the friend's row in the guard list.
    void sendYaoqing(const GuardInviteRequest& fields, std::optional<int> row = {});
    /// Nothing waits for it.
    void send120011(int daoId) { send(HelpCallRequest{daoId}); }

    /// Whether the last island or islands asked for were the player's own.
    bool isSelf() const { return isself_; }
    /// The kind of the last islands asked for.
    IslandsAsk lastType() const { return type_; }

private:
    /// What a reply about islands needs of its request.
    struct Asked {
        bool own = true;
        Id64 roleId;
        IslandsAsk type = IslandsAsk::view;
    };
    struct Invited {
        std::optional<int> idx;
    };

    void DigoneMsg(const IslandDetailReply& reply, const Asked& asked);
    void DigMainMsgCallBack(const IslandsReply& reply, const Asked& asked);
    void DigChallenge(const ExpeditionStartReply& reply);
    void DighelpCallBack(const IslandRescueReply& reply);
    void DigFriendCallBack(const IslandFriendsReply& reply);
    void DigJianse(const ExpeditionSpeedUpReply& reply);
    void DigGetCallBack(const ExpeditionCollectReply& reply);
    void JiasuMsgCallBack(const SpeedUpPriceReply& reply);
    void DigEnemylistCallBack(const IslandEnemiesReply& reply);
    void YaoqingCallBack(const GuardInviteReply& reply, const Invited& invited);
    void YaoqingBangCallBack(const HelpCallReply& reply);
    void onWJmsgCallBack(IslandGuardFightReply&& reply);
    void onWJQdCallBack(IslandRaidReply&& reply);

    /// Remembers whose islands were asked for.
    Asked ask(Id64 roleId, IslandsAsk type);

    bool isself_ = true;
    IslandsAsk type_ = IslandsAsk::view;
    /// The island of the last friend list or speed-up; 0 before any.
    int daoId_ = 0;
    /// Whether the last friend list asked for guard candidates.
    bool enemy_ = false;
};

/// Moves the island dot's counter by `change`, never below 0, and redraws the hub tab's dot.
void changeDigCounter(int change);

/// Says that no more speed-ups are left today, and offers a higher VIP level where there is one.
void tellNoSpeedUpLeft();

}  // namespace gb
