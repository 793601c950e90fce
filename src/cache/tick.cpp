#include "cache/tick.h"

#include "cache/big_world.h"
#include "cache/boss.h"
#include "cache/contest.h"
#include "cache/cross.h"
#include "cache/dig.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "conf/big_world/big_world.h"
#include "conf/constants.h"
#include "conf/registry.h"
#include "conf/shop/recharge.h"
#include "conf/sys.h"
#include "engine/base/clock.h"

namespace gb {
namespace {

using namespace counters;

/// Gains one point at most, however long `elapsed` is. False when the counter is full.
bool regenerate(const Counter& counter, int64_t elapsed) {
    PlayerCache& player = *cache().Player;
    const double count = player.getProperty(counter.count);
    if (count >= player.getProperty(counter.maximum)) return false;

    double left = player.getProperty(counter.countdown);
    if (left == 0) left = player.getProperty(counter.interval);
    left = std::max(0.0, left - double(elapsed));
    if (left == 0) player.updateProperty(counter.count, count + 1);
    player.updateProperty(counter.countdown, left);
    return true;
}

void ageTimedItems(int64_t elapsed) {
    for (const auto& [index, item] : cache().Pack->getTypePackInfo(pack_type::PRO)) {
        for (auto& [id, value] : item->propertys) {
            if (id == item_property::secondsElapsed)
                value = int(std::min<int64_t>(value + elapsed, INT32_MAX));
            if (id == item_property::secondsLeft || id == item_property::secondsLeft2)
                value = int(std::max<int64_t>(value - elapsed, 0));
        }
    }
}

/// A fight of the cross-server ladder comes back at each end of the countdown, a step of one second
/// however long the pause.
void regainLadderFights() {
    const int limit =
        conf().Recharge->getVipLimit(cache().Player->getVip(), property_index::CROSS_FIGHTS_MAX);
    cache().Cross->regainFights(limit, conf().Sys->getValue("cross_time_back").whole());
}

}  // namespace

void OneSecondTick::start() {
    // On the clock: neither a battle's speed nor a slow frame changes how often it runs.
    if (!g_timer_id.active()) g_timer_id = scheduler().realTime().every(1, {this, [this] { G_onesecond(); }});
}

void OneSecondTick::stop() {
    g_timer_id.cancel();
    g_timer_com = 0;
}

int64_t OneSecondTick::countSeconds() {
    const int64_t now = wallClock().now();
    const int64_t elapsed = g_timer_com == 0 ? 1 : now - g_timer_com;
    if (elapsed > 0) g_timer_com = now;
    return elapsed;
}

void OneSecondTick::G_onesecond() {
    const int64_t elapsed = countSeconds();
    if (elapsed <= 0) return;

    cache().Player->setSeverTime(cache().Player->getSeverTime() + elapsed);
    regenerate(stamina, elapsed);
    regenerate(adventureTickets, elapsed);
    regenerate(arenaTries, elapsed);
    cache().Contest->countDown(static_cast<int>(elapsed));
    cache().Dig->countDown();
    ageTimedItems(elapsed);
    regainLadderFights();
    cache().Boss->countDown();
    cache().Cross->countDownBrackets();
    // The world's table is large, and is read when the player first enters the world, not on a tick.
    if (!cache().BigWorld->getData()) return;
    const bigworldmapConf& world = *conf().BigWorld;
    cache().BigWorld->countDown(elapsed, int64_t(cache().Player->getSeverTime()),
                                world.setting(world_setting::flyMax).whole(),
                                world.setting(world_setting::flyTime).whole());
}

OneSecondTick& oneSecondTick() {
    return Current<OneSecondTick>::get();
}

}  // namespace gb
