#pragma once

#include "message/battle.h"
#include "message/dungeon.h"
#include "net/base_proxy.h"

namespace gb {

class DayFubenProxy : public BaseProxy {
public:
    DayFubenProxy();

    /// Asks which dungeons are open; the reply opens their page.
    void send121001() { sendAndWait(DungeonStateRequest{}); }
    /// Buys a try.
    void send121002(int fbType) { sendAndWait(BuyDungeonTryRequest{fbType}); }

private:
    void onState(const DungeonStateReply& reply);
    void onTryBought(const BuyDungeonTryReply& reply, const BuyDungeonTryRequest& request);
    void onDayFubenCallBack(DungeonFightReply&& reply);
};

}  // namespace gb
