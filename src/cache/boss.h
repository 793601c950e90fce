#pragma once

#include <optional>

#include "cache/base_cache.h"
#include "message/boss.h"

namespace gb {

struct BossFightReply;

/// The world boss, as the server last told it. Until it has, nothing changes the empty record.
class BossCache : public BaseCache {
public:
    void init() override { data_.reset(); }

    void setData(BossStateReply record) { data_ = std::move(record); }
    const std::optional<BossStateReply>& getData() const { return data_; }
    int getInspirePercent() const { return data_ ? data_->inspirePercent : 0; }

    void setAutoBattle(int value);
    void setInspirePercent(int percent);
    void setBossValue(const BossFightReply& reply);
    /// Takes a second off each of its times.
    void countDown();

private:
    std::optional<BossStateReply> data_;
};

}  // namespace gb
