#pragma once

#include "message/monopoly.h"
#include "net/base_proxy.h"

namespace gb {

/// Asks for the dice board's state, which reaches the board while it is open.
void G_refreshMonoView();

/// The dice board's requests. Every one waits for its reply, which reaches its screen only while that is
/// open.
class MonopolyProxy : public BaseProxy {
public:
    MonopolyProxy();

    void send_116211() { sendAndWait(MonopolyRequest{}); }
    /// 1 or 10 rolls.
    void send_116212(int times) { sendAndWait(MonopolyRollRequest{times}); }
    /// A lucky die on the face chosen.
    void send_116213(int point) { sendAndWait(MonopolyLuckyDiceRequest{point}); }
    void send_116214() { sendAndWait(MonopolyRankRequest{}); }
    /// `type` 0 asks for the shop; 1 buys `amount` of the good `index`.
    void send_116215(int type, int index, int amount) {
        sendAndWait(MonopolyShopRequest{type, index, amount});
    }
    /// `type` 0 asks for the lap rewards; 1 claims the reward `index`.
    void send_116216(int type, int index) { sendAndWait(MonopolyTourRequest{type, index}); }

private:
    void add_516225(const MonopolyReply& reply);
    void add_516226(const MonopolyRollReply& reply);
    void add_516227(const MonopolyLuckyDiceReply& reply);
    void add_516228(const MonopolyRankReply& reply);
    void add_516229(const MonopolyShopReply& reply);
    void add_516230(const MonopolyTourReply& reply);
};

}  // namespace gb
