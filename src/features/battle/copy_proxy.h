#pragma once

#include "cache/fight.h"
#include "features/navigation/navigation.h"
#include "features/tower/tower_proxy.h"
#include "message/arena.h"
#include "message/campaign.h"
#include "net/base_proxy.h"

namespace gb {

/// The battle gateway: every battle of every mode is asked for here, and its reply starts the replay.
class CopyProxy : public BaseProxy {
public:
    CopyProxy();

    TowerProxy tower;

    /// Sends a request of message/battle.h. The overlay stays up until the battle is ready to play.
    template <class Request>
    void onSFight(const Request& request) {
        send(request);
        wait(replyTo(Request::msgId), true);
    }
    /// Asks for a tournament video; the caller waits for it.
    void sendLwds(Id64 frId);
    Id64 getVideoid() const { return videid_; }

    /// Challenges the last arena opponent again, from inside the battle scene. `onFailure` runs when no
    /// battle comes of it, with the reply's status if there was one.
    void fightAgain(Callback<std::optional<int>> onFailure);
    void compareWithOpponent();

    // The arena.
    /// The reply opens the arena.
    void askArena() { send(ArenaInfoRequest{}); }
    /// Starts a series of sweeps of the rival at that rank, unless one is under way.
    void startSweep(int rank);
    /// Asks for the next result of the series.
    void continueSweep(Id64 target);
    /// The sweep screen has closed: a result that still comes asks for no more.
    void endSweep() { sweeping_ = false; }

    // The campaign.
    void reqChapter(int chapterId);
    void reqStarChest(int chapterId);
    void reqSweep(int stageId);
    /// Keeps a jump until its chapter has arrived.
    void setJumpToData(const ChapterJump& jump) { jump_ = jump; }

private:
    void addCampaignHandlers();
    void onChapter(const ChapterReply& reply, const ChapterRequest& request);
    void onStarChest(const StarChestReply& reply, const StarChestRequest& request);
    void onSweep(const StageSweepReply& reply);

    void onRFightResult(const StageFightReply& reply);
    void onRAthleticsFight(const ArenaFightReply& reply);
    void onRAthleticsInfo(const ArenaInfoReply& reply);
    void onRAthleticsCompare(const ArenaCompareReply& reply);
    void onRAthleticsAward(const ArenaAwardReply& reply);
    void onRAthleticsWipe(const ArenaSweepReply& reply);
    void onRAthleticsCompareDetail(const ArenaCardReply& reply);
    void onRTowerFight(const TowerFightReply& reply);
    void onRGuildFight(const GuildFightReply& reply);
    void onRLwdsMsg(const ContestVideoReply& reply);
    void onWJmsgCallBack(const IslandGuardFightReply& reply);
    void onWJQdCallBack(const IslandRaidReply& reply);
    void onCampCallBack(const CampVideoReply& reply);
    void onDayFubenCallBack(const DungeonFightReply& reply);
    void onCrossWarCallBack(const CrossFightReply& reply);
    void add_523013(const CrossVideoReply& reply);
    void add_526001(const BossFightReply& reply);
    void add_523017(const CrossFinalVideoReply& reply);
    void add_528012(const WorldVideoReply& reply);

    void endRetry(std::optional<int> status);

    std::optional<ChapterJump> jump_;
    Id64 videid_;
    Callback<std::optional<int>> retryFailed_;
    Timer retryWatch_;
    bool sweeping_ = false;
};

/// Loads the effects of the stored battle, then enters the battle scene or restarts the one that is shown.
void preloadBattle();
/// Stores a reply and preloads it.
void playBattle(BattleReply reply);

}  // namespace gb
