#pragma once

#include "message/records.h"

namespace gb {

struct StageEntry {
    int32_t fId = 0;
    /// The most stars won; 0 until the first win.
    int32_t start = 0;
    /// Tries left.
    int32_t fbCount = 0;

    bool operator==(const StageEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(StageEntry, (), (fId, start, fbCount))

struct ChapterRequest {
    static constexpr MsgId msgId = 107001;
    int32_t cId = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterRequest, (), (cId))

struct ChapterReply : Reply {
    static constexpr MsgId msgId = 507001;
    /// 1 once the star chest is claimed.
    int32_t award = 0;
    /// The stages opened so far, in order.
    std::vector<StageEntry> fbInfo;
};
BOOST_DESCRIBE_STRUCT(ChapterReply, (), (award, fbInfo))

struct StarChestRequest {
    static constexpr MsgId msgId = 107002;
    /// The chapter.
    int32_t stype = 0;
};
BOOST_DESCRIBE_STRUCT(StarChestRequest, (), (stype))

struct StarChestReply : Reply {
    static constexpr MsgId msgId = 507002;
};
BOOST_DESCRIBE_STRUCT(StarChestReply, (), ())

struct StageSweepRequest {
    static constexpr MsgId msgId = 107003;
    int32_t fId = 0;
};
BOOST_DESCRIBE_STRUCT(StageSweepRequest, (), (fId))

struct StageSweepReply : Reply {
    static constexpr MsgId msgId = 507003;
    int32_t sId = 0;
    /// Tries left.
    int32_t maxCount = 0;
    int32_t exp = 0;
    int32_t moneyJb = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(StageSweepReply, (), (sId, maxCount, exp, moneyJb, items))

}  // namespace gb
