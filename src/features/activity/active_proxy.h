#pragma once

#include <optional>

#include "message/activity.h"
#include "message/recharge.h"
#include "net/base_proxy.h"

namespace gb {

/// The activity switch, the one road into both hubs, and the requests that most activity screens share.
class ActiveProxy : public BaseProxy {
public:
    ActiveProxy();

    /// The hub opens, at `jumpId`, when the reply arrives; `actType` 2 only stores the map.
    void reqSwitchState(std::optional<int> jumpId, int actType = 1);

    void send_111006() { sendAndWait(FirstChargeOfferRequest{}); }
    void send_116136() { sendAndWait(MonthCardsRequest{}); }
    void send_116137(int reqType) { sendAndWait(MonthCardClaimRequest{reqType}); }
    void send_116146() { sendAndWait(DailyDiamondsRequest{}); }
    /// The exchange is answered by the daily diamonds' state.
    void send_116147() {
        send(DailyDiamondsExchangeRequest{});
        wait(DailyDiamondsReply::msgId);
    }
    void send_116151(int actId) { sendAndWait(HundredGiftRequest{actId}); }
    void send_116152(int actId) { sendAndWait(HundredGiftClaimRequest{actId}); }
    void send_116153(int index) { sendAndWait(LuckyBagOpenRequest{index}); }
    void send_116155() { sendAndWait(LuckyBagsRequest{}); }
    void send_116161() { sendAndWait(RedPacketReelsRequest{}); }
    void send_116209(int type, int index) { sendAndWait(UpdateGiftRequest{type, index}); }
    void send_116154() { sendAndWait(LuckyBagsRefreshRequest{}); }
    void send_116160() { sendAndWait(RedPacketRollRequest{}); }
    void send_116172() { sendAndWait(LuckyStarRequest{}); }
    /// 0 one draw, 1 ten.
    void send_116173(int type) { sendAndWait(LuckyStarDrawRequest{type}); }
    void send_116174() { sendAndWait(LuckyStarRankRequest{}); }
    void send_116175(Id64 roleId) { sendAndWait(LuckyStarPraiseRequest{roleId}); }
    void send_116176(int index) { sendAndWait(LuckyStarBoxRequest{index}); }
    void send_116202() { sendAndWait(LuckyStar2Request{}); }
    void send_116203(int type) { sendAndWait(LuckyStar2DrawRequest{type}); }
    void send_116204() { sendAndWait(LuckyStar2RankRequest{}); }
    void send_116205(Id64 roleId) { sendAndWait(LuckyStar2PraiseRequest{roleId}); }
    void send_116206(int index) { sendAndWait(LuckyStar2BoxRequest{index}); }
    /// 0 asks for the state, 1 claims the tier.
    void send_116178(int type, int cfgId) { sendAndWait(EverySingleRequest{type, cfgId}); }
    /// 1 with `day` 0 asks for the state, 2 claims `day`.
    void send_116171(int type, int day) { sendAndWait(InvestPlanRequest{type, day}); }
    void send_116177(int type, int index) { sendAndWait(AwakeningRewardsRequest{type, index}); }
    void send_116179(int type, int cfgId) { sendAndWait(ExpansionRewardsRequest{type, cfgId}); }
    void send_116182(int type, int index) { sendAndWait(YearRechargeRequest{type, index}); }
    // The year celebration's shop and tasks, the login reward and the limited exchange answer without a wait.
    void send_116183(int type, int index) { send(YearShopRequest{type, index}); }
    void send_116184(int type, int index) { send(YearTasksRequest{type, index}); }
    void send_116185(int type) { send(LoginGiftRequest{type}); }
    void send_116186(int type, int index, int amount) { send(LimitedExchangeRequest{type, index, amount}); }
    /// `reqType` as in `crystal_shop`.
    void send_116194(int reqType, int index, int amount) {
        sendAndWait(CrystalShopRequest{reqType, index, amount});
    }
    /// 0 the level ranking, 1 the power ranking; neither waits.
    void send_116180(int type) { send(ActivityRankRequest{type}); }
    void send_116181(int type, int index) { send(ActivityRankPraiseRequest{type, index}); }
    /// Any request, waiting for its reply when asked; the reply's handler is given the request.
    template <class Request>
    void send_msg(const Request& fields, bool wait) {
        wait ? sendAndWait(fields) : send(fields);
    }

private:
    void reqSwitchStateCallback(const ActivitySwitchReply& reply);
    void openMainHub(const ActivitySwitchReply& reply);
    void openLimitedHub(const ActivitySwitchReply& reply);

    void add_511006(const FirstChargeOfferReply& reply);
    void add_516136(const MonthCardsReply& reply);
    void add_516137(const MonthCardClaimReply& reply);
    void add_516151(const HundredGiftReply& reply, const HundredGiftRequest& request);
    void add_516152(const HundredGiftClaimReply& reply, const HundredGiftClaimRequest& request);
    void add_516153(const LuckyBagOpenReply& reply);
    void add_516155(const LuckyBagsReply& reply);
    void add_516161(const RedPacketReelsReply& reply);
    void add_516209(const UpdateGiftReply& reply);
    void add_516154(const LuckyBagsRefreshReply& reply);
    void add_516160(const RedPacketRollReply& reply);
    void add_516172(const LuckyStarReply& reply);
    void add_516173(const LuckyStarDrawReply& reply);
    void add_516174(const LuckyStarRankReply& reply);
    void add_516175(const LuckyStarPraiseReply& reply);
    void add_516176(const LuckyStarBoxReply& reply);
    void add_516202(const LuckyStar2Reply& reply);
    void add_516203(const LuckyStar2DrawReply& reply);
    void add_516204(const LuckyStar2RankReply& reply);
    void add_516205(const LuckyStar2PraiseReply& reply);
    void add_516206(const LuckyStar2BoxReply& reply);
    void add_516178(const EverySingleReply& reply, const EverySingleRequest& request);
    void add_516180(const ActivityRankReply& reply);
    void add_516146(const DailyDiamondsReply& reply);
    void add_516171(const InvestPlanReply& reply, const InvestPlanRequest& request);
    void add_516177(const AwakeningRewardsReply& reply, const AwakeningRewardsRequest& request);
    void add_516179(const ExpansionRewardsReply& reply);
    void add_516182(const YearRechargeReply& reply);
    void add_516183(const YearShopReply& reply);
    void add_516184(const YearTasksReply& reply);
    void add_516185(const LoginGiftReply& reply);
    void add_516186(const LimitedExchangeReply& reply);
    void add_516194(const CrystalShopReply& reply);
    void add_516181(const ActivityRankPraiseReply& reply);

    std::optional<int> jumpId_;
    int actType_ = 1;
};

}  // namespace gb
