/*
 * Turns the seconds in a reply into a moment on the clock, so the countdown runs on between
 * replies.
 */
#include "cache/lucky_draw.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace gb {

void LuckydrawCache::setDatainfo(const DrawReply& reply) {
    state_.freeAt = wallClock().now() + reply.lastTime;
    state_.bdCount = reply.bdCount;
}

int64_t LuckydrawCache::getlastTime() const {
    return std::max<int64_t>(state_.freeAt - wallClock().now(), 0);
}

}  // namespace gb
