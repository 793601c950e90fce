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
    /// The first recharge's claim: 1 the shop's reward, else a tier's id. The shop's proxy answers it.
    void send_111007(int reqType) { sendAndWait(FirstChargeClaimRequest{reqType}); }
    void send_116136() { sendAndWait(MonthCardsRequest{}); }
    void send_116137(int reqType) { sendAndWait(MonthCardClaimRequest{reqType}); }
    void send_116151(int actId) { sendAndWait(HundredGiftRequest{actId}); }
    void send_116152(int actId) { sendAndWait(HundredGiftClaimRequest{actId}); }
    void send_116153(int index) { sendAndWait(LuckyBagOpenRequest{index}); }
    void send_116155() { sendAndWait(LuckyBagsRequest{}); }
    void send_116161() { sendAndWait(RedPacketReelsRequest{}); }
    void send_116209(int type, int index) { sendAndWait(UpdateGiftRequest{type, index}); }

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

    std::optional<int> jumpId_;
    int actType_ = 1;
};

}  // namespace gb
