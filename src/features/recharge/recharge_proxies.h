#pragma once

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

}  // namespace gb
