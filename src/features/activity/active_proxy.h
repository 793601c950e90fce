#pragma once

#include <optional>

#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// The activity switch, the one road into both hubs, and the requests of the hubs' own screens.
class ActiveProxy : public BaseProxy {
public:
    ActiveProxy();

    /// The hub of `type` opens, at `jumpId`, when the reply arrives. The navigation alone opens a hub.
    void reqSwitchState(std::optional<int> jumpId, SwitchType type = SwitchType::mainHub);
    /// The map that the city's icons follow, stored without opening a hub.
    void reqSwitchesAtLogin() { reqSwitchState(std::nullopt, SwitchType::login); }

    void send_116136() { sendAndWait(MonthCardsRequest{}); }
    void send_116137(int reqType) { sendAndWait(MonthCardClaimRequest{reqType}); }
    void send_116153(int index) { sendAndWait(LuckyBagOpenRequest{index}); }
    void send_116155() { sendAndWait(LuckyBagsRequest{}); }
    void send_116154() { sendAndWait(LuckyBagsRefreshRequest{}); }
    /// 1 with `day` 0 asks for the state, 2 claims `day`.
    void send_116171(int type, int day) { sendAndWait(InvestPlanRequest{type, day}); }
    void send_116177(int type, int index) { sendAndWait(AwakeningRewardsRequest{type, index}); }
    void send_116179(int type, int cfgId) { sendAndWait(ExpansionRewardsRequest{type, cfgId}); }
    void send_116182(int type, int index) { sendAndWait(YearRechargeRequest{type, index}); }
    // The year celebration's shop and tasks and the login reward answer without a wait.
    void send_116183(int type, int index) { send(YearShopRequest{type, index}); }
    void send_116184(int type, int index) { send(YearTasksRequest{type, index}); }
    void send_116185(int type) { send(LoginGiftRequest{type}); }

private:
    void reqSwitchStateCallback(const ActivitySwitchReply& reply);
    void openMainHub(const ActivitySwitchReply& reply);
    void openLimitedHub(const ActivitySwitchReply& reply);

    void add_516136(const MonthCardsReply& reply);
    void add_516137(const MonthCardClaimReply& reply);
    void add_516153(const LuckyBagOpenReply& reply);
    void add_516155(const LuckyBagsReply& reply);
    void add_516154(const LuckyBagsRefreshReply& reply);
    void add_516171(const InvestPlanReply& reply, const InvestPlanRequest& request);
    void add_516177(const AwakeningRewardsReply& reply, const AwakeningRewardsRequest& request);
    void add_516179(const ExpansionRewardsReply& reply);
    void add_516182(const YearRechargeReply& reply);
    void add_516183(const YearShopReply& reply);
    void add_516184(const YearTasksReply& reply);
    void add_516185(const LoginGiftReply& reply);

    std::optional<int> jumpId_;
    SwitchType actType_ = SwitchType::mainHub;
};

}  // namespace gb
