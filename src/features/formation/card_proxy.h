#pragma once

#include "conf/item_record.h"
#include "message/formation.h"
#include "net/base_proxy.h"

namespace gb {

/// Changes the lineup and its partners. The replies are bare: the cards change with the bag push.
class CardProxy : public BaseProxy {
public:
    static constexpr int noSeat = -1;

    CardProxy();

    /// The lineup's grid has been closed by its button: the screens that draw the squad redraw it.
    Signal<> gridClosed;

    /// A move also waits for its reply.
    void reqBattle(const ItemRecord& card, LineupOp opType, int toIndex);
    void takeOff(const ItemRecord& card);
    void send_104008(const PartnerRequest& request) { sendAndWait(request); }
    void send_101202(const OtherSeatRequest& request) { sendAndWait(request); }

    /// The seat that the formation screen is to select when the next bag push comes.
    int returnToindx() const { return toinx_; }
    void setToindx(int seat) { toinx_ = seat; }

    /// Brings the lineup's screens up to date after a bag push. One that changed what is worn keeps the
    /// selection where it is.
    void bagChanged(bool wornItemsChanged);

private:
    void returnBattle(const LineupReply& reply);
    void add_504008(const PartnerReply& reply, const PartnerRequest& request);
    void add_501202(const OtherSeatReply& reply);

    int toinx_ = noSeat;
};

}  // namespace gb
