#pragma once

#include "message/gift_code.h"
#include "net/base_proxy.h"

namespace gb {

/// The redemption of a gift code, from the settings or the gift pack page.
class GiftPackCodeProxy : public BaseProxy {
public:
    GiftPackCodeProxy() { add(&GiftPackCodeProxy::reqGetGiftCallback); }

    void reqGetGift(std::string code) { send(GiftCodeRequest{std::move(code)}); }

private:
    void reqGetGiftCallback(const GiftCodeReply& reply);
};

}  // namespace gb
