#pragma once

#include "message/draw.h"
#include "net/base_proxy.h"

namespace gb {

/// The card draw.
class LuckyProxy : public BaseProxy {
public:
    LuckyProxy();

    /// Checks that the player can pay, and draws. With `confirm`, a ten-draw asks first.
    void sendMessage(DrawKind kind, bool confirm = false);
    /// What the reward pop-up's draw-again button repeats.
    DrawKind getCurBuy_ctype() const;

private:
    void keepDataInfo(const DrawReply& reply, const DrawRequest& request);
};

/// The price in diamonds of the single draw or of the ten-draw.
int drawPrice(DrawKind kind);
int64_t drawTicketsHeld();

}  // namespace gb
