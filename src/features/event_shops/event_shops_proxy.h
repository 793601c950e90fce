#pragma once

#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// The limited exchange and the crystal shop.
class EventShopsProxy : public BaseProxy {
public:
    EventShopsProxy();

    /// Answers without a wait.
    void send_116186(int type, int index, int amount) { send(LimitedExchangeRequest{type, index, amount}); }
    /// `reqType` as in `crystal_shop`.
    void send_116194(int reqType, int index, int amount) {
        sendAndWait(CrystalShopRequest{reqType, index, amount});
    }

private:
    void add_516186(const LimitedExchangeReply& reply);
    void add_516194(const CrystalShopReply& reply);
};

}  // namespace gb
