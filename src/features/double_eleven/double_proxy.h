/*
 * Declares the senders for the event's requests and the handlers for their replies. A sender
 * returns no result; what the server answers reaches the page through the handlers.
 */
#pragma once

#include "message/double_eleven.h"
#include "net/base_proxy.h"

namespace gb {

/// The double-eleven event's requests. The page that sends one waits for its reply.
class DoubleProxy : public BaseProxy {
public:
    DoubleProxy();

    void send116067() { sendAndWait(DoubleRechargeRequest{}); }
    void send116068(int tier) { sendAndWait(DoubleRechargeClaimRequest{tier}); }
    void send116069() { sendAndWait(DoubleSignRequest{}); }
    void send116070() { sendAndWait(DoubleSignInRequest{}); }
    void send116072() { sendAndWait(DoubleWheelRequest{}); }
    /// 1 ten draws, 0 one.
    void send116073(int playType) { sendAndWait(DoubleDrawRequest{playType}); }

private:
    // A handler gets replies only after the constructor has added it, so a new one needs a line
    // there too.
    void RechargeMsgCallBack(const DoubleRechargeReply& reply);
    void RechargeMsgGetCallBack(const DoubleRechargeClaimReply& reply);
    void SignCallBack(const DoubleSignReply& reply);
    void SingGetCallBack(const DoubleSignInReply& reply);
    void ChouMsgCallBack(const DoubleWheelReply& reply);
    void ChouRewardCallBack(const DoubleDrawReply& reply);
};

}  // namespace gb
