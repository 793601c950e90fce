/*
 * Sends a gift code to the server and handles the reply in a private method that the constructor
 * registers.
 */
#pragma once

#include "message/gift_code.h"
#include "net/base_proxy.h"

namespace gb {

class GiftPackCodeProxy : public BaseProxy {
public:
    GiftPackCodeProxy() { add(&GiftPackCodeProxy::reqGetGiftCallback); }

    void reqGetGift(std::string code) { send(GiftCodeRequest{std::move(code)}); }

private:
    void reqGetGiftCallback(const GiftCodeReply& reply);
};

}  // namespace gb
