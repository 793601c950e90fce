/*
 * Turns the player's tower actions into requests and declares the handlers for what comes back. A
 * public method returns once its message is sent, so callers see the outcome only later, through a
 * screen or the cache.
 */
#pragma once

#include "message/battle.h"
#include "message/tower.h"
#include "net/base_proxy.h"

namespace gb {

/// The tower, and the replies to its battles. No request waits for its reply.
class TowerProxy : public BaseProxy {
public:
    TowerProxy();

    /// The reply opens the tower screen.
    void askInfo() { send(TowerRequest{0}); }
    // Uses the same request type as askInfo(); the argument alone tells a reset from a query.
    void reset() { send(TowerRequest{1}); }
    void askRanking(int difficulty) { send(TowerRankingRequest{difficulty}); }
    void spendCourage(int purchase) { send(CourageRequest{purchase}); }
    // The index counts from 0 in the difficulty's award list.
    void claimStarAward(int index) { send(StarAwardRequest{index}); }
    void askBoxOffer() { send(TowerBoxOfferRequest{}); }
    void buyBoxes(int count) { send(TowerBoxRequest{count}); }
    void sweep(int boxesPerAward) { send(TowerSweepRequest{boxesPerAward}); }

private:
    void onRTowerInfo(const TowerReply& reply);
    void onRTowerRankAward(const TowerRankingReply& reply);
    void onRTowerYq(const CourageReply& reply);
    void onRTowerWipe(const FloorSweepReply& reply);
    void onRTowerAward(const StarAwardReply& reply, const StarAwardRequest& request);
    void onRBuyAward(const TowerBoxReply& reply);
    void onRGetBuyAward(const TowerBoxOfferReply& reply);
    void onSweepAward(const TowerSweepReply& reply);
    // Taken as an rvalue so that the result can be moved on to the fight cache or the battle.
    void onRTowerFight(TowerFightReply&& reply);
};

}  // namespace gb
