/*
 * Declares the shared channel between the limited pages and the server. Views call the public
 * methods, which build a request and send it; the answers arrive in the private handlers,
 * registered by the constructor. The egg strike goes out with plain send, and the other requests
 * use sendAndWait.
 */
#pragma once

#include "message/activity.h"
#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The egg, both editions of the palace and the level-up gifts.
class LimitedPagesProxy : public BaseProxy {
public:
    LimitedPagesProxy();

    void reqHitEgginfo() { sendAndWait(HitEggInfoRequest{}); }
    /// 1 or 10 blows, sent after the hammer has fallen.
    void reqHitEgg(int dztype) { send(HitEggRequest{dztype}); }
    void reqJHSDInfo() { sendAndWait(PalaceInfoRequest{}); }
    // Two palace editions have separate requests and replies, so a purchase must go through the
    // pair that matches the edition on screen.
    void reqJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(PalaceBuyRequest{buyId, buyCount}); }
    void reqOpenJHSDInfo() { sendAndWait(OpenPalaceInfoRequest{}); }
    void reqOpenJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(OpenPalaceBuyRequest{buyId, buyCount}); }
    void send_116209(int type, int index) { sendAndWait(UpdateGiftRequest{type, index}); }

private:
    void reqHitEgginfoCallback(const HitEggInfoReply& reply);
    void reqHitEggCallback(const HitEggReply& reply);
    void reqJHSDInfoCallback(const PalaceInfoReply& reply);
    void reqJHSDBuyCallback(const PalaceBuyReply& reply);
    void reqOpenJHSDInfoCallback(const OpenPalaceInfoReply& reply);
    void reqOpenJHSDBuyCallback(const OpenPalaceBuyReply& reply);
    void add_516209(const UpdateGiftReply& reply);
};

}  // namespace gb
