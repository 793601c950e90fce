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

    void compose(const ComposeRequest& request) { sendAndWait(request); }
    void starDown(int index) { sendAndWait(StarDownRequest{index}); }
    void cast(const CastCrystalRequest& request) { sendAndWait(request); }

private:
    void onComposed(const ComposeReply& reply);
    void onStarDown(const StarDownReply& reply);
    void onCast(const CastCrystalReply& reply);
};

}  // namespace gb
