#pragma once

#include "cache/base_cache.h"
#include "message/ticket_lottery.h"

namespace gb {

/// The ticket lottery as its last information said: empty before the first.
class LuckyLotteryCache : public BaseCache {
public:
    void init() override { info_ = {}; }

    /// Replaces what was kept.
    void keepData(const LotteryInfoReply& reply) { info_ = reply; }
    const LotteryInfoReply& getDataInfo() const { return info_; }

private:
    LotteryInfoReply info_;
};

}  // namespace gb
