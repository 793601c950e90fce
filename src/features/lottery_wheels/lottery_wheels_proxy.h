/*
 * Sends the requests of both features, each with a wait, and declares the handlers for their
 * replies.
 */
#pragma once

#include "message/activity.h"
#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The red-packet reels and the prize wheel.
class LotteryWheelsProxy : public BaseProxy {
public:
    LotteryWheelsProxy();

    void send_116161() { sendAndWait(RedPacketReelsRequest{}); }
    void send_116160() { sendAndWait(RedPacketRollRequest{}); }
    void send116138() { sendAndWait(PrizeWheelRequest{}); }
    /// 1 ten draws, 0 one.
    void send116139(int playType) { sendAndWait(PrizeWheelDrawRequest{playType}); }

private:
    // The handlers are registered without an id, so the reply type each one takes is what sets it
    // apart.
    void add_516161(const RedPacketReelsReply& reply);
    void add_516160(const RedPacketRollReply& reply);
    void ChouMsgCallBack(const PrizeWheelReply& reply);
    void ChouRewardCallBack(const PrizeWheelDrawReply& reply);
};

}  // namespace gb
