#pragma once

#include "message/hatch.h"
#include "net/base_proxy.h"

namespace gb {

/// Egg hatching: the info, the start and the collection. A refusal of any of them shows nothing.
class HatchProxy : public BaseProxy {
public:
    HatchProxy();

    void send_116164() { sendAndWait(HatchInfoRequest{}); }
    void send_116165(int eggId) { sendAndWait(HatchStartRequest{eggId}); }
    void send_116166(int eggId) { sendAndWait(HatchCollectRequest{eggId}); }

private:
    void add_516164(const HatchInfoReply& reply);
    void add_516165(const HatchStartReply& reply);
    void add_516166(const HatchCollectReply& reply);
};

}  // namespace gb
