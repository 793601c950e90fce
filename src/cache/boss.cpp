/*
 * Changes single fields of the boss record, and nothing before `setData` has stored one.
 */
#include "cache/boss.h"

#include "message/battle.h"

namespace gb {

void BossCache::setAutoBattle(int value) {
    if (data_) data_->isAutoBattle = value;
}

void BossCache::setInspirePercent(int percent) {
    if (data_) data_->inspirePercent = percent;
}

void BossCache::setBossValue(const BossFightReply& reply) {
    if (!data_) return;
    data_->curHpPercent = reply.curHpPercent;
    data_->rebornTime = reply.rebornTime;
}

void BossCache::countDown() {
    if (!data_) return;
    // Raised to 1 before the subtraction, so that 0 stays 0 and a negative time ends at 0 too.
    for (int32_t* seconds : {&data_->remainTime, &data_->rebornTime, &data_->startToEndTime})
        *seconds = std::max(*seconds, 1) - 1;
}

}  // namespace gb
