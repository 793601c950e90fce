#pragma once

#include "cache/base_cache.h"
#include "message/dungeon.h"

namespace gb {

/// Today's daily dungeons, as the server last told them.
class DayFubenCache : public BaseCache {
public:
    void init() override;

    void keepData(DungeonStateReply reply) { data_ = std::move(reply); }
    const DungeonStateReply& getData() const { return data_; }
    /// Null when the dungeon is not open.
    const OpenDungeon* findOpen(int fbType) const;
    // These do nothing for a dungeon that is not open.
    void setplayCount(int fbType, int count) { change(fbType, &OpenDungeon::playCount, count); }
    void setVipBuyCount(int fbType, int count) { change(fbType, &OpenDungeon::vipBuyCount, count); }

    /// The page last shown, from 1.
    int getCurPage() const { return page_; }
    void keepPage(int page) { page_ = page; }

private:
    void change(int fbType, int32_t OpenDungeon::*field, int count);

    DungeonStateReply data_;
    int page_ = 1;
};

}  // namespace gb
