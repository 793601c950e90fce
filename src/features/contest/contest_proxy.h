#pragma once

#include "message/battle.h"
#include "message/contest.h"
#include "net/base_proxy.h"

namespace gb {

/// The tournament's requests and replies, and the lineup comparison that several modes ask for.
class ContestProxy : public BaseProxy {
public:
    ContestProxy();

    /// Every caller waits for the record: it opens or redraws the screen.
    void sendContest() { sendAndWait(ContestRequest{}); }
    /// Asks for a page of the player's group, unless the pages kept say that it does not exist.
    void sendMyGroup(int pageIndex);
    /// `name` is the player whose videos they are, for the caption. Waits for the list, which opens its
    /// screen.
    void sendVideo(Id64 roleId, std::string name);
    void sendBaoming() { send(ContestSignUpRequest{}); }
    void sendCai(int atype, Id64 tarId) { sendAndWait(ContestBetRequest{atype, tarId}); }
    void sendMsg(int indexA, int indexB) { send(ContestBetInfoRequest{indexA, indexB}); }
    void sendrank() { sendAndWait(ContestRankRequest{}); }
    /// The champion's page opens with the reply, also when there is no champion.
    void sendWinnerMsg() { sendAndWait(ChampionRequest{}); }
    void sendSetMsg() { send(LikeSettingsRequest{}); }
    void sendToset(int zanType, int day) { sendAndWait(SaveLikeRequest{zanType, day}); }
    void sendDianzhan() { sendAndWait(LikeRequest{}); }
    void sendShopMsg(int shopId);
    void sendBuy(int shopIndex) { sendAndWait(ContestBuyRequest{shopIndex}); }
    /// Two lineups side by side, A on the left; the caller waits for the reply.
    void sendCompare(Id64 tarAId, Id64 tarBId) { send(CompareRequest{tarAId, tarBId}); }

    /// The player whose videos were asked for last.
    const std::string& getrolename() const { return videoName_; }
    int groupPage() const { return groupPage_; }
    int shopId() const { return shopId_; }

private:
    void onContest(const ContestReply& reply);
    void onGroup(const ContestGroupReply& reply);
    void onVideos(const ContestVideoListReply& reply);
    void onSignUp(const ContestSignUpReply& reply);
    void onBet(const ContestBetReply& reply);
    void onBetInfo(const ContestBetInfoReply& reply);
    void onRanks(const ContestRankReply& reply);
    void onChampion(const ChampionReply& reply);
    void onLikeSettings(const LikeSettingsReply& reply);
    void onLikeSaved(const SaveLikeReply& reply);
    void onLike(const LikeReply& reply);
    void onShop(const ContestShopReply& reply);
    void onBuy(const ContestBuyReply& reply);
    void compareMsgCallBack(const CompareReply& reply);
    void onRLwdsMsg(ContestVideoReply&& reply);

    int groupPage_ = 1;
    std::string videoName_;
    int shopId_ = 0;
};

}  // namespace gb
