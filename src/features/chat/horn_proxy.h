#pragma once

#include "message/chat.h"
#include "net/base_proxy.h"

namespace gb {

/// The loudspeaker: one line of the player's for everybody, and the broadcasts for the ticker alone.
class HornProxy : public BaseProxy {
public:
    HornProxy();

    void sendMsg(std::string text) { send(HornRequest{std::move(text)}); }

private:
    void sendMsgCallBack(const HornReply& reply);
    void receiveMsgCallback(const HornPush& push);
};

}  // namespace gb
