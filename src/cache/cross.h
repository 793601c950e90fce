#pragma once

#include <optional>

#include "cache/base_cache.h"
#include "message/battle.h"
#include "message/cross.h"

namespace gb {

/// What a fight result tells the ladder screen, from `CrossCache::getisDwUp`.
namespace tier_change {
inline constexpr int none = 0;
inline constexpr int promoted = 1;
inline constexpr int demoted = -1;
/// A promotion series or the placement games ended without a change.
inline constexpr int seriesOver = 2;
}  // namespace tier_change

/// Where a replay of the second contest returns to, from `CrossCache::getVideo`.
namespace replay_return {
/// The videos of a bracket's match.
inline constexpr int matchVideos = 1;
/// The video list, plus its tab 1 or 2.
inline constexpr int videoList = 100;
}  // namespace replay_return

/// The places of a bracket, each of one finalist: their indexes are 1 to this.
inline constexpr int bracketPlaces = 16;

/// The two sides of the match whose videos were opened last, in either bracket, and its stage.
struct BracketPair {
    std::vector<Finalist> pair;
    int stage = 0;
};

/// A promotion series or the placement games, as the ladder record's `djs` holds them.
namespace series {
inline constexpr int pending = 0;
inline constexpr int won = 1;
inline constexpr int lost = 2;
inline constexpr int longest = 5;
}  // namespace series

/// The cross-server competitions as the server last told them. Screens show the records themselves, so
/// that what the tick and the pushes change shows on their next refresh.
class CrossCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    void setKFdata(LadderReply record);
    /// Empty before the first reply.
    LadderReply& getKFdata() { return state_.ladder; }
    bool hasLadder() const { return state_.hasLadder; }
    int getcanBuyCount() const { return state_.ladder.canBuyCount; }
    /// A purchase was made: as many fights fewer may be bought.
    void reduceBuy();
    void setFigthCount(int count = 0) { state_.ladder.figthCount = count; }
    int getFigthCount() const { return state_.ladder.figthCount; }
    /// Compares the tier of a fight result with the stored one.
    void isDwUp(std::optional<int> newTier);
    int getisDwUp() const { return state_.isup; }
    void setisDwUp(int flag = tier_change::none) { state_.isup = flag; }
    /// The first game still to play of the series becomes won or lost.
    void resetDjs(bool won);
    /// A series was under way and has no game left to play.
    bool getlastDjs() const;
    /// Copies what a fight result changed; the coins won go to the purse too.
    void resetself(const CrossFightReply& result);
    /// The one-second tick: regains a fight at the end of each countdown, up to `limit`.
    void regainFights(int limit, int interval);

    /// The record is kept as it arrives, but for the entries of no place of the bracket and second entries of
    /// a place.
    void setWinData(KingsWarReply record);
    KingsWarReply& getWinData() { return state_.kingsWar; }
    /// Kept as the king's war's record is.
    void setWin_2_Data(SecondContestReply record);
    SecondContestReply& getWin_2_Data() { return state_.second; }
    /// The one-second tick: both brackets' countdowns go down by 1, to 0.
    void countDownBrackets();

    /// A page of the second contest's groups, merged into those kept unless it starts a list.
    void setPageData(const SecondGroupsReply& reply, int tab, int page);
    const SecondGroupsReply& getPageData() const { return state_.groups; }
    /// 1 while no list is kept.
    int getMaxPage() const { return state_.groupTab ? state_.groups.maxPage : 1; }
    void setPageVideoData(const SecondVideosReply& reply, int tab, int page);
    const SecondVideosReply& getPageVideoData() const { return state_.videos; }
    int getMaxPageVideo() const { return state_.videoTab ? state_.videos.maxPage : 1; }

    void setSh_Data(DrawMachineReply record) { state_.machine = std::move(record); }
    DrawMachineReply& getSh_Data() { return state_.machine; }
    /// After a draw or a summon.
    template <class Reply>
    void updateSh_data(const Reply& reply);
    int getShValue() const { return state_.machine.resNum; }
    int getSpNum() const { return state_.machine.spNum; }
    void update_spNum(int fragments) { state_.machine.spNum = fragments; }
    /// After a sale or a collection: removes the entries of `changeList`.
    template <class Reply>
    void delete_data(const Reply& reply);

    void setVideo(int tag) { state_.returnTag = tag; }
    std::optional<int> getVideo() const { return state_.returnTag; }
    void keepInfobefor(std::vector<Finalist> pair, int stage) { state_.before = {std::move(pair), stage}; }
    const BracketPair& getinbefor() const { return state_.before; }
    void keepInfobefor_2(std::vector<Finalist> pair, int stage) { keepInfobefor(std::move(pair), stage); }
    const BracketPair& getinbefor_2() const { return state_.before; }

private:
    void removeEntries(const std::vector<DrawBagEntry>& removed);

    struct State {
        LadderReply ladder;
        bool hasLadder = false;
        int isup = tier_change::none;
        KingsWarReply kingsWar;
        SecondContestReply second;
        SecondGroupsReply groups;
        std::optional<int> groupTab;
        SecondVideosReply videos;
        std::optional<int> videoTab;
        DrawMachineReply machine;
        std::optional<int> returnTag;
        BracketPair before;
    } state_;
};

template <class Reply>
void CrossCache::updateSh_data(const Reply& reply) {
    state_.machine.lzId = reply.lzId;
    state_.machine.resNum = reply.resNum;
    state_.machine.items.insert(state_.machine.items.end(), reply.gots.begin(), reply.gots.end());
}

template <class Reply>
void CrossCache::delete_data(const Reply& reply) {
    if (std::optional<int32_t> coins = reply.resNum) state_.machine.resNum = *coins;
    if (reply.spNum) state_.machine.spNum = *reply.spNum;
    removeEntries(reply.changeList);
}

}  // namespace gb
