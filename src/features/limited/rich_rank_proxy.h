#pragma once

#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The limited activities without a proxy of their own: the rich rank, the egg, the palace, the guild
/// competition, the limited recharge tiers, the limited sign-in and the prize wheel.
class RichRankProxy : public BaseProxy {
public:
    RichRankProxy();

    void reqRankInfo() { sendAndWait(RichRankRequest{}); }
    /// The place praised, 1 to 6. It does not wait: the server judges each praise.
    void reqPraise(int index) { send(RichRankPraiseRequest{index}); }
    void reqHitEgginfo() { sendAndWait(HitEggInfoRequest{}); }
    /// 1 or 10 blows, sent after the hammer has fallen.
    void reqHitEgg(int dztype) { send(HitEggRequest{dztype}); }
    void reqJHSDInfo() { sendAndWait(PalaceInfoRequest{}); }
    void reqJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(PalaceBuyRequest{buyId, buyCount}); }
    void reqGuildRank() { sendAndWait(GuildCompetitionRequest{}); }
    void reqChareSingleInfo() { sendAndWait(LimitedSingleInfoRequest{}); }
    void reqOpenChargeCountInfo() { sendAndWait(LimitedCountInfoRequest{}); }
    /// `atype` 2 a single tier, 3 a cumulative one.
    void reqGetChargeAward(int atype, int index) { sendAndWait(LimitedTierClaimRequest{atype, index}); }
    void send116134() { sendAndWait(LimitedSignInRequest{}); }
    void send116135() { sendAndWait(LimitedSignInClaimRequest{}); }
    void send116138() { sendAndWait(PrizeWheelRequest{}); }
    /// 1 ten draws, 0 one.
    void send116139(int playType) { sendAndWait(PrizeWheelDrawRequest{playType}); }

private:
    void reqRankInfoCallback(const RichRankReply& reply);
    void reqPraiseCallback(const RichRankPraiseReply& reply);
    void reqHitEgginfoCallback(const HitEggInfoReply& reply);
    void reqHitEggCallback(const HitEggReply& reply);
    void reqJHSDInfoCallback(const PalaceInfoReply& reply);
    void reqJHSDBuyCallback(const PalaceBuyReply& reply);
    void reqGuildRankCallback(const GuildCompetitionReply& reply);
    void reqChareSingleInfoCallback(const LimitedSingleInfoReply& reply);
    void reqOpenChargeCountInfoCallback(const LimitedCountInfoReply& reply);
    void reqGetChargeAwardCallback(const LimitedTierClaimReply& reply);
    void SignCallBack(const LimitedSignInReply& reply);
    void SingGetCallBack(const LimitedSignInClaimReply& reply);
    void ChouMsgCallBack(const PrizeWheelReply& reply);
    void ChouRewardCallBack(const PrizeWheelDrawReply& reply);
};

/// The open-server praise rank, yesterday's rank and the open-server palace.
class OpenActProxy : public BaseProxy {
public:
    OpenActProxy();

    void reqRankInfo() { sendAndWait(OpenPraiseRankRequest{}); }
    void reqPraise(int index) { send(OpenPraiseRequest{index}); }
    void reqYesterdayRank() { sendAndWait(YesterdayRankRequest{}); }
    void reqJHSDInfo() { sendAndWait(OpenPalaceInfoRequest{}); }
    void reqJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(OpenPalaceBuyRequest{buyId, buyCount}); }

private:
    void reqRankInfoCallback(const OpenPraiseRankReply& reply);
    void reqPraiseCallback(const OpenPraiseReply& reply);
    void yesterdayRankCallback(const YesterdayRankReply& reply);
    void reqJHSDInfoCallback(const OpenPalaceInfoReply& reply);
    void reqJHSDBuyCallback(const OpenPalaceBuyReply& reply);
};

}  // namespace gb
