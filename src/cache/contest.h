#pragma once

#include "cache/base_cache.h"
#include "message/contest.h"

namespace gb {

/// The stages of the tournament, as `dsState` counts them.
namespace contest_stage {
inline constexpr int signUp = 1;
inline constexpr int signedUp = 2;
inline constexpr int groups = 3;
inline constexpr int quarterBets = 4;
inline constexpr int quarterFinals = 5;
inline constexpr int semiBets = 6;
inline constexpr int semiFinals = 7;
inline constexpr int finalBets = 8;
inline constexpr int final = 9;
inline constexpr int ended = 10;
/// The groups, under a countdown caption of their own.
inline constexpr int lateGroups = 11;

/// How many players a stage shows.
constexpr int slots(int stage) {
    if (stage < semiBets || stage == lateGroups) return 8;
    if (stage < finalBets) return 4;
    return stage < ended ? 2 : 1;
}
/// While its battles are fought, neither videos nor bets are taken.
constexpr bool isFighting(int stage) {
    return stage == groups || stage == quarterFinals || stage == semiFinals || stage == final;
}
}  // namespace contest_stage

namespace contest_shop {
/// The shop in which a final placing may buy: 1 champion, 2 runner-up, 3 to 4, 5 to 8, 0 the others who
/// took part. Any other placing may buy in every shop.
constexpr std::optional<int> shopOfPlacing(int lwdsRank) {
    if (lwdsRank == 1) return 1;
    if (lwdsRank == 2) return 2;
    if (lwdsRank == 3 || lwdsRank == 4) return 3;
    if (lwdsRank >= 5 && lwdsRank <= 8) return 4;
    if (lwdsRank == 0) return 5;
    return std::nullopt;
}
}  // namespace contest_shop

/// The tournament as the server last told it.
class ContestCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    void keepContest(ContestReply record) { state_.contest = std::move(record); }
    /// Empty before the first reply. The one-second tick lowers its `lastTime`.
    ContestReply& getContest() { return state_.contest; }
    const ContestReply& getContest() const { return state_.contest; }
    /// The player has signed up.
    void updateInfo() { state_.contest.dsState = contest_stage::signedUp; }
    /// Takes `seconds` off the time left in the stage, down to 0.
    void countDown(int seconds);

    /// Page 1 replaces the list; a later page adds the members not listed yet.
    void keepGroup(const ContestGroupReply& record, int page);
    const ContestGroupReply& getGroupInfo() const { return state_.group; }
    int getCurpage() const { return state_.groupPage; }
    /// No value before a page has been kept.
    std::optional<int> getMaxPage() const;

    void keepCaiInfo(ContestBetInfoReply record) { state_.bet = std::move(record); }
    const ContestBetInfoReply& getCaiInfo() const { return state_.bet; }
    void keepVideo(ContestVideoListReply record) { state_.videos = std::move(record); }
    const ContestVideoListReply& getVideo() const { return state_.videos; }

    void keepWinnerMsg(ChampionReply record);
    const ChampionReply& getWinnerMsg() const { return state_.champion; }
    void resetWinnerMsg(const LikeReply& record);
    bool getIsWinner() const { return state_.champion.flag == 1; }
    void keepWinnerNullMsg() { state_.noChampion = true; }
    bool getIswinnernull() const { return state_.noChampion; }

    /// The days before the current one that have no payout get the one that costs nothing.
    void keepSetMsg(LikeSettingsReply record);
    void resetSetMsg(const SaveLikeReply& record);
    int getDay() const { return state_.likeSettings.currDay; }
    const LikeSettingsReply& getSetMsg() const { return state_.likeSettings; }

    void keepShop(ContestShopReply record) { state_.shop = std::move(record); }
    const ContestShopReply& getShop() const { return state_.shop; }
    void updateBuy(int index);

private:
    struct State {
        ContestReply contest;
        ContestGroupReply group;
        bool hasGroup = false;
        int groupPage = 1;
        ContestBetInfoReply bet;
        ContestVideoListReply videos;
        ChampionReply champion;
        bool noChampion = false;
        LikeSettingsReply likeSettings;
        ContestShopReply shop;
    };

    State state_;
};

}  // namespace gb
