/*
 * Makes the caches, empties them together and returns the registry that is current. The header
 * only declares the cache classes, so the headers included here give the full definitions that
 * making the objects and calling init() need.
 */
#include "cache/registry.h"

#include "cache/activity.h"
#include "cache/adventure.h"
#include "cache/base_cache.h"
#include "cache/big_world.h"
#include "cache/boss.h"
#include "cache/camp.h"
#include "cache/chat.h"
#include "cache/contest.h"
#include "cache/copy.h"
#include "cache/cross.h"
#include "cache/day_fuben.h"
#include "cache/dig.h"
#include "cache/equipment.h"
#include "cache/fight.h"
#include "cache/fortune.h"
#include "cache/friend.h"
#include "cache/guild.h"
#include "cache/lucky_draw.h"
#include "cache/lucky_lottery.h"
#include "cache/mail.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/redbag.h"
#include "cache/role_xl.h"
#include "cache/rune.h"
#include "cache/science.h"
#include "cache/shop.h"
#include "cache/taskinfo.h"

namespace gb {

CacheRegistry::CacheRegistry() {
    // The player's cache stays at the head, since clear() promises to empty it first.
    create(Player);
    create(Pack);
    create(Rune);
    create(RoleXl);
    create(Copy);
    create(Material);
    create(Fortune);
    create(Adventure);
    create(DayFuben);
    create(Boss);
    create(Dig);
    create(Science);
    create(Fight);
    create(Taskinfo);
    create(Shop);
    create(Lucky);
    create(LuckyLottery);
    create(Equipment);
    create(Guild);
    create(Contest);
    create(Cross);
    create(Camp);
    create(Active);
    create(Zhaocai);
    create(Chat);
    create(Friend);
    create(Redbag);
    create(Mail);
    create(BigWorld);
}

void CacheRegistry::clear() {
    // The objects live on, so a reference to a cache stays good, while one into its contents may
    // not.
    for (const Member& member : members()) member->init();
}

CacheRegistry& cache() {
    return Current<CacheRegistry>::get();
}

}  // namespace gb
