#pragma once

#include "message/science.h"
#include "net/base_proxy.h"

namespace gb {

class ScienceCoreProxy : public BaseProxy {
public:
    ScienceCoreProxy();

    /// Its reply opens the core.
    void send_127001() { sendAndWait(ScienceStateRequest{}); }
    /// Feeds the copy in that bag slot.
    void send_127002(int mid, int packIndex) { sendAndWait(ScienceFeedRequest{mid, packIndex}); }
    /// Claims a card's box.
    void send_127003(int mid) { sendAndWait(ScienceCardBoxRequest{mid}); }
    /// Takes the last copy back out.
    void send_127004(int mid) { sendAndWait(ScienceTakeOutRequest{mid}); }
    /// Claims a star's box.
    void send_127005(int starIndex) { sendAndWait(ScienceStarBoxRequest{starIndex}); }

private:
    void add_527001(const ScienceStateReply& reply);
    void add_527002(const ScienceFeedReply& reply);
    void add_527003(const ScienceCardBoxReply& reply);
    void add_527004(const ScienceTakeOutReply& reply);
    void add_527005(const ScienceStarBoxReply& reply);
};

}  // namespace gb
