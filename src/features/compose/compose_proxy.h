#pragma once

#include "message/bag.h"
#include "message/equipment.h"
#include "net/base_proxy.h"

namespace gb {

/// The workshop's requests: composing five items into one, breaking one down (star-down) and casting
/// crystals. Each waits for its reply, which only the workshop shows.
class ComposeProxy : public BaseProxy {
public:
    ComposeProxy();

    void Composesend(const ComposeRequest& request) { sendAndWait(request); }
    void send108006(const StarDownRequest& request) { sendAndWait(request); }
    void send_108007(const CastCrystalRequest& request) { sendAndWait(request); }

private:
    void Returncompose(const ComposeReply& reply);
    void onStarDown(const StarDownReply& reply);
    void onCast(const CastCrystalReply& reply);
};

}  // namespace gb
