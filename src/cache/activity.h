#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "cache/base_cache.h"
#include "message/activity.h"

namespace gb {

/// The activity switches that the server sent at login. The hubs' own replies do not reach it.
class activeCache : public BaseCache {
public:
    void init() override { data.reset(); }

    void keepData(const ActivitySwitchReply& reply) { data = reply; }
    /// False only for an id that the map closes; true before any map, and for ids that it omits.
    bool isKey(std::optional<int> id) const;

    std::optional<ActivitySwitchReply> data;
};

/// Today's gold purchases. The screen reads the record in place, so a change here shows at once.
class ZhaocaiCache : public BaseCache {
public:
    void init() override { data = {}; }

    void keepInfo(const ZhaocaiReply& reply) { data = reply; }
    void updatezCount(int count) { data.zCount = count; }
    const ZhaocaiReply& getData() const { return data; }
    /// The purchases made today.
    int made() const { return int(std::max<int64_t>(int64_t{data.maxCount} - data.zCount, 0)); }

private:
    ZhaocaiReply data;
};

}  // namespace gb
