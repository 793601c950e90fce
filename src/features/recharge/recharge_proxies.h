#pragma once

#include "message/activity.h"
#include "message/recharge.h"
#include "message/recharge_rewards.h"
#include "net/base_proxy.h"

namespace gb {

/// The daily recharge gift's state.
class ChargePerDayProxy : public BaseProxy {
public:
    ChargePerDayProxy();
    void reqDateInfo() { sendAndWait(ChargePerDayInfoRequest{}); }

private:
    void reqDateInfoCallback(const ChargePerDayInfoReply& reply);
};

/// The single-recharge tiers' state, and the claim that the three recharge rewards of the main hub share.
class CrazyFeedBackProxy : public BaseProxy {
public:
    CrazyFeedBackProxy();
    void reqGiftInfo() { sendAndWait(CrazyFeedBackInfoRequest{}); }
    /// `atype` as in `tier_kind`. Nothing blocks a second tap meanwhile: the server refuses it.
    void reqGetAward(int atype, int index) { send(RechargeAwardRequest{atype, index}); }

private:
    void reqGiftInfoCallback(const CrazyFeedBackInfoReply& reply);
    void reqGetAwardCallback(const RechargeAwardReply& reply);
};

/// The cumulative-recharge tiers' state.
class ChargeCountProxy : public BaseProxy {
public:
    ChargeCountProxy();
    void reqGiftInfo() { sendAndWait(ChargeCountInfoRequest{}); }

private:
    void reqGiftInfoCallback(const ChargeCountInfoReply& reply);
};

/// The recharge rebate: the diamonds paid back and the gifts.
class ComeBackProxy : public BaseProxy {
public:
    ComeBackProxy();
    void reqGiftInfo() { sendAndWait(ComeBackInfoRequest{}); }
    /// 0 the diamonds, 1 the gifts.
    void reqGetAward(int gotType) { send(ComeBackClaimRequest{gotType}); }

private:
    void reqGiftInfoCallback(const ComeBackInfoReply& reply);
    void reqGetAwardCallback(const ComeBackClaimReply& reply);
};

/// The recharge offers: the first recharge's offer and its claim, the recharge-to-unlock gifts and the
/// single recharge of each day.
class RechargeOffersProxy : public BaseProxy {
public:
    RechargeOffersProxy();

    void send_111006() { sendAndWait(FirstChargeOfferRequest{}); }
    /// The shop's proxy takes the reply, as it does for its own reward of the first recharge.
    void claimFirstChargeTier(int tierId) { sendAndWait(FirstChargeClaimRequest{tierId}); }
    void send_116151(int actId) { sendAndWait(HundredGiftRequest{actId}); }
    void send_116152(int actId) { sendAndWait(HundredGiftClaimRequest{actId}); }
    /// 0 asks for the state, 1 claims the tier.
    void send_116178(int type, int cfgId) { sendAndWait(EverySingleRequest{type, cfgId}); }

private:
    void add_511006(const FirstChargeOfferReply& reply);
    void add_516151(const HundredGiftReply& reply, const HundredGiftRequest& request);
    void add_516152(const HundredGiftClaimReply& reply, const HundredGiftClaimRequest& request);
    void add_516178(const EverySingleReply& reply, const EverySingleRequest& request);
};

}  // namespace gb
