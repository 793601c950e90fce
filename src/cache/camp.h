#pragma once

#include <deque>
#include <optional>

#include "cache/base_cache.h"
#include "message/camp.h"

namespace gb {

/// What the last duel paid, and the two streaks it was fought at.
struct CampWinReward {
    int gold = 0;
    int badges = 0;
    int ownStreak = 0;
    /// The enemy's streak that this victory has ended.
    int endedStreak = 0;
};

/// A camp's score and member count.
struct CampFigures {
    int campScore = 0;
    int campPlayerCount = 0;
};

/// The camp battle as the server last told it. Its record is updated in place, by replies and pushes, and
/// by the screens that count its time down.
class CampCache : public BaseCache {
public:
    /// Own records of duels that are kept, the oldest dropped first.
    static constexpr size_t mostOwnRecords = 21;

    void init() override { state_ = {}; }

    void keepData(CampInfoReply record) { state_.data = std::move(record); }
    /// Null before the first record.
    CampInfoReply* getData() { return state_.data ? &*state_.data : nullptr; }
    void setautoMatchStatu(int value);

    void updateData(const CampJoinReply& reply);
    void updateSelfrewrd(const CampBroadcast& record);
    void updateMainInfo(const CampDuelPush& record);

    bool getSelfWin() const { return state_.win; }
    CampWinReward getWinReward() const;
    /// A camp other than 1 counts as camp 2.
    CampFigures getDataBycamp(int camp) const;
    /// 0 without a record or a camp.
    int getSelfcamp() const { return state_.data ? state_.data->selfUserInfo.camp : 0; }

    /// 1 when that list has no page count yet.
    int getMaxpageByType(int type) const;
    /// The member lists after a page of `request`; the own entry leads the own camp's list.
    void keepZhengYing(const CampMembersReply& reply, const CampMembersRequest& request);
    /// Null before the first page.
    const CampMembersReply* getInfoData() const { return state_.members ? &*state_.members : nullptr; }

    void keepNoticeAll(CampBroadcast record) { state_.broadcast = std::move(record); }
    /// Null before the first broadcast.
    const CampBroadcast* getNoticeAll() const { return state_.broadcast ? &*state_.broadcast : nullptr; }
    /// Keeps the feed record of the fighter of the player's camp, and returns it; none without one.
    std::optional<std::string> keepNoticeSelf(const std::vector<CampFighter>& fighters);
    const std::deque<std::string>& getNoticeSelf() const { return state_.ownRecords; }

    void keepPage(int page) { state_.page = page; }
    int getPage() const { return state_.page; }

private:
    /// The own fighter, then the opponent; the last of each found.
    std::pair<const CampFighter*, const CampFighter*> sides(const std::vector<CampFighter>& fighters) const;

    struct State {
        std::optional<CampInfoReply> data;
        std::optional<CampMembersReply> members;
        int jb = 0;
        int zs = 0;
        bool win = false;
        std::optional<int> selfwin;
        std::optional<int> otherwin;
        std::optional<CampBroadcast> broadcast;
        std::deque<std::string> ownRecords;
        int page = 1;
    };

    State state_;
};

}  // namespace gb
