#pragma once

#include <cstdint>

#include "cache/base_cache.h"

namespace gb {

struct DrawReply;

/// What the last draw's reply said of the single diamond draw.
class LuckydrawCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    void setDatainfo(const DrawReply& reply);
    /// Seconds until it is free again; 0 when it is free now, or nothing is known.
    int64_t getlastTime() const;
    /// The draws that are left until a sure prize.
    int getBdCount() const { return state_.bdCount; }

private:
    struct State {
        /// By the device's clock.
        int64_t freeAt = 0;
        int bdCount = 0;
    };

    State state_;
};

}  // namespace gb
