/*
 * Splits the adventure replies in two: the boss stays in this cache, the tickets go to the
 * player's. An attack's reply renews just the ticket count; the maximum and the times stay as the
 * state reply set them.
 */
#include "cache/adventure.h"

#include "cache/player.h"
#include "cache/registry.h"
#include "message/adventure.h"

namespace gb {

void AdventureCache::KeepBossinfo(const AdventureStateReply& reply) {
    bossId_ = reply.bossId;
    txCount_ = reply.txCount;
    PlayerCache& player = *cache().Player;
    player._setAdventMaxCount(reply.maxTxCount);
    player._setAdventresetTime(reply.countTime);
    player._setAdventTime(reply.lastTime);
    player._setAdventCount(reply.lastCount);
}

void AdventureCache::Refreshinfo(const AdventureAttackReply& reply) {
    bossId_ = reply.bossId;
    txCount_ = reply.txCount;
    cache().Player->_setAdventCount(reply.lastCount);
}

}  // namespace gb
