#pragma once

#include "message/adventure.h"
#include "net/base_proxy.h"

namespace gb {

class AdventureProxy : public BaseProxy {
public:
    AdventureProxy();

    /// Asks for the boss and the tickets.
    void sendMessage112001() { send(AdventureStateRequest{}); }
    /// Attacks with that many tickets.
    void sendMessage112002(int atkCount) { sendAndWait(AdventureAttackRequest{atkCount}); }

private:
    void onState(const AdventureStateReply& reply);
    void onAttack(const AdventureAttackReply& reply);
};

}  // namespace gb
