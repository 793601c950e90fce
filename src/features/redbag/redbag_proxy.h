#pragma once

#include "message/chat.h"
#include "net/base_proxy.h"

namespace gb {

/// Sends red packets from the bag and grabs those that others have sent.
class RedBagProxy : public BaseProxy {
public:
    RedBagProxy();

    /// A red packet has gone out, and its item with it.
    Signal<> sent;

    /// The item and its slot in the bag.
    void sendRedBag(int mId, int index, std::string blessing) {
        send(SendRedPacketRequest{mId, index, std::move(blessing)});
    }
    void reqGetRedbag(Id64 hbId) { send(GrabRedPacketRequest{hbId}); }

private:
    void sendRedBagCallback(const SendRedPacketReply& reply);
    void reqGetRedbagCallback(const GrabRedPacketReply& reply);
};

}  // namespace gb
