#pragma once

#include "message/cross.h"
#include "net/base_proxy.h"

namespace gb {

/// The requests and replies of the cross-server competitions, but for the two replays, which the battle
/// gateway owns. Each request named after its id; the screens are refreshed by view constant.
class CrossProxy : public BaseProxy {
public:
    CrossProxy();

    void send_123001() { sendAndWait(LadderRequest{}); }
    void send_123002() { sendAndWait(LadderRecordRequest{}); }
    void send_123003() { sendAndWait(LadderRanksRequest{}); }
    /// `otherId` is handed back with the reply to the screens that need it.
    void send_123005(const CrossCompareRequest& request, Id64 otherId = {});
    void send_123012(const CrossSeatRequest& request) { sendAndWait(request); }

private:
    void add_523001(const LadderReply& reply);
    void add_523002(const LadderRecordReply& reply);
    void add_523003(const LadderRanksReply& reply);
    void add_523005(const CrossCompareReply& reply, const Id64& otherId);
    void add_523012(const CrossSeatReply& reply);
};

}  // namespace gb
