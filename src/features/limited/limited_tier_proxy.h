#pragma once

#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The limited recharge tiers, single and cumulative.
class LimitedTierProxy : public BaseProxy {
public:
    LimitedTierProxy();

    void reqChareSingleInfo() { sendAndWait(LimitedSingleInfoRequest{}); }
    void reqOpenChargeCountInfo() { sendAndWait(LimitedCountInfoRequest{}); }
    /// `atype` 2 a single tier, 3 a cumulative one.
    void reqGetChargeAward(int atype, int index) { sendAndWait(LimitedTierClaimRequest{atype, index}); }

private:
    void reqChareSingleInfoCallback(const LimitedSingleInfoReply& reply);
    void reqOpenChargeCountInfoCallback(const LimitedCountInfoReply& reply);
    void reqGetChargeAwardCallback(const LimitedTierClaimReply& reply);
};

}  // namespace gb
