/*
 * Holds the slots of the feature caches, so that code reaches a cache through cache() and a
 * member, as in cache().Pack. The cache classes are only declared here, which keeps this header
 * light and lets caches use one another without a circle of includes. A file that calls a cache's
 * methods has to include that cache's header too.
 */
#pragma once

#include "engine/base/registry.h"

namespace gb {

// These spellings have to match the definitions letter for letter, as in ChatCach: another
// spelling would declare a different class without a definition.
class BaseCache;
class activeCache;
class AdventureCache;
class BigWorldcache;
class BossCache;
class CampCache;
class ChatCach;
class ContestCache;
class CopyCache;
class CrossCache;
class DayFubenCache;
class DigCache;
class EquipmentCache;
class FightCache;
class FortuneCache;
class FriendCache;
class GulildCache;
class HornContentCache;
class LuckydrawCache;
class LuckyLotteryCache;
class MailCache;
class MaterialCache;
class PackCache;
class PlayerCache;
class RedbagCache;
class RoleXlCache;
class RuneCache;
class ScienceCoreCache;
class ShopCache;
class TaskinfoCache;
class ZhaocaiCache;

/// What the server has told us, feature by feature. Hold a `Current<CacheRegistry>` beside it to make
/// it the one that `cache()` returns.
class CacheRegistry : public Registry<BaseCache> {
public:
    CacheRegistry();

    /// Empties every cache in place, the player's first.
    void clear();

    // The caches are made in the constructor's order, not in this one.
    Slot<PlayerCache> Player;
    Slot<PackCache> Pack;
    Slot<MaterialCache> Material;
    Slot<FortuneCache> Fortune;
    Slot<ShopCache> Shop;
    Slot<LuckydrawCache> Lucky;
    Slot<LuckyLotteryCache> LuckyLottery;
    Slot<CopyCache> Copy;
    Slot<FightCache> Fight;
    Slot<MailCache> Mail;
    Slot<EquipmentCache> Equipment;
    Slot<AdventureCache> Adventure;
    Slot<TaskinfoCache> Taskinfo;
    Slot<ZhaocaiCache> Zhaocai;
    Slot<GulildCache> Guild;
    Slot<ChatCach> Chat;
    Slot<FriendCache> Friend;
    Slot<HornContentCache> Horn;
    Slot<ContestCache> Contest;
    Slot<RedbagCache> Redbag;
    Slot<DigCache> Dig;
    Slot<activeCache> Active;
    Slot<CampCache> Camp;
    Slot<RuneCache> Rune;
    Slot<DayFubenCache> DayFuben;
    Slot<CrossCache> Cross;
    Slot<ScienceCoreCache> Science;
    Slot<BossCache> Boss;
    Slot<BigWorldcache> BigWorld;
    Slot<RoleXlCache> RoleXl;
};

CacheRegistry& cache();

}  // namespace gb
