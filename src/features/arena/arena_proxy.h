#pragma once

#include "message/arena.h"
#include "message/battle.h"
#include "net/base_proxy.h"

namespace gb {

/// The arena's ladder, sweeps and comparisons, and the replies to its battles.
class ArenaProxy : public BaseProxy {
public:
    ArenaProxy();

    /// The reply opens the arena.
    void askArena() { send(ArenaInfoRequest{}); }
    /// Challenges the last arena opponent again, from inside the battle scene. `onFailure` runs when no
    /// battle comes of it, with the reply's status if there was one.
    void fightAgain(Callback<std::optional<int>> onFailure);
    void compareWithOpponent();
    /// Starts a series of sweeps of the rival at that rank, unless one is under way.
    void startSweep(int rank);
    /// Asks for the next result of the series.
    void continueSweep(Id64 target);
    /// The sweep screen has closed: a result that still comes asks for no more.
    void endSweep() { sweeping_ = false; }

private:
    void onRAthleticsFight(ArenaFightReply&& reply);
    void onRAthleticsInfo(const ArenaInfoReply& reply);
    void onRAthleticsCompare(const ArenaCompareReply& reply);
    void onRAthleticsAward(const ArenaAwardReply& reply);
    void onRAthleticsWipe(const ArenaSweepReply& reply);
    void onRAthleticsCompareDetail(const ArenaCardReply& reply);

    void endRetry(std::optional<int> status);

    Callback<std::optional<int>> retryFailed_;
    Timer retryWatch_;
    bool sweeping_ = false;
};

/// Back to the arena's ladder, as a battle or a held level-up leaves for it.
void reopenArena();

}  // namespace gb
