#pragma once

#include <cstdint>

#include "cache/base_cache.h"
#include "message/draw.h"

namespace gb {

/// The kind of draw last asked for, and what the last reply said of the single diamond draw.
class LuckydrawCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    void setLastKind(DrawKind kind) { state_.lastKind = kind; }
    DrawKind getLastKind() const { return state_.lastKind; }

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
        DrawKind lastKind = DrawKind::none;
    };

    State state_;
};

}  // namespace gb
