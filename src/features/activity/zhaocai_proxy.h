#pragma once

#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// The gold purchase. Neither request waits: the screen stays free while they travel.
class ZhaocaiProxy : public BaseProxy {
public:
    ZhaocaiProxy();

    void sendMessage() { send(ZhaocaiRequest{}); }
    /// 1 to 10 purchases.
    void send116012(int count) { send(ZhaocaiBuyRequest{count}); }

private:
    void onState(const ZhaocaiReply& reply);
    void onBought(const ZhaocaiBuyReply& reply);
};

}  // namespace gb
