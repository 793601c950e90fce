#pragma once

#include "cache/base_cache.h"

namespace gb {

struct AdventureAttackReply;
struct AdventureStateReply;

/// The adventure's current boss. The tickets and their clock are properties of the player.
class AdventureCache : public BaseCache {
public:
    void init() override { bossId_ = txCount_ = 0; }

    void KeepBossinfo(const AdventureStateReply& reply);
    void Refreshinfo(const AdventureAttackReply& reply);

    int getbossId() const { return bossId_; }
    int getBossCurrHP() const { return txCount_; }

private:
    int bossId_ = 0;
    int txCount_ = 0;
};

}  // namespace gb
